/*
 * Fills the power cards from the card definitions and edits a deck when a slot takes a pick. Taps
 * leave both card types through callbacks, onTapped and onOpen, so their owner decides what
 * follows; while a callback is unset, the tap does nothing. Pick changes the deck it is given and
 * remembers the kind, so that the next pick can replace it.
 */
#include "roster/deck_cards.h"

#include <algorithm>

#include "engine/time/tween.h"
#include "match/player_data.h"
#include "powers/power_base.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/shine.h"

ENGINE_BEHAVIOUR(PowerCardCharacter);
ENGINE_BEHAVIOUR(CustomCard);

int StrengthOf(PowerType type) {
    const PowerBase* power = profile::Sprites().GetPower(type);
    // A kind without a definition gets 0, outside the range of real strengths.
    return power ? power->strength : 0;
}

void PowerCardCharacter::Awake() {
    _selectButton.AddListener(
        [this] {
            if (onTapped) onTapped(*this);
        },
        watch());
}

void PowerCardCharacter::SetupCard(PowerType kind, const PlayerData& playerData, const QColor& tone) {
    powerType = kind;
    const PowerBase* power = profile::Sprites().GetPower(kind);
    cardIconImage.SetSource(power ? power->powerIcon : QString());
    cardTitle.SetText(power ? power->powerName : QString::fromUtf8(Name(kind)));
    engine::Widget(node()).Set("strength", StrengthOf(kind));
    engine::Widget(node()).Set("tone", tone);
    const auto copies = std::ranges::count(playerData.rumbleAvailablePowers, kind);
    // Zero copies also read as "1x", so a kind missing from the stored deck still shows one card.
    countText.SetText(copies < 2 ? "1x" : "2x");
    _selectButton.Set("objectName", "card" + QString::fromUtf8(Name(kind)));
    cardMandalaRect.Set("objectName", "mandala" + QString::fromUtf8(Name(kind)));
}

namespace {

constexpr const char* kMandalaSpinId = "CMandalaCW";

}  // namespace

void PowerCardCharacter::SpinMandala() {
    if (!cardMandalaRect) return;
    // With the default direction (0, 0, -1) each loop adds -360 degrees in 6 seconds. Linear
    // easing keeps the speed even where one turn joins the next.
    engine::To(cardMandalaRect.rotationProperty(), QVector3D(rotationDirection).z() * 360, spinDuration)
        .Relative()
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .Id(kMandalaSpinId);
}

void PowerCardCharacter::StopMandalas() {
    engine::KillTweens(kMandalaSpinId);
}

void PowerCardCharacter::ChangeEnableDisableState(bool isEnable, bool locked) {
    isLocked = locked;
    powerCardEnable.SetActive(isEnable);
}

void CustomCard::Awake() {
    // Both buttons raise the same onOpen: plus while the slot is empty, change once it is filled.
    for (const engine::Button& button : {plusButton, changeButton})
        button.AddListener(
            [this] {
                if (onOpen) onOpen(*this);
            },
            watch());
    plusButton.TweenScale(plusButtonAnimValue, plusButtonAnimDuration)
        .Loops(engine::kForever, engine::Loop::Yoyo);
    signin::StartShineLoop(watch(), plusButtonShineMat,
                           {.from = 1,
                            .to = 0,
                            .delay = plusButtonShineDelay,
                            .duration = plusButtonShineDuration,
                            .id = "PlusIconShine",
                            .realTime = true});
}

void CustomCard::SetCardParams(PowerType kind, WarriorType warrior) {
    type = kind;
    warriorType = warrior;
    strength = StrengthOf(kind);
    engine::Widget(node()).Set("strength", strength);
    plusButton.Set("objectName", "slot" + QString::fromUtf8(Name(kind)));
}

void CustomCard::Pick(PowerType kind, PlayerData& deck) {
    isCardSelected = true;
    auto& list = deck.availablePowers();
    // NA marks a slot without an earlier pick, so the first pick only adds a card.
    if (lastSelectedType != PowerType::NA) {
        // Searches from the back, where the earlier pick was pushed, so only the last copy of that
        // kind goes. The step through std::next(last).base() turns the reverse iterator into a
        // forward one for the same element: in {A, B, X} with X found, it points at X and not past
        // it.
        const auto last = std::ranges::find(list.rbegin(), list.rend(), lastSelectedType);
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    lastSelectedType = kind;
    list.push_back(kind);
    emptyFrame.SetActive(false);
    // Ends the endless pulse started in Awake before the button is hidden.
    plusButton.KillTweens();
    plusButton.SetActive(false);
    changeButton.SetActive(true);
    changeButton.Set("objectName", "change" + QString::fromUtf8(Name(type)));
}
