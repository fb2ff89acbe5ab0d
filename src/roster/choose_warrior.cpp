/*
 * Runs the screen on which the player picks a warrior and its power cards and starts a match.
 * Awake fills warriorsInterface from the roster and wires the controls; Start refreshes the saved
 * locks, rests and badges and picks the first tab's warrior; Update then builds the cards and
 * decks still missing. Presses on cards, tabs and chevrons end in WarriorToggleChanged, which
 * records the pick and has SetPowerCards show its deck, a resting notice or a locked one. The old
 * pick is switched off before the new one is switched on, because both calls write the shared
 * selection.
 */
#include "roster/choose_warrior.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/coin_payment.h"
#include "match/player_data.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "roster/coin_price.h"
#include "roster/deck_cards.h"
#include "roster/warrior_decks.h"
#include "roster/warrior_model.h"
#include "roster/warrior_store.h"
#include "shell/model/turn_time.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/login_manager.h"
#include "shell/signin/shine.h"
#include "shell/swipe_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChooseWarrior);

namespace {
constexpr const char* kLockedClip = "sound/ui/locked";
constexpr const char* kPickClip = "sound/ui/select";
// Tween ids: a loop started under one of these is stopped by the same id, so the two loops that
// restart with each pick do not pile up.
constexpr const char* kSelectionShineId = "SHINEANIM";
constexpr const char* kStartShineId = "SHINEANIM2";
constexpr const char* kWakeUpShineId = "WarriorWakeUpShine";
constexpr const char* kPurchaseShineId = "WarriorPurchaseShine";
}  // namespace

ChooseWarrior::ChooseWarrior() = default;
ChooseWarrior::~ChooseWarrior() = default;

engine::Widget ChooseWarrior::WarriorInterface::Row(int index) const {
    return engine::Widget(deck.node().child(index));
}

// Null when the roster has no such warrior. The pointer leads into warriorsInterface, so it must
// not be kept across anything that adds to that vector.
ChooseWarrior::WarriorInterface* ChooseWarrior::Find(WarriorType type) {
    const auto found = std::ranges::find(warriorsInterface, type, &WarriorInterface::type);
    return found != warriorsInterface.end() ? &*found : nullptr;
}

const RosterTab& ChooseWarrior::tab() const {
    return Roster().tabs.at(size_t(tabIndex));
}

void ChooseWarrior::Awake() {
    BaseScreen::Awake();
    // Back on the warrior choice no match is under way, whatever a refused or aborted start left behind;
    // sign-in depends on it.
    UserInterface::instance()->isGameStarted = false;
    // Must come before BuildCards, which finds each warrior in the list that BuildRoster fills.
    BuildRoster();
    // The batch the screen opens on is built hidden as it wakes, and shown in its look as it starts.
    BuildCards(Roster().tabs.front().batch1);
    closeButton.AddListener([this] { BackBtnPressed(); }, watch());
    comingSoonContent.AddListener([this] { OnComingSoonContentClicked(); }, watch());
    startButton.AddListener([this] { StartGameWithSelectedWarrior(); }, watch());
    coinBtn.AddListener([] { OfferCoinShop(); }, watch());
    jigsawButton.AddListener([this] { OpenPuzzles(); }, watch());
    wakeTemp.AddListener([this] { DisableSleep(Roster().wakeTempTurns); }, watch());
    // The forever button passes -1 where the other passes a number of wins.
    wakeForever.AddListener([this] { DisableSleep(-1); }, watch());
    leftChevron.AddListener([this] { PressChevron(false); }, watch());
    rightChevron.AddListener([this] { PressChevron(true); }, watch());
    closePicker.AddListener([this] { CloseCardSelection(); }, watch());
    cardShadeButton.AddListener([this] { UnSelectCard(); }, watch());
    pickerLeft.AddListener([this] { pickerScroll.Set("horizontalPosition", 0.0); }, watch());
    pickerRight.AddListener([this] { pickerScroll.Set("horizontalPosition", 1.0); }, watch());
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        tabButtons[i].SetLabel(Roster().tabs[i].title);
        tabButtons[i].AddListener(
            [this, i] {
                WarriorTabSelected(int(i), false);
                if (std::ranges::count(Roster().tabs[i].batch2, WarriorType::Teal) ||
                    std::ranges::count(Roster().tabs[i].batch1, WarriorType::Teal)) {
                    // A copy of the player model: the change counts only once the whole copy is
                    // handed back through SetPlayerSaveData, and it is written just the first time
                    // this tab is pressed.
                    PlayerSaveData model = UserInterface::instance()->playerSaveData();
                    if (!model.pandavTabClickedOnce) {
                        model.pandavTabClickedOnce = true;
                        tabMarkers[i].SetActive(false);
                        UserInterface::instance()->SetPlayerSaveData(model);
                    }
                }
            },
            watch());
    }
    const auto* dev = DevSettings::instance();
    devPickers.SetActive(dev && dev->TestEnemySelection);
    enemy1.AddListener([this](int index) { SetChosenOpp1(index); }, watch());
    enemy2.AddListener([this](int index) { SetChosenOpp2(index); }, watch());
    numberOfGames.OnSubmitted([this](const QString&) { SetReRunData(); }, watch());
    testRunButton.AddListener([this] { EnableTest(); }, watch());
    if (auto* swipe = swipeManagerUI.get()) {
        swipe->OnSwipeLeftEvent.push_back([this] { OnSwipedLeft(); });
        swipe->OnSwipeRightEvent.push_back([this] { OnSwipedRight(); });
    }
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &ChooseWarrior::UpdateCoins);
    // Fills in the count once by hand, as the subscription only reports later changes.
    UpdateCoins();
    customCardSelection.SetBlocksTouches(false);
    // Hidden until the first pick, when WarriorToggleChanged shows it.
    startbutton.SetActive(false);
}

