/*
 * Fills and runs the panel opened over an arena on the map. Open stores the map and the Opening,
 * then resets, fills and shows the panel; what appears follows from StateOf, which weighs the
 * saved model against the two flags in `current`. A purchase checks the model, pays through
 * PayWithCoins, brings `current` up to date in AfterPurchase, then starts its celebration and is
 * logged. `busy` is raised on the way to another screen and blocks purchases and further choices
 * until Open or the back button lowers it. Open has to run before the other actions, since they
 * work on `map` and `current`.
 */
#include "menus/map/arena_popup.h"

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/helper_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/coin_payment.h"
#include "match/user_data.h"
#include "menus/arena_progress.h"
#include "menus/home/main_menu_panel.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_purchase_events.h"
#include "menus/map/shop_hand_off.h"
#include "presentation/pause/board_cells.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ArenaPopup);

namespace {

// Names the shine loop that Open starts, so that closing and destroying the popup can both stop
// it.
constexpr const char* kButtonsShineId = "ArenaButtonsShine";

// The tab bar stays out of the way while the popup is open.
void ShowTabBar(bool shown) {
    if (auto* bar = engine::FindFirst<MainMenuPanel>(true)) bar->node().SetActive(shown);
}

// Finds the saved record by mode and layout together, and gives null when the player has none. The
// pointer leads into the model's own list, so it must not be kept across a change to that list;
// the purchases read it before they pay and not after.
const PlayerSaveData::LevelDataPerMode* RecordOf(const PlayerSaveData& model, const ArenaEntry& arena) {
    for (const auto& record : model._levelPerModeData)
        if (record.levelMode == arena.mode && record.levelLayout == arena.layoutType) return &record;
    return nullptr;
}

// A state other than the first three counts as playable. The name ends up in `shownPanel`, which
// panelShown() reports.
const char* PanelName(ArenaState state) {
    return state == ArenaState::Locked    ? "locked"
           : state == ArenaState::ForSale ? "buy"
           : state == ArenaState::Asleep  ? "repair"
                                          : "play";
}

}  // namespace

// The night button is missing here on purpose: its action depends on whether night is bought, so
// SetLevelStatusDetails wires it at each opening. The subscription to the wallet is undone in
// OnDestroy.
void ArenaPopup::Awake() {
    backButton.AddListener([this] { OnBackButtonPressed(); }, watch());
    bgBackButton.AddListener([this] { OnBackButtonPressed(); }, watch());
    dayButton.AddListener([this] { OnDayNightSelected(DayNight::Day); }, watch());
    buyArenaBtn.AddListener([this] { BuyArena(); }, watch());
    repairArenaBtn.AddListener([this] { RepairArena(); }, watch());
    coinBalanceButton.AddListener([this] { HandOffToShop(*this, internetUnavailable); }, watch());
    switchButton.AddListener([this] { SwitchPreview(false); }, watch());
    shakeButton.AddListener([this] { ShakeLock(); }, watch());
    jigsawButton.AddListener([this] { GotoJigsawSelectionScreen(); }, watch());
    testWinButton.AddListener([this] { UpdateTotalWins(1); }, watch());
    testLossButton.AddListener([this] { UpdateTotalWins(0); }, watch());
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &ArenaPopup::UpdateCoinBalance);
}

// The lock of an arena still closed rattles in place at a tap, from where it rests.
void ArenaPopup::ShakeLock() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(levelLockedClip.get().toStdString()), false);
    // Ends a shake still running before the next begins, so quick taps do not pile shakes onto the
    // same position.
    shakeButton.KillTweens(true);
    engine::Shake(shakeButton.anchoredPositionProperty(), QVector2D(8, 0), _stopShakeDelay, 20, 0).RealTime();
}

// The puzzles' list comes up with its own tab selected; the popup goes with the map.
void ArenaPopup::GotoJigsawSelectionScreen() {
    if (busy) return;
    // Stays raised after the switch, so a late tap on day, night or a purchase does nothing while
    // the popup goes away.
    busy = true;
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(selectionClipJigsawScreen.get().toStdString()), false);
    UserData::defaultHomeScreen = ScreenNames::JigSawLevelSelectionScreen;
    UserInterface::instance()->SwitchScreen(ScreenNames::JigSawLevelSelectionScreen);
    if (auto* bar = engine::FindFirst<MainMenuPanel>(true)) bar->UpdateTabs();
}

void ArenaPopup::OnDestroy() {
    engine::KillTweens(kButtonsShineId);
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &ArenaPopup::UpdateCoinBalance);
}

