// The warrior choice's decks: the cards of each warrior's level, its custom slots and the card picker.
#include "core/engagement_manager.h"
#include "core/sprite_directory.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/player_data.h"
#include "powers/power_base.h"
#include "roster/choose_warrior.h"
#include "roster/deck_cards.h"
#include "roster/warrior_model.h"
#include "shell/profile/profile_tables.h"
#include "shell/swipe_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

namespace {

// Builds a warrior's deck for its level, fills its custom slots through the card picker, and lifts
// single cards for a closer look. SetUpWarrior creates the cards and slots and wires their taps: a
// slot leads to OpenCardSelection, and a choice there goes through PickOffered, which closes the
// picker and has the start checked again. Cards and picks work on the warrior's shared PlayerData.
// The picker and the lifted card both switch swiping off while they are up, and `lifted` tells
// later callbacks whether a card is still raised.
std::vector<KindStrength> AllKindStrengths() {
    std::vector<KindStrength> all;
    for (PowerType type : PowerKindsWithBehaviour()) all.push_back({type, StrengthOf(type)});
    return all;
}

QColor CardTone(WarriorType type) {
    return profile::Sprites().GetWarriorData(type).color;
}

}  // namespace

// Can run again for the same warrior, as after a level-up: the two rows are kept and their
// contents replaced. `playerData` must be set; a type the roster does not know leaves the warrior
// unchanged.
void ChooseWarrior::SetUpWarrior(WarriorInterface& warrior) {
    const RosterWarrior* entry = Roster().Find(warrior.type);
    if (!entry) return;
    // New rows start hidden, so a deck built ahead of its turn does not appear; a rebuild skips
    // this and keeps the deck's visibility.
    if (!warrior.deck) {
        warrior.deck = engine::Widget(engine::TakeOrInstantiate(deckAhead, deckRows, deckHolder.node()));
        warrior.deck.SetActive(false);
    }
    PlayerData& deck = *warrior.playerData;
    const int level = WarriorLevel(*UserInterface::instance()->runTimeData(), warrior.type);
    // These lists hold plain pointers to the cards and slots, so they are emptied before the rows'
    // children are destroyed.
    warrior.powerCards.clear();
    warrior.slots.clear();
    for (int row = 0; row < 2; ++row)
        for (const engine::Node& child : warrior.Row(row).node().children()) child.Destroy();
    deck.availablePowers() = AssembleDeck(entry->kinds, level);

    const int fixed = int(entry->kinds.size());
    // Splits fixed cards and slots over the rows, rounding the first row down. With 5 kinds at
    // level 3, half is (5 + 3 - 1) / 2 = 3: cards 0 to 2 go in the first row, cards 3 and 4 in the
    // second, followed there by the 2 slots.
    const int half = (fixed + level - 1) / 2;
    for (int i = 0; i < fixed; ++i) {
        auto* card = powerCard.Instantiate(warrior.Row(i >= half ? 1 : 0).node()).Get<PowerCardCharacter>();
        card->SetupCard(entry->kinds[size_t(i)], deck, CardTone(warrior.type));
        // The lock is read at the tap, not when the card is built, so a later change of `isLocked`
        // needs no new handler.
        card->onTapped = [this](PowerCardCharacter& tapped) {
            if (tapped.isLocked) return LockedCardsClicked();
            SelectCard(tapped);
        };
        warrior.powerCards.push_back(card);
    }
    const engine::Widget slotRow = warrior.Row(fixed >= half ? 1 : 0);
    // Level 1 opens no slot and level 3 opens two, for kinds 0 and 1. The second test keeps the
    // index within the kinds at high levels.
    for (int k = 0; k + 1 < level && k < fixed; ++k) {
        auto* slot = customCard.Instantiate(slotRow.node()).Get<CustomCard>();
        slot->SetCardParams(entry->kinds[size_t(k)], warrior.type);
        slot->onOpen = [this](CustomCard& opened) { OpenCardSelection(opened); };
        warrior.slots.push_back(slot);
    }
}

void ChooseWarrior::OpenCardSelection(CustomCard& slot) {
    WarriorInterface* warrior = Find(slot.warriorType);
    if (!warrior) return;
    PlayClip("sound/ui/tap");
    if (auto* swipe = swipeManagerUI.get()) swipe->SetEnabled(false);
    for (const engine::Node& child : pickerContent.node().children()) child.Destroy();
    const std::vector<PowerType> offer =
        OfferedKinds(slot.strength, warrior->playerData->availablePowers(), AllKindStrengths());
    for (PowerType kind : offer) {
        const engine::Node node = offeredCard.Instantiate(pickerContent.node());
        const engine::Button button(node);
        const PowerBase* power = profile::Sprites().GetPower(kind);
        button.Set("emblem", power ? power->powerIcon : QString());
        button.Set("title", OfferedCardName(kind));
        button.Set("objectName", "offer" + QString::fromUtf8(Name(kind)));
        // The handler keeps this pointer, so the slot must outlive the offered cards;
        // CloseCardSelection destroys them.
        CustomCard* target = &slot;
        button.AddListener([this, target, kind] { PickOffered(*target, kind); }, watch());
    }
    // The content grows with the offer, 264 for each card, so 3 cards make 792. It is sized before
    // the scroll is centred on it.
    pickerContent.Set("width", 264 * int(offer.size()));
    customCardSelection.SetBlocksTouches(true);
    customCardSelection.KillTweens();
    pickerScroll.SetNormalizedPosition(0.5f);
    engine::To(shell::GroupAlpha(watch(), customCardSelection), 1.0f, 0.5f);
}