void ChooseWarrior::OnDestroy() {
    // Writes a roster refresh still waiting for its next frame, which would otherwise be dropped
    // with the screen. If it is already stored, the cleared flag makes this do nothing.
    StoreRoster();
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &ChooseWarrior::UpdateCoins);
}

void ChooseWarrior::Start() {
    warrior_store::OfferInShop();
    warrior_store::GrantUnfinished();
    // The opening frame shows the batch and the pick; the roster's refresh is stored the next frame, and what
    // is out of sight is built from the frame after.
    SetupWarriors(true);
    // Comes after SetupWarriors, because the pick reads from the card whether its warrior is
    // unlocked and available, and those flags are set there.
    WarriorTabSelected(0, false);
    signin::StartButtonShine(watch(), wakeUpShineMat, kWakeUpShineId);
    framesBeforeOutOfSight = 2;
}

void ChooseWarrior::Update() {
    // With the count at 2, two updates only count down and the third is the first to build.
    if (framesBeforeOutOfSight > 0) return void(--framesBeforeOutOfSight);
    BuildNextOutOfSight();
}

void ChooseWarrior::BuildRoster() {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    for (const RosterWarrior& entry : Roster().warriors) {
        WarriorInterface warrior;
        warrior.type = entry.type;
        warrior.wakeTempPrice = entry.wakeTempPrice;
        warrior.wakeForeverPrice = entry.wakeForeverPrice;
        warrior.productID = entry.productID;
        // The entry points at the deck WarriorDeck hands out, not at a copy, so the cards
        // assembled here are what other users of that deck see.
        warrior.playerData = &WarriorDeck(entry.type);
        // Every deck starts from the authored kinds and the saved level, before its cards are shown.
        warrior.playerData->availablePowers() = AssembleDeck(entry.kinds, WarriorLevel(model, entry.type));
        warriorsInterface.push_back(std::move(warrior));
    }
    // Each tab begins on its first batch with that batch's first warrior picked, so a roster tab
    // needs at least one warrior in batch1.
    for (const RosterTab& rosterTab : Roster().tabs) tabs.push_back({true, rosterTab.batch1[0]});
    for (size_t i = 0; i < tabMarkers.size() && i < Roster().tabs.size(); ++i) {
        const auto& t = Roster().tabs[i];
        const bool holdsTeal = std::ranges::count(t.batch1, WarriorType::Teal) ||
                               std::ranges::count(t.batch2, WarriorType::Teal);
        tabMarkers[i].SetActive(holdsTeal && !model.pandavTabClickedOnce);
    }
}