void ArenaPopup::Open(LevelSelectionScreen* screen, const Opening& opening) {
    // Both are set before anything else because the helpers called below take no arguments for
    // them and read these fields.
    map = screen;
    current = opening;
    busy = false;
    const ArenaEntry& arena = opening.arena;
    // The marker is looked up by battlefield alone. It supplies the picture, the description and
    // the layout title; without a match an empty widget takes its place.
    const engine::Widget marker = [&] {
        for (const auto& entry : map->arenas())
            if (entry.arena.battlefield == arena.battlefield) return entry.marker;
        return engine::Widget();
    }();
    isNightAvailable = IsNightOpen(*UserInterface::instance()->runTimeData(), arena.battlefield);
    // All three faces get the same picture, so a change from one to another alters the arena's
    // look and not its subject.
    const QString picture = marker.Get("picture").toString();
    for (const engine::Widget& face : {currentAvailableImage, nightClone, levelUnavailableImage})
        face.Set("source", picture);
    currentAvailableImage.Set("night", isNightAvailable);
    // A celebration cut short by a close leaves nothing half faded.
    engine::KillTweens("ArenaBuy");
    engine::KillTweens("ArenaRepair");
    // Labels and buttons are turned into Widget explicitly because a braced list in a range-for
    // needs a single element type.
    for (const engine::Widget& part :
         {currentAvailableImage, levelUnavailableImage, mirrorCracked, grungeTexture, chains,
          layoutBlackBoardImage, engine::Widget(unavailableText), engine::Widget(dayButton),
          engine::Widget(nightButton), engine::Widget(switchButton)}) {
        // The tweens go first; one still running would overwrite the alpha set on the next line.
        part.KillTweens();
        part.SetAlpha(1);
    }
    nightClone.SetActive(false);
    doneSparkleVfx.SetActive(false);
    HideFireworks();
    // A purchase turns buttons off through this same call. Turning them on here matters when the
    // last celebration was cut short by a close.
    SetPurchaseButtonsInteractable(ArenaDeal::Buy, true);
    arenaName.SetText(arena.name);
    levelDescription.SetText(marker.Get("description").toString());
    layoutName.SetText(marker.Get("layoutTitle").toString());
    UpdateUnlockText();
    // The blanks leave room for the coin drawn inside each price; a four-digit price moves it along.
    repairArenaBtn.SetLabel("Repair          " + QString::number(arena.arenaRepairPrice));
    buyArenaBtn.SetLabel("Unlock           " + QString::number(arena.arenaBuyPrice));
    // The flag changes at exactly 1000: a price of 999 leaves the coin in place, 1000 moves it.
    buyArenaBtn.Set("fourDigits", arena.arenaBuyPrice >= 1000);
    repairArenaBtn.Set("fourDigits", arena.arenaRepairPrice >= 1000);
    layoutPreview.Set("cells", BoardCells(arena.name));
    SetLevelStatusDetails();
    SwitchPreview(true);
    UpdateCoinBalance();
    panel.SetActive(true);
    // Shown or not once the panel shows: under a hidden panel it would read as shown already.
    const auto* dev = DevSettings::instance();
    itCanvas.SetActive(dev && dev->LevelSelection_TESTCANVAS);
    // The panel starts small and, after a wait of 0.1 s, grows to full size in 0.2 s, so it is at
    // rest 0.3 s after opening.
    panel.SetLocalScale(0.2f);
    panel.TweenScale(1, 0.2f).Delay(0.1f).RealTime();
    signin::StartShineLoop(watch(), buyArenaShineMat,
                           {.from = 1,
                            .to = 0,
                            .delay = buyArenaShineDelay,
                            .duration = buyArenaShineDuration,
                            .id = kButtonsShineId,
                            .realTime = true});
    ShowTabBar(false);
    ShowFingers();
}

// The missing count sits beside a battle or jigsaw picture drawn in the blanks.
void ArenaPopup::UpdateUnlockText() {
    // With 3 battle wins missing the label reads "Win 3 more to unlock", with the gap for the
    // picture after the number. A source other than BattleWins takes the jigsaw wording.
    const QString count = "<color=#A4FF00>" + QString::number(current.requiredWins) + "</color>";
    const bool battles = current.source == SourceofUnlock::BattleWins;
    lockedText.SetText(battles ? "Win " + count + "        more to unlock"
                               : "Complete " + count + "            more to unlock");
    lockedText.Set("jigsaws", !battles);
    // Tells the label that the count has a second digit: 9 leaves it off, 10 turns it on.
    lockedText.Set("tens", current.requiredWins > 9);
}