void ChooseWarrior::PickOffered(CustomCard& slot, PowerType kind) {
    WarriorInterface* warrior = Find(slot.warriorType);
    if (!warrior) return;
    PlayClip("sound/ui/select");
    for (const engine::Node& child : slot.pickedHolder.node().children()) child.Destroy();
    slot.Pick(kind, *warrior->playerData);
    CloseCardSelection();
    auto* card = powerCard.Instantiate(slot.pickedHolder.node()).Get<PowerCardCharacter>();
    card->SetupCard(kind, *warrior->playerData, CardTone(warrior->type));
    card->onTapped = [this](PowerCardCharacter& tapped) { SelectCard(tapped); };
    warrior->powerCards.push_back(card);
    // The start depends on the warrior selected in the hub, which is looked up afresh and may be
    // none.
    if (WarriorInterface* shown = Find(UserInterface::instance()->chooseWarriorSelection))
        CanGameStart(*shown);
}

void ChooseWarrior::CloseCardSelection() {
    if (auto* swipe = swipeManagerUI.get()) swipe->SetEnabled(true);
    // Touches pass through again at once, while the picker is still fading out.
    customCardSelection.SetBlocksTouches(false);
    customCardSelection.KillTweens();
    engine::To(shell::GroupAlpha(watch(), customCardSelection), 0.0f, 0.5f);
    for (const engine::Node& child : pickerContent.node().children()) child.Destroy();
}

void ChooseWarrior::SelectCard(PowerCardCharacter& card) {
    // With a card already up, a tap on any card puts that one back instead of lifting another.
    if (lifted) return UnSelectCard();
    lifted = &card;
    card.SpinMandala();
    const engine::Widget view(card.node());
    // Parent, sibling index and position must be read before the move to `liftedCards`, since
    // UnSelectCard restores the card from them.
    liftedFrom = view.parent();
    liftedIndex = view.siblingIndex();
    liftedAt = view.anchoredPosition();
    if (auto* swipe = swipeManagerUI.get()) swipe->SetEnabled(false);
    cardShade.SetActive(true);
    cardShade.KillTweens();
    engine::To(shell::GroupAlpha(watch(), cardShade), 1.0f, 0.25f);
    const PowerBase* power = profile::Sprites().GetPower(card.powerType);
    cardInfo.SetText(power ? "TIP: " + power->tipText : QString());
    view.SetParent(liftedCards);
    const engine::Widget screen(node());
    // The target is a fraction of the canvas, offset by its minimum: on a 1000 by 2000 canvas
    // starting at 0, 0 it is 500, 1160.
    view.TweenPosition(screen.canvasMin() + screen.canvasSize() * QVector2D(0.5f, 0.58f), 0.3f);
    view.TweenScale(2.1f, 0.3f);
    EnableDisableSleepParticles(false);
    PlayClip("sound/ui/slide");
    if (auto* analytics = EngagementManager::instance())
        analytics->LogFirebaseAnalytics("PowerCard_enlarged");
}

void ChooseWarrior::UnSelectCard() {
    // Cleared first, so that the callbacks below can tell whether another card has been lifted
    // since; a call with none lifted does nothing.
    PowerCardCharacter* card = std::exchange(lifted, nullptr);
    if (!card) return;
    PowerCardCharacter::StopMandalas();
    EnableDisableSleepParticles(true);
    const engine::Widget view(card->node());
    view.KillTweens();
    view.SetParent(liftedFrom);
    view.SetSiblingIndex(liftedIndex);
    view.TweenAnchoredPosition(liftedAt, 0.25f);
    view.TweenScale(1, 0.25f);
    cardShade.KillTweens();
    // Another card may be lifted during the fade, and the shade must then stay active for it.
    engine::To(shell::GroupAlpha(watch(), cardShade), 0.0f, 0.25f).OnComplete([this] {
        if (!lifted) cardShade.SetActive(false);
    });
    engine::Delay(1,
                  [this] {
                      if (auto* swipe = swipeManagerUI.get(); swipe && !lifted) swipe->SetEnabled(true);
                  },
                  {.owner = watch()});
}

// The resting warriors' "Zzz" stays out of the way of a lifted card or of the versus screen coming in: those
// shown are remembered and hidden, and shown again later.
void ChooseWarrior::EnableDisableSleepParticles(bool isActive) {
    if (isActive) {
        for (const engine::Widget& particles : activeParticles)
            if (particles) particles.SetActive(true);
        return;
    }
    // Each hiding starts a new list, so a second one before the particles are shown again would
    // forget the first: those are already inactive and are not collected.
    activeParticles.clear();
    for (const WarriorInterface& warrior : warriorsInterface) {
        if (!warrior.warriorModel) continue;
        const engine::Widget particles = warrior.warriorModel->sleepParticles();
        if (!particles || !particles.node().activeInHierarchy()) continue;
        activeParticles.push_back(particles);
        particles.SetActive(false);
    }
}