// A warrior's card on the roster strip, hidden until its batch is shown, in its look once the roster's
// looks are known.
void ChooseWarrior::BuildCard(WarriorInterface& warrior) {
    // Building is asked for from several places, such as a batch, a pick or the frame-by-frame
    // filling, so a card that exists is left as it is.
    if (warrior.warriorModel) return;
    const WarriorType type = warrior.type;
    WarriorModel& card =
        *engine::TakeOrInstantiate(cardAhead, warriorCard, rosterRow.node()).Get<WarriorModel>();
    warrior.warriorModel = &card;
    const auto look = profile::Sprites().GetWarriorData(type);
    card.Dress(type, look.name, look.avatar, look.color);
    card.root().SetActive(false);
    // The callbacks keep the type and look the entry up when pressed, rather than holding a
    // reference into the vector. A press on the warrior already picked does nothing.
    card.onPressed = [this, type] {
        if (type == selectedType) return;
        UnselectWarrior(selectedType);
        tabs[size_t(tabIndex)].selectedWarriorType = type;
        if (auto* picked = Find(type)) WarriorToggleChanged(*picked, true);
    };
    card.onLevelPressed = [this, type] {
        if (auto* picked = Find(type)) OpenLevelPopup(*picked);
    };
    // A card built late takes on the strip's present state, which it would otherwise have missed.
    card.SetInteractable(rosterInteractable);
    // In Awake the looks are still empty and SetupWarriors dresses these cards afterwards; a card
    // built later dresses itself here. The index is worked out from the entry's address, so
    // `warrior` must be an element of warriorsInterface and never a copy.
    if (!looks.empty())
        ApplyLook(size_t(&warrior - warriorsInterface.data()), *UserInterface::instance()->runTimeData());
}

void ChooseWarrior::BuildCards(std::span<const WarriorType> batch) {
    for (WarriorType type : batch)
        if (WarriorInterface* warrior = Find(type)) BuildCard(*warrior);
}

// One card, or else one deck, of those not built yet, each made over frames first; false once everything
// is built.
bool ChooseWarrior::BuildNextOutOfSight() {
    // All cards come before any deck, and a call works on one piece at most. While that piece is
    // still being made over frames the call returns without building it, and the next call comes
    // back to the same entry.
    for (WarriorInterface& warrior : warriorsInterface)
        if (!warrior.warriorModel) {
            if (engine::MadeOverFrames(cardAhead, warriorCard, rosterRow.node())) BuildCard(warrior);
            return true;
        }
    for (WarriorInterface& warrior : warriorsInterface)
        if (!warrior.deck) {
            if (engine::MadeOverFrames(deckAhead, deckRows, deckHolder.node())) SetUpWarrior(warrior);
            return true;
        }
    return false;
}

void ChooseWarrior::SetupWarriors(bool storeNextFrame) {
    auto* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    bool changed = false;
    // The refresh works on the copy and reports through `changed` whether there is anything to
    // store. The looks are matched to warriorsInterface by index, so the two must keep the same
    // order.
    looks = RefreshRoster(model, Roster(), WarriorProgression(), changed);
    // The flag is raised only when a store is wanted, and a second request before the next frame
    // finds it raised and queues nothing more. StoreRoster clears it.
    if (changed && storeNextFrame && !std::exchange(rosterToStore, true))
        engine::QueueToNextFrame([this, alive = watch()] {
            if (alive) StoreRoster();
        });
    else if (changed && !storeNextFrame)
        hub->SetPlayerSaveData(model);
    for (size_t i = 0; i < warriorsInterface.size(); ++i) {
        if (warriorsInterface[i].warriorModel) ApplyLook(i, model);
        // A badge on a warrior in either batch lights its tab's marker, even for a warrior whose
        // card is not built yet. Nothing here puts a marker out.
        if (looks[i].badge)
            for (size_t t = 0; t < Roster().tabs.size() && t < tabMarkers.size(); ++t) {
                const auto& rt = Roster().tabs[t];
                if (std::ranges::count(rt.batch1, warriorsInterface[i].type) ||
                    std::ranges::count(rt.batch2, warriorsInterface[i].type))
                    tabMarkers[t].SetActive(true);
            }
    }
}