// A brand-new player, who has neither won nor lost, is shown where to tap.
void ArenaPopup::ShowFingers() {
    // Both fingers are cleared before any test, so the early return below also leaves none showing
    // from an earlier opening.
    HideFingers();
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    const ArenaState state = StateOf(current.arena, model, current.isUnlocked, current.isAvailable);
    int lost = 0;
    for (const auto& record : model._levelPerModeData) lost += record._gameLost;
    if (lost >= 1 || model.totalWins >= 1) return;
    // At most one finger shows, as an arena has one state at a time. Locked and sleeping arenas
    // get none, and neither does a playable one whose night is already bought.
    if (state == ArenaState::ForSale) ShowFtueFingerBuy();
    if (state == ArenaState::Playable && !IsNightOpen(model, current.arena.battlefield)) ShowFtueFingerDay();
}

// The pulses loop forever, so hiding the fingers is not enough; their tweens must be killed by id
// as well.
void ArenaPopup::HideFingers() {
    engine::KillTweens("Buyfinger");
    engine::KillTweens("BuyfingerDay");
    ftueFingerBuy.SetActive(false);
    ftueFingerDay.SetActive(false);
}

void ArenaPopup::ShowFtueFingerBuy() {
    engine::KillTweens("Buyfinger");
    // A pulse killed midway leaves the finger somewhere between 1 and 1.2, so the scale is put
    // back before the new loop starts from it.
    ftueFingerBuy.SetLocalScale(1);
    ftueFingerBuy.SetActive(true);
    ftueFingerBuy.TweenScale(1.2f, 0.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("Buyfinger");
}

void ArenaPopup::ShowFtueFingerDay() {
    if (IsNightOpen(*UserInterface::instance()->runTimeData(), current.arena.battlefield)) return;
    engine::KillTweens("BuyfingerDay");
    ftueFingerDay.SetLocalScale(1);
    ftueFingerDay.SetAlpha(0);
    ftueFingerDay.SetActive(true);
    // The fade and the pulse share one id, so a single kill in HideFingers stops both.
    ftueFingerDay.TweenAlpha(1, 0.5f).RealTime().Id("BuyfingerDay");
    ftueFingerDay.TweenScale(1.2f, 0.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("BuyfingerDay");
}

// Derives the visibility of the panel's parts from a single state, so the groups for locked, for
// sale, asleep and playable cannot mix. A new state would need a decision on each of these lines
// and in PanelName.
void ArenaPopup::SetLevelStatusDetails() {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    const ArenaEntry& arena = current.arena;
    const ArenaState state = StateOf(arena, model, current.isUnlocked, current.isAvailable);
    // Asked of the model again instead of taken from `isNightAvailable`, which keeps the answer
    // from the moment of opening.
    const bool nightOpen = IsNightOpen(model, arena.battlefield);
    shownPanel = PanelName(state);
    lockedGroup.SetActive(state == ArenaState::Locked);
    chains.SetActive(state == ArenaState::Locked || state == ArenaState::ForSale);
    grungeTexture.SetActive(state == ArenaState::Locked || state == ArenaState::ForSale);
    mirrorCracked.SetActive(state == ArenaState::Asleep);
    buyArenaBtn.SetActive(state == ArenaState::ForSale);
    repairArenaBtn.SetActive(state == ArenaState::Asleep);
    dayButton.SetActive(state == ArenaState::Playable);
    switchButton.SetActive(state == ArenaState::Playable);
    nightButton.SetActive(state == ArenaState::Playable);
    unavailableText.SetActive(state == ArenaState::Asleep);
    // The balance shows where coins can be spent: to unlock, to repair, or to buy night. It is
    // hidden on a locked arena and on a playable one that already has night.
    coinBalance.SetActive(state == ArenaState::ForSale || state == ArenaState::Asleep ||
                          (state == ArenaState::Playable && !nightOpen));
    // The text is written whenever a record exists, though it can be seen only while the arena
    // sleeps. Without a record the old text stays, so visibility must keep following the state.
    if (const auto* record = RecordOf(model, arena)) {
        const int missing = WinsToWake(*record, model.totalWins);
        unavailableText.SetText("Win <color=#A4FF00>" + QString::number(missing) +
                                "</color>          more to repair");
    }
    // The same button serves opening after opening. Without this the listeners would add up, and
    // one tap could both try to buy night and choose it.
    nightButton.RemoveAllListeners();
    if (nightOpen) {
        nightButton.SetLabel("Night");
        nightButton.AddListener([this] { OnDayNightSelected(DayNight::Night); }, watch());
    } else {
        nightButton.SetLabel("Night         " + QString::number(arena.arenaNightPrice));
        nightButton.Set("fourDigits", arena.arenaNightPrice >= 1000);
        nightButton.AddListener([this] { BuyNightMode(); }, watch());
    }
    nightButton.Set("coinShown", !nightOpen);
}

// Runs at each opening and again whenever the wallet announces a change, so the figure follows a
// purchase without further calls.
void ArenaPopup::UpdateCoinBalance() {
    if (const auto* wallet = BoosterManager::instance())
        coinBalanceText.SetText(
            HelperScript::ModifyNumberFormat(QString::number(wallet->GetCoinCount()), true));
}

void ArenaPopup::OnBackButtonPressed() {
    if (!panel.activeSelf()) return;
    busy = false;
    isSwitched = false;
    ShowTabBar(true);
    HideFingers();
    if (map) {
        // Undoes what the map does around an open popup: the dimming is lifted and the sleep marks
        // are released.
        map->DofadeOnSelection(false);
        map->ShowSleepMarks(true);
    }
    panel.TweenScale(0, 0.2f).Delay(0.1f).RealTime();
    // Open starts a new loop each time, so the old one ends here instead of running on under a
    // hidden panel.
    engine::KillTweens(kButtonsShineId);
    repairArenaBtn.SetInteractable(true);
    HideFireworks();
    engine::KillTweens("ArenaBuy");
    engine::Delay(0.2f,
                  [p = panel] {
                      // The handle is captured by value and tested, since the panel may be gone by
                      // the time the delay runs out.
                      if (p) p.SetActive(false);
                  },
                  {.owner = watch()});
}

void ArenaPopup::OnDayNightSelected(DayNight dayNight) {
    if (busy || !map) return;
    // Raised before the switch, so a second tap on day or night cannot start it twice.
    busy = true;
    // The selection is taken from the map's fields, not from `current`, so the map must have set
    // them for this arena before the popup opens. They are written before SwitchScreen so that the
    // level road finds them in place.
    UserData::LevelSelected = map->levelSelected;
    UserData::battlefieldSelected = map->battefield;
    UserData::levelModeSelected = map->levelMode;
    UserData::layoutSelected = map->layoutType;
    UserData::selectedLightSettings = dayNight;
    repairArenaBtn.SetInteractable(true);
    HideFireworks();
    engine::KillTweens("ArenaBuy");
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(levelSelectedClip.get().toStdString()), false);
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelRoadScreen);
}