// The roster's refresh made again on the player model as it is now, so that a write since the screen
// opened (a tap's) keeps its change; the refresh gives the same looks either way.
void ChooseWarrior::StoreRoster() {
    auto* hub = UserInterface::instance();
    if (!std::exchange(rosterToStore, false) || !hub) return;
    PlayerSaveData model = hub->playerSaveData();
    bool changed = false;
    RefreshRoster(model, Roster(), WarriorProgression(), changed);
    if (changed) hub->SetPlayerSaveData(model);
}

// Needs a built card and filled looks for this index; callers check both first.
void ChooseWarrior::ApplyLook(size_t index, const PlayerSaveData& model) {
    WarriorModel& card = *warriorsInterface[index].warriorModel;
    card.isUnlocked = looks[index].unlocked;
    card.isAvaiable = looks[index].available;
    if (!card.isUnlocked) {
        card.ShowLocked();
    } else {
        card.root().Set("locked", false);
        card.ShowBadge(looks[index].badge);
        card.ShowResting(!card.isAvaiable);
    }
    card.SetupLevelButton(model);
}

void ChooseWarrior::WarriorTabSelected(int index, bool isBatchChanged) {
    StopDisableSleepAnim();
    // PressChevron has already stored the new batch's first warrior and shown the batch, so only
    // the pick itself is left to make.
    if (isBatchChanged) {
        if (auto* picked = Find(tabs[size_t(tabIndex)].selectedWarriorType))
            WarriorToggleChanged(*picked, true);
        return;
    }
    if (auto* previous = Find(selectedType); previous && index != tabIndex)
        WarriorToggleChanged(*previous, false);
    // Set before the steps below: ShowBatch reads the tab through it, and WarriorToggleChanged
    // stores the pick in the tab it names.
    tabIndex = index;
    for (size_t i = 0; i < tabButtons.size(); ++i)
        tabButtons[i].Set("style", int(i) == index ? "primary" : "danger");
    ShowBatch(false);
    PlayClip("sound/ui/slide");
    if (tabs[size_t(index)].selectedWarriorType == WarriorType::Purple) {
        // Logged once per installation, the first time the tab that opens on Kunti is shown.
        auto& prefs = platform::services().preferences();
        if (!prefs.HasKey("Tab_selected")) {
            if (auto* analytics = EngagementManager::instance())
                analytics->LogFirebaseAnalytics("Pandav_Tab_FirstClick");
            prefs.SetInt("Tab_selected", 1);
        }
    }
    if (auto* picked = Find(tabs[size_t(index)].selectedWarriorType)) WarriorToggleChanged(*picked, true);
}

void ChooseWarrior::ShowBatch(bool slide) {
    const TabState& state = tabs[size_t(tabIndex)];
    const auto& shown = state.isBatch1Active ? tab().batch1 : tab().batch2;
    // Cards are built before the loops below, the second of which uses each shown warrior's card
    // without a null check.
    BuildCards(shown);
    for (WarriorInterface& warrior : warriorsInterface)
        if (warrior.warriorModel)
            warrior.warriorModel->root().SetActive(std::ranges::count(shown, warrior.type) > 0);
    // Keep the batch in its authored order.
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* warrior = Find(shown[i])) warrior->warriorModel->root().SetSiblingIndex(int(i));
    leftChevron.SetInteractable(!state.isBatch1Active);
    rightChevron.SetInteractable(state.isBatch1Active);
    // A stopped pulse leaves its chevron at some size between 1 and 1.2, so both go back to 1
    // before the one that can be pressed starts to pulse.
    engine::KillTweens("CHEVSCALE");
    leftChevron.SetLocalScale(1);
    rightChevron.SetLocalScale(1);
    (state.isBatch1Active ? rightChevron : leftChevron)
        .TweenScale(1.2f, 0.5f)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .Id("CHEVSCALE");
    if (!slide) return;
    // The row jumps aside and slides back by the same distance: the second batch starts 900 to the
    // right and moves left, the first starts 900 to the left and moves right.
    const float from = state.isBatch1Active ? -900.0f : 900.0f;
    rosterRow.SetLocalPosition(rosterRow.localPosition() + QVector2D(from, 0));
    rosterRow.TweenMoveBy(QVector2D(-from, 0), 0.5f).Id("CWCHEV");
}