// The three purchases check the model again before paying, so a second tap on a panel that is on its way
// out pays nothing. A purchase leaves the buttons it rests until its celebration is over.
void ArenaPopup::BuyArena() {
    // A copy, so the payment's callback and the logged event speak of the same arena even if
    // `current` changes in between.
    const ArenaEntry arena = current.arena;
    const auto* record = RecordOf(*UserInterface::instance()->runTimeData(), arena);
    // The order matters: CanPay sends a player who is short to the shop, so it comes last and runs
    // only when the purchase is otherwise possible. A missing record counts as not bought.
    if (busy || (record && record->isBought) || !CanPay(arena.arenaBuyPrice)) return;
    // The leading `::` picks the free function that changes the model; the bare name would find
    // this method. Any result but Paid leaves the popup as it was.
    if (PayWithCoins({arena.arenaBuyPrice}, [&](PlayerSaveData& model) {
            ::BuyArena(model, arena.mode, arena.layoutType);
        }) != CoinPayment::Paid)
        return;
    SetPurchaseButtonsInteractable(ArenaDeal::Buy, false);
    AfterPurchase();
    PlayArenaBuyAnim();
    CheckArenaBuyFBEvents(arena.battlefield);
}

void ArenaPopup::RepairArena() {
    const ArenaEntry arena = current.arena;
    const auto* record = RecordOf(*UserInterface::instance()->runTimeData(), arena);
    // Unlike an unlock, a repair needs an existing record, and one that is not available; a
    // missing record refuses it.
    if (busy || !record || record->isAvailable || !CanPay(arena.arenaRepairPrice)) return;
    if (PayWithCoins({arena.arenaRepairPrice}, [&](PlayerSaveData& model) {
            ::RepairArena(model, arena.mode, arena.layoutType, arena.battlefield);
        }) != CoinPayment::Paid)
        return;
    SetPurchaseButtonsInteractable(ArenaDeal::Repair, false);
    // Must come before AfterPurchase, which passes this flag to StateOf when it names the panel
    // now shown.
    current.isAvailable = true;
    AfterPurchase();
    PlayArenaRepairAnim();
    CheckArenaRepairFBEvents(arena.battlefield);
}