void ChooseWarrior::PressChevron(bool right) {
    TabState& state = tabs[size_t(tabIndex)];
    // Right works only from the first batch and left only from the second. A right press on the
    // second batch compares false with true and returns.
    if (state.isBatch1Active != right) return;
    engine::KillTweens("CWCHEV");
    state.isBatch1Active = !right;
    const WarriorType first = right ? tab().batch2[0] : tab().batch1[0];
    // Changing batch moves the pick to the new batch's first warrior, so that the picked card is
    // among those on show. The old one is switched off while the tab still remembers it.
    if (state.selectedWarriorType != first) {
        UnselectWarrior(state.selectedWarriorType);
        state.selectedWarriorType = first;
    }
    ShowBatch(true);
    WarriorTabSelected(tabIndex, true);
}

void ChooseWarrior::OnSwipedLeft() {
    // The swipe is marked as used up even when the chevron is off and no batch changes. Swiping
    // left acts as the right chevron.
    if (auto* swipe = swipeManagerUI.get()) swipe->isSwipedHorizontal = false;
    if (rightChevron.interactable()) PressChevron(true);
}

void ChooseWarrior::OnSwipedRight() {
    if (auto* swipe = swipeManagerUI.get()) swipe->isSwipedHorizontal = false;
    if (leftChevron.interactable()) PressChevron(false);
}

void ChooseWarrior::UnselectWarrior(WarriorType type) {
    if (auto* warrior = Find(type)) WarriorToggleChanged(*warrior, false);
}

// Switches a warrior's pick on or off. The wake prices and chooseWarriorSelection are written in
// both cases, so in a change of pick the off call must come first for the new warrior's values to
// remain.
void ChooseWarrior::WarriorToggleChanged(WarriorInterface& warrior, bool isOn) {
    BuildCard(warrior);  // a pick from outside the screen may come before the card's turn
    wakeForever.SetLabel(WakeForeverText(warrior.wakeForeverPrice));
    wakeTemp.SetLabel(
        QString("Wake for %1 wins          %2").arg(Roster().wakeTempTurns).arg(warrior.wakeTempPrice));
    if (isOn) {
        // The first pick fades the power cards in, fades the prompt out and brings up the start
        // button. The flag is cleared on entry, so later picks skip this while it stays cleared.
        if (_isWarriorSelected) {
            _isWarriorSelected = false;
            cardsCanvas.SetGroupAlpha(0);
            engine::To(shell::GroupAlpha(watch(), cardsCanvas), 1.0f, 0.5f);
            tapToSelect.TweenAlpha(0, 0.5f);
            startbutton.SetActive(true);
        }
        selectedType = warrior.type;
        UserData::warriorTypeChoosen = warrior.type;
        tabs[size_t(tabIndex)].selectedWarriorType = warrior.type;
        PlayClip(kPickClip);
        ChangeEnemyOptions(warrior.type);
        if (devPickers.activeSelf()) SetupEnemyDropDowns();
        StopDisableSleepAnim();
        warrior.warriorModel->nameDisplay.SetColor(selectedTextColor);
        pickedName.SetText(warrior.warriorModel->nameDisplay.text());
    } else {
        warrior.warriorModel->nameDisplay.SetColor(Qt::white);
    }
    SetPowerCards(warrior, isOn);
    UserInterface::instance()->chooseWarriorSelection = warrior.type;
}