void ArenaPopup::BuyNightMode() {
    const ArenaEntry arena = current.arena;
    // Night belongs to the battlefield, so no record by mode and layout is looked up here.
    if (busy || IsNightOpen(*UserInterface::instance()->runTimeData(), arena.battlefield) ||
        !CanPay(arena.arenaNightPrice))
        return;
    if (PayWithCoins({arena.arenaNightPrice}, [&](PlayerSaveData& model) {
            ::BuyNightMode(model, arena.battlefield);
        }) != CoinPayment::Paid)
        return;
    ftueFingerBuy.SetActive(false);
    SetPurchaseButtonsInteractable(ArenaDeal::Night, false);
    AfterPurchase();
    PlayNightBuyAnim();
    CheckNightBuyFBEvents(arena.battlefield);
}

// Each purchase is logged once its celebration has begun.
void ArenaPopup::CheckNightBuyFBEvents(Battlefield battlefield) {
    LogPurchase(ArenaDeal::Night, battlefield);
}

void ArenaPopup::CheckArenaRepairFBEvents(Battlefield battlefield) {
    LogPurchase(ArenaDeal::Repair, battlefield);
}

void ArenaPopup::CheckArenaBuyFBEvents(Battlefield battlefield) {
    LogPurchase(ArenaDeal::Buy, battlefield);
}

// Equal is enough; short, the player is taken to the shop and nothing is paid.
bool ArenaPopup::CanPay(int price) {
    if (const auto* wallet = BoosterManager::instance(); wallet && wallet->GetCoinCount() >= price)
        return true;
    HandOffToShop(*this, internetUnavailable);
    return false;
}

void ArenaPopup::AfterPurchase() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(buyClip.get().toStdString()), false);
    // Shared by the three purchases. An arena that can be bought must be unlocked by now, whether
    // it was just paid for or is being repaired or given its night.
    if (current.arena.canBuy) current.isUnlocked = true;
    const ArenaState state = StateOf(current.arena, *UserInterface::instance()->runTimeData(),
                                     current.isUnlocked, current.isAvailable);
    // Changes only the name that panelShown() reports; the buttons and overlays are not refreshed
    // here, since SetLevelStatusDetails is not called.
    shownPanel = PanelName(state);
}

// The popup shows the arena's picture or the drawing of its board. A playable arena opens on the board;
// an arena still locked or for sale opens on its picture as a press of the switch would leave it.
void ArenaPopup::SwitchPreview(bool reset) {
    if (reset) {
        isSwitched = true;
        const ArenaState state = StateOf(current.arena, *UserInterface::instance()->runTimeData(),
                                         current.isUnlocked, current.isAvailable);
        // Leaves `isSwitched` true with the board showing, so the player's first press goes to the
        // picture.
        if (state == ArenaState::Playable) return ShowLayout(true);
        ShowLayout(false);
        // A locked or for-sale arena runs on into the press below, which also plays the clip and
        // logs the event. That press turns `isSwitched` from true to false and keeps the picture,
        // so the next one would bring the board.
        if (state == ArenaState::Asleep) return;
    }
    if (auto* engagement = EngagementManager::instance())
        engagement->LogFirebaseAnalytics("Preview_Gallery_ButtonPressed");
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(switchClip.get().toStdString()), false);
    // std::exchange stores the flipped flag and hands back the old one. With the board showing,
    // the old value is true, the flag becomes false and ShowLayout(false) brings the picture.
    const bool wasSwitched = std::exchange(isSwitched, !isSwitched);
    ShowLayout(!wasSwitched);
}

// Beside the board the popup shows the arena's picture, or its resting look while it sleeps.
void ArenaPopup::ShowLayout(bool shown) {
    // Worked out at each call, so after a repair the same switch shows the arena awake.
    const bool asleep = StateOf(current.arena, *UserInterface::instance()->runTimeData(), current.isUnlocked,
                                current.isAvailable) == ArenaState::Asleep;
    currentAvailableImage.SetAlpha(1);
    // Exactly one of three views is active: the board when `shown`, otherwise the resting picture
    // if asleep or the normal one if not. Keep the conditions exclusive, or two views would be
    // active together.
    currentAvailableImage.SetActive(!shown && !asleep);
    levelUnavailableImage.SetActive(!shown && asleep);
    layoutPreview.SetAlpha(1);
    layoutPreview.SetActive(shown);
    layoutBlackBoardImage.SetActive(shown);
    // The icon announces what the next press brings: the camera while the board shows, the info
    // sign while the picture does.
    switchButton.Set("icon", shown ? "art/ui/icons/camera" : "art/ui/icons/info");
}