void ChooseWarrior::SetPowerCards(WarriorInterface& warrior, bool state) {
    BuildCard(warrior);
    WarriorModel& card = *warrior.warriorModel;
    card.ShowPicked(state);
    // The deck is hidden in every case first; only an unlocked and available warrior gets it back
    // below, so a locked or resting one shows its notice without cards.
    if (warrior.deck) warrior.deck.SetActive(false);
    if (!state) return;
    if (!warrior.deck) SetUpWarrior(warrior);
    if (card.isUnlocked && card.isAvaiable) {
        warriorUnavailUI.SetActive(false);
        lockedTextBg.SetActive(false);
        warrior.deck.SetActive(true);
        for (PowerCardCharacter* view : warrior.powerCards) view->ChangeEnableDisableState(true, false);
        StartSelectionShine(card);
        SetStartAlpha(1);
    } else if (card.isUnlocked) {
        lockedTextBg.SetActive(false);
        UnavailClicked();
        ShowUnavailText(warrior);
        StartSelectionShine(card);
    } else {
        warriorUnavailUI.SetActive(false);
        lockedTextBg.SetActive(true);
        engine::KillTweens(kSelectionShineId);
        ShowLockedText(warrior);
    }
    // Runs last because it may take back what was just set: with fewer than six powers, the full
    // start button and the shining frame of an available warrior are dimmed and stopped.
    CanGameStart(warrior);
}

void ChooseWarrior::CanGameStart(WarriorInterface& warrior) {
    if (!warrior.warriorModel->isUnlocked || !warrior.warriorModel->isAvaiable) return;
    // The deck that counts is the selected warrior's, which WarriorToggleChanged has updated
    // before this runs. A locked or resting warrior has left above, keeping the 0.3 its notice
    // set.
    const WarriorInterface* shown = selected();
    if (!shown) return;
    const bool full = shown->playerData->availablePowers().size() == 6;
    if (!full) engine::KillTweens(kSelectionShineId);
    SetStartAlpha(full ? 1 : 0.3f);
}

// The picked warrior's frame shines; one frame at a time.
void ChooseWarrior::StartSelectionShine(const WarriorModel& card) {
    engine::KillTweens(kSelectionShineId);
    signin::StartShineLoop(watch(), card.selectionShine,
                           {.delay = 1, .duration = shineAnimDuration, .id = kSelectionShineId});
}

void ChooseWarrior::SetStartAlpha(float alpha) {
    startbutton.SetGroupAlpha(alpha);
    // The start button shines while the start is allowed.
    engine::KillTweens(kStartShineId);
    // Anything below full alpha means the start is not allowed: the loop is already stopped, and
    // the shine is put back to 0 so that it does not freeze halfway across the button.
    if (alpha < 1) {
        playButtonShine.Set("_ShineLocation", 0.0f);
        return;
    }
    signin::StartShineLoop(
        watch(), playButtonShine,
        {.from = 1, .to = 0, .delay = 1, .duration = shineAnimDuration, .id = kStartShineId});
}

// Tells how a locked warrior is won. One sold in the shop gets a price and a buy button; the
// others show how much is still to do.
void ChooseWarrior::ShowLockedText(const WarriorInterface& warrior) {
    PlayClip(kLockedClip);
    SetStartAlpha(0.3f);
    const auto* entry = WarriorProgression().Find(warrior.type);
    if (!entry) return;
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    warriorPurchaseBtn.SetActive(entry->sourceofUnlock == SourceofUnlock::Purchase);
    if (entry->sourceofUnlock == SourceofUnlock::Purchase) {
        lockedText.SetText("Join the battle from the shop");
        signin::StartButtonShine(watch(), purchaseShineMat, kPurchaseShineId);
        lockedTMPPurchasePrice.SetText(warrior_store::PriceText(warrior.type));
        // This runs at each pick of a shop warrior, so the old listener is dropped first;
        // otherwise one press would open the popup once for every such pick.
        warriorPurchaseBtn.RemoveAllListeners();
        warriorPurchaseBtn.AddListener(
            [] { UserInterface::instance()->ShowPopup(ScreenNames::WarriorBuyPopup, {}, true); }, watch());
        return;
    }
    // Any source other than battle wins or purchase counts solved jigsaws. With 10 needed and 7
    // done, the text is given 3.
    const int have =
        entry->sourceofUnlock == SourceofUnlock::BattleWins ? model.totalWins : model.totalJigsawSolved;
    lockedText.SetText(LockedText(entry->sourceofUnlock, entry->WinsToUnlock - have));
}

void ChooseWarrior::ShowUnavailText(const WarriorInterface& warrior) {
    warriorUnavailUI.SetActive(true);
    wakeTemp.SetActive(true);
    wakeForever.SetActive(true);
    sleepBed.SetActive(true);
    sleepBed.SetAlpha(1);
    unavailText.SetText(
        RestingText(CheckWarriorAvailCountDown(*UserInterface::instance()->runTimeData(), warrior.type)));
    SetStartAlpha(0.3f);
}

void ChooseWarrior::UnavailClicked() {
    // A repeated click ends the running punch and restores the scale, so the new one starts from 1
    // and the bed does not creep in size.
    sleepBed.KillTweens();
    sleepBed.SetLocalScale(1);
    sleepBed.TweenPunchScale(0.2f, 0.5f);
    PlayClip(kLockedClip);
}

void ChooseWarrior::OnComingSoonContentClicked() {
    if (auto* analytics = EngagementManager::instance())
        analytics->LogFirebaseAnalytics("ComingSoon_NewWarriors");
    comingSoonImageBg.KillTweens();
    comingSoonImageBg.SetAlpha(0);
    // Two yoyo loops are one fade up to the glow and one back down to 0.
    comingSoonImageBg.TweenAlpha(comingSoonGlowAlpha, animationDuration).Loops(2, engine::Loop::Yoyo);
    PlayClip(kLockedClip);
}

void ChooseWarrior::LockedCardsClicked() {
    PlayClip(kLockedClip);
    lockedText.TweenPunchScale(0.1f, 0.4f);
}

// Starts the match for the picked warrior, or shakes the button if it may not start. A bonus level
// needs no connection and records no start time; missing level details count as an ordinary match.
void ChooseWarrior::StartGameWithSelectedWarrior() {
    auto* hub = UserInterface::instance();
    if (starting || !hub) return;
    const bool bonus = UserData::leveldetails && UserData::leveldetails->isBonusLevel;
    if (!bonus) {
        if (!CommonUtilities::CheckInternetConnection()) return;
        // The match's start, against which an interrupted match is later judged.
        QDateTime start = engine::clock().Now();
        // With a login manager, the time it fetched replaces the local clock's, so it is read only
        // after the request and its check.
        if (auto* login = LoginManager::instance()) {
            login->GetTimeFromServerMultiplayer(hub->runTimeData()->userId);
            login->CheckFetchSucess();
            start = login->dateTime;
        }
        PlayerSaveData model = hub->playerSaveData();
        model.turnTime = FormatTurnTime(start);
        hub->SetPlayerSaveData(model);
        hub->ShowTurnStart(start);
    }
    if (!startAllowed()) {
        // A refused start is no start: sign-in stays as it was.
        PlayClip(kLockedClip);
        startbutton.KillTweens(true);
        startbutton.TweenShakePosition(QVector2D(15, 0), 1, 10, 0);
        // Only the slots without a card shake, which shows the player what is still to be filled.
        if (WarriorInterface* warrior = selected())
            for (CustomCard* slot : warrior->slots)
                if (!slot->isCardSelected)
                    engine::Widget(slot->node())
                        .TweenShakePosition(QVector2D(customCardShakeVal, 0), 1, 10, 0);
        return;
    }
    // Set only after the refusal above, so a refused player can try again, and before the screen
    // switch, so a second press cannot start the match twice.
    starting = true;
    hub->isGameStarted = true;
    hub->SwitchScreen(ScreenNames::Loading, true);
    EnableDisableSleepParticles(false);
}

void ChooseWarrior::BackBtnPressed() {
    GoBackScreen();
    StopDisableSleepAnim();
}

void ChooseWarrior::UpdateCoins() {
    coinCount.SetText(CoinText());
}

// Without an audio controller the clip is not even loaded and the call does nothing, so callers
// need no check of their own.
void ChooseWarrior::PlayClip(const QString& clip) const {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}
