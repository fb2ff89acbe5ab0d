/*
 * Runs the arena map: it ties each marker to its arena entry, draws the marker from the player's
 * progress and opens the arena popup on a tap. Awake builds the list of arenas that the later
 * steps index, Start wires their buttons and draws their state, and OnEnable and OnDisable attach
 * and detach the booster and coin controls. Other screens reach the map through ArenaMapLink, and
 * the popup reports a repair back to it. Hiding the pointers is shared between holders, so they
 * return only when no holder is left.
 */
#include "menus/map/arena_map_screen.h"

#include <QDir>
#include <QFile>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/dev_settings.h"
#include "core/helper_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "menus/home/home_screen.h"
#include "menus/level_table.h"
#include "menus/map/arena_popup.h"
#include "menus/map/map_tip_link.h"
#include "menus/map/shop_hand_off.h"
#include "platform/services.h"
#include "shell/arena_map_link.h"
#include "shell/model/data_manager.h"
#include "shell/signin/login_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(LevelSelectionScreen);

namespace {}  // namespace

// Hands the progress manager functions instead of values, so each use asks the hub for its present
// data and no copy made at construction can go stale.
ArenaProgressManager::Hub MapHubLink() {
    return {[] { return UserInterface::instance()->runTimeData(); },
            [](const PlayerSaveData& model) { return UserInterface::instance()->SetPlayerSaveData(model); },
            []() -> const ArenaProgressionData& {
                // Both tables are loaded on the first call and kept. The dev setting is read on
                // each call, so it can be changed while running, and the returned reference stays
                // valid whichever table is chosen.
                static const ArenaProgressionData prod = LoadArenaProgression(false);
                static const ArenaProgressionData test = LoadArenaProgression(true);
                const auto* dev = DevSettings::instance();
                return dev && dev->arenaUnlockTestValues ? test : prod;
            }};
}

namespace {

void PlayUi(const QString& clip) {
    // Without an audio controller the sound is left out and the caller carries on.
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

QString Short(int count) {
    return HelperScript::ModifyNumberFormat(QString::number(count), true);
}

}  // namespace

void LevelSelectionScreen::Awake() {
    BaseScreen::Awake();
    ArenaMapLink& link = ArenaMapLink::Get();
    // These callbacks look the map up when they are called instead of capturing this screen, so a
    // call that finds no map does nothing.
    link.showSleepMarks = [](bool shown, const void* by) {
        if (auto* map = engine::FindFirst<LevelSelectionScreen>()) map->ShowSleepMarks(shown, by);
    };
    link.showArenaPointers = [](bool shown, const void* by) {
        if (auto* map = engine::FindFirst<LevelSelectionScreen>()) map->ShowArenaPointers(shown, by);
    };
    link.showChallengePopups = [] {
        if (auto* map = engine::FindFirst<LevelSelectionScreen>()) map->ShowChallengePopups();
    };
    const std::vector<ArenaEntry> entries = LoadArenaEntries();
    // The markers lead here, not the entries: the list follows the order of the markers, and an
    // entry without a marker is left out.
    for (const engine::Widget& marker : arenaMarkers) {
        const QString name = marker.Get("battlefield").toString();
        auto arena =
            std::find_if(entries.begin(), entries.end(), [&](const ArenaEntry& e) { return e.name == name; });
        // A misnamed marker stops the screen as it wakes, instead of leaving a marker on the map
        // that belongs to no arena.
        if (arena == entries.end())
            throw engine::BindError(("arena map: no arena named " + name).toStdString());
        // The button is found by name below its marker: a marker for "Thar" needs a node called
        // "arenaThar".
        EnvriromentStruct entry{*arena, marker, engine::Button(marker.node().Find("arena" + name))};
        if (!entry.levelButton)
            throw engine::BindError(("arena map: " + name + " has no button arena" + name).toStdString());
        enviromentStruct.push_back(entry);
    }
}

void LevelSelectionScreen::OnEnable() {
    const std::pair<const engine::Button*, RewardName> boosters[] = {
        {&reRollBuyButton, RewardName::REROLL}, {&reRollIcon, RewardName::REROLL},
        {&reCardBuyButton, RewardName::RECARD}, {&reCardIcon, RewardName::RECARD},
        {&reWindBuyButton, RewardName::REWIND}, {&reWindIcon, RewardName::REWIND}};
    // The reward is copied into the listener, because the array it comes from is gone once this
    // method returns.
    for (const auto& [button, reward] : boosters)
        button->AddListener([this, reward = reward] { ShowBoosterBuyPopup(reward); }, watch());
    for (const engine::Button* button : {&coinBuyButton, &coinsIcon})
        button->AddListener([this] { ShowShopPopup(); }, watch());
    // All four events lead to the same method, which rewrites every count, so it does not matter
    // which of them fired.
    if (auto* wallet = BoosterManager::instance()) {
        for (EventList<>* event : {&wallet->updateRerollCounts, &wallet->updateRecardCounts,
                                   &wallet->updateRewindCounts, &wallet->updateCoinCounts})
            event->Subscribe(this, &LevelSelectionScreen::UpdateResourceHUD);
    }
    TakeOverChallengeOffers(true);
}

void LevelSelectionScreen::OnDisable() {
    TakeOverChallengeOffers(false);
    // This list has to match the buttons wired in OnEnable. One left out would gain a further
    // listener each time the screen is enabled again, and a single tap would then open its popup
    // more than once.
    for (const engine::Button* button : {&reRollBuyButton, &reCardBuyButton, &reWindBuyButton, &coinBuyButton,
                                         &reRollIcon, &reCardIcon, &reWindIcon, &coinsIcon})
        button->RemoveAllListeners();
    if (auto* wallet = BoosterManager::instance()) {
        for (EventList<>* event : {&wallet->updateRerollCounts, &wallet->updateRecardCounts,
                                   &wallet->updateRewindCounts, &wallet->updateCoinCounts})
            event->Unsubscribe(this, &LevelSelectionScreen::UpdateResourceHUD);
    }
}

// The hub's services, the booster locks and the arena buttons are set up for every player; the
// drawing of the arenas comes after the first-tip check and may be skipped.
void LevelSelectionScreen::Start() {
    auto* hub = UserInterface::instance();
    if (auto* login = LoginManager::instance()) login->InitiateGooglePlayGames();
    hub->StartDailyResetTime();
    hub->StartFeatureCountdowns();
    hub->LoadAds();
    const auto model = hub->runTimeData();
    DeleteResumeFiles();
    SetBoosterLocks();
    UpdateResourceHUD();
    for (size_t i = 0; i < enviromentStruct.size(); ++i) {
        const EnvriromentStruct& entry = enviromentStruct[i];
        // Index and button are captured by value, since the loop's variables do not outlive it and
        // the listener runs much later.
        entry.levelButton.AddListener(
            [this, index = entry.arena.levelIndex, button = entry.levelButton] {
                ShowLevelPopUp(index, button);
                OnLevelSelected();
                SpinMandala();
            },
            watch());
    }
    const auto& tip = MapTipLink::Get().showFirstTip;
    // A player who has not done the first tutorial gets the tip in place of the arenas. The return
    // leaves out everything below, including the arena looks, the audio start and the login offer,
    // so a step that such a player needs too must go above this line.
    if (!model->ftueClass.firstStartFtue && tip) {
        arenaLayer.SetActive(false);
        tip();
        return;
    }
    SwordButtonShine();
    PlayIconAndBorderAnimation();
    AnimateBorders();
    hub->preSavedPlayerData = hub->runTimeData();
    CheckLevelStatus();
    if (auto* audio = AudioController::con()) audio->GameAudioInit();
    ShowAutoLoginPopup();
}

// The games-account offer comes at most once per even win count from two wins on, and never to a player
// who is signed in.
void LevelSelectionScreen::ShowAutoLoginPopup() {
    auto* hub = UserInterface::instance();
    auto* data = DataManager::instance();
    if (!data || data->_saveData().isGooglePlayAuthValid) return;
    // This is a copy; a change to it counts only once it is handed back through SetPlayerSaveData.
    PlayerSaveData model = hub->playerSaveData();
    // If the offer was last made at 2 wins, reopening the map at 2 wins ends here with the
    // challenge popups. At 3 wins the odd branch below shows them, and at 4 the offer comes again.
    if (model.lastLoginTry == model.totalWins) return ShowChallengePopups();
    if (model.totalWins % 2 == 1) {
        ShowChallengePopups();
        hub->SetPlayerSaveData(model);
        return;
    }
    hub->ShowPopup(ScreenNames::AutoLoginPopup, {}, true);
    // Recording the win count is what stops the offer from repeating on the next visit.
    model.lastLoginTry = model.totalWins;
    hub->SetPlayerSaveData(model);
}

void LevelSelectionScreen::DeleteResumeFiles() const {
    const QDir folder(platform::services().dataFolder());
    // Removing a file that does not exist merely returns false, so a first run needs no check.
    for (const char* name : {"turndata.json", "leveldata.json"}) QFile::remove(folder.filePath(name));
}

void LevelSelectionScreen::SetBoosterLocks() {
    const auto model = UserInterface::instance()->runTimeData();
    struct Lock {
        const engine::Button& buy;
        const engine::Button& lock;
        const engine::Button& icon;
        bool locked;
    };
    // A booster opens on reaching its unlock value, not after it: with a value of 5 it is locked
    // at 4 wins and open at 5. Rewind has no row here, so its controls are left as they are.
    for (const Lock& lock :
         {Lock{reRollBuyButton, reRolllockButton, reRollIcon, model->totalWins < model->reRollUnlockVal},
          Lock{reCardBuyButton, reCardlockButton, reCardIcon, model->totalWins < model->reCardUnlockVal}}) {
        lock.buy.SetActive(!lock.locked);
        lock.icon.SetInteractable(!lock.locked);
        lock.lock.SetActive(lock.locked);
        // Cleared whether locked or not, so a repeated call neither stacks shakes on one tap nor
        // leaves one on an opened booster.
        lock.lock.RemoveAllListeners();
        if (lock.locked) lock.lock.AddListener([this, rect = lock.lock] { ShowLockedAnim(rect); }, watch());
    }
}

void LevelSelectionScreen::ShowLockedAnim(const engine::Widget& rect) {
    PlayUi(lockedClip);
    // Finishes a shake still running before the next begins, so that repeated taps all shake
    // around the same resting position.
    rect.KillTweens(true);
    engine::Shake(rect.anchoredPositionProperty(), QVector2D(5, 0), 1, 10, 0);
}

void LevelSelectionScreen::UpdateResourceHUD() {
    const auto* wallet = BoosterManager::instance();
    // With no booster manager the labels keep the text they have.
    if (!wallet) return;
    reRollCount.SetText(Short(wallet->GetReRollCount()));
    reCardCount.SetText(Short(wallet->GetReCardCount()));
    reWindCount.SetText(Short(wallet->GetReWindCount()));
    coinCount.SetText(Short(wallet->GetCoinCount()));
}

void LevelSelectionScreen::ShowBoosterBuyPopup(RewardName rewardName) {
    auto* hub = UserInterface::instance();
    hub->ShowPopup(ScreenNames::BoosterBuyPopup, {}, true);
    hub->rewardToBuy = rewardName;
}

void LevelSelectionScreen::ShowShopPopup() {
    HandOffToShop(*this, internetUnavailable);
}

void LevelSelectionScreen::CheckLevelStatus() {
    const auto model = UserInterface::instance()->runTimeData();
    int losses = 0;
    for (const auto& record : model->_levelPerModeData) losses += record._gameLost;
    // Only a player with neither a win nor a loss in any mode is new; a single lost match is
    // enough to end the pointing at Thar.
    if (model->totalWins < 1 && losses < 1) {
        for (const EnvriromentStruct& entry : enviromentStruct) {
            if (entry.arena.battlefield != Battlefield::Thar) continue;
            // The wish is remembered apart from the visibility. If a holder is hiding the pointers
            // at this moment, the finger stays hidden now and ShowArenaPointers brings it out
            // later.
            fingerWanted = true;
            fingerPos.SetActive(pointerHolders.empty());
            fingerPos.SetParent(entry.marker);
            fingerPos.SetAnchoredPosition(QVector2D(0, 0));
            ShowFingerAnim(fingerPos);
        }
    }
    for (size_t i = 0; i < enviromentStruct.size(); ++i) {
        const ArenaEntry& arena = enviromentStruct[i].arena;
        const auto status = progressManager.CheckEnviromentStatus(arena.layoutType, arena.mode);
        SetLevelStatus(i, status.isUnlocked, status.isAvailable);
    }
}

// Stores the state in the entry, where ShowLevelPopUp reads it on a tap, and then passes the
// resulting look to the marker as properties. Call it again whenever either flag changes, or the
// popup and the picture will show the old state.
void LevelSelectionScreen::SetLevelStatus(size_t index, bool isUnlocked, bool isAvailable) {
    EnvriromentStruct& entry = enviromentStruct[index];
    entry.isUnlocked = isUnlocked;
    entry.isAvailable = isAvailable;
    ArenaLookFacts facts{isUnlocked, isAvailable};
    // Play history and the level table are read only for an unlocked arena; a locked one needs
    // just the number of wins that opens it.
    if (isUnlocked) {
        facts.playedOnce =
            progressManager.CheckEnviromentForPlayedOnce(entry.arena.layoutType, entry.arena.mode);
        facts.wins = progressManager.GetArenaWins(entry.arena.layoutType, entry.arena.mode);
        for (const LevelDetails& level : LoadLevelTable(entry.arena.battlefield))
            facts.bonusLevels.push_back(level.isBonusLevel);
        facts.twoPlayerCollision = entry.arena.layoutType == LayoutType::Collision2P;
    } else {
        entry.currentRequiredWins =
            progressManager.CheckRequiredWins(entry.arena.layoutType, entry.arena.mode);
    }
    const ArenaLookResult look = LookOf(facts);
    entry.look = look.look;
    // A new arena's rim glows; so does the locked Dandak's while a new player is pointed at it.
    if (look.look == ArenaLook::New) entry.borderGlow = true;
    entry.marker.Set("borderGlow", entry.borderGlow);
    entry.marker.Set("look", QString(LookName(look.look)));
    entry.marker.Set("nextLevel", look.nextLevel);
    entry.marker.Set("counterShown", look.counterShown);
    entry.marker.Set("requiredWins", entry.currentRequiredWins);
    entry.marker.Set("night", IsNightOpen(progressManager.data(), entry.arena.battlefield));
    entry.levelButton.SetActive(isUnlocked);
}

// Called by the popup as its repair animation starts. It sets both flags directly instead of
// asking the progress manager, so it suits only an arena that is known to be unlocked and awake.
void LevelSelectionScreen::UpdateLevelStatus(Battlefield repaired) {
    for (size_t i = 0; i < enviromentStruct.size(); ++i)
        if (enviromentStruct[i].arena.battlefield == repaired) SetLevelStatus(i, true, true);
}

void LevelSelectionScreen::ShowLevelPopUp(int levelIndex, const engine::Button& button) {
    // A tap that arrives while the popup is open must not replace the arena it is showing.
    if (_selectionPopUp->isOpen()) return;
    // Found by the button's object, because the level index passed in is the arena's own number
    // and not a position in this list.
    auto entry =
        std::find_if(enviromentStruct.begin(), enviromentStruct.end(),
                     [&](const EnvriromentStruct& e) { return e.levelButton.object() == button.object(); });
    if (entry == enviromentStruct.end()) return;
    ShowSleepMarks(false);
    DofadeOnSelection(true);
    // The choice is kept in the members as well as handed to the popup, and the two progress
    // queries below read it from there, so these assignments have to come first.
    levelSelected = levelIndex;
    levelMode = entry->arena.mode;
    battefield = entry->arena.battlefield;
    layoutType = entry->arena.layoutType;
    ArenaPopup::Opening opening{entry->arena, entry->isUnlocked, entry->isAvailable};
    opening.requiredWins = progressManager.CheckRequiredWins(layoutType, levelMode);
    opening.source = progressManager.CheckSourceOfUnlock(layoutType, levelMode);
    _selectionPopUp->Open(this, opening);
    // The refusing sound is for an arena that is unlocked but asleep; an available or a locked one
    // gets the normal selection sound.
    PlayUi(entry->isAvailable || !entry->isUnlocked ? regionSelected : regionUnavailable);
    _selectedButton = button;
}

// The claimed rewards' sleep marks would show through the dimmed map over the popup.
void LevelSelectionScreen::ShowSleepMarks(bool shown, const void* by) {
    // When no holder is named, the map itself counts as the one asking.
    if (auto* home = GetInChildren<HomeScreen>(true)) home->ShowSleepMarks(shown, by ? by : this);
}

void LevelSelectionScreen::ShowArenaPointers(bool shown, const void* by) {
    // If two holders hide the pointers and one of them shows them again, the other is still in the
    // set and they stay hidden until it lets go too. A holder must therefore pass the same pointer
    // both times.
    if (shown)
        pointerHolders.erase(by);
    else
        pointerHolders.insert(by);
    const bool free = pointerHolders.empty();
    // The rims depend on the holders alone, while the finger must also have been wanted, so
    // releasing the last holder does not bring it up for an experienced player.
    fingerPos.SetActive(free && fingerWanted);
    for (const EnvriromentStruct& entry : enviromentStruct) entry.marker.Set("rimShown", free);
}

void LevelSelectionScreen::DofadeOnSelection(bool Dofade) {
    // Input is switched at once while the dimming takes 0.3 seconds, so a second arena cannot be
    // tapped during the fade. Passing false undoes both, taking the map back to full alpha.
    for (const EnvriromentStruct& entry : enviromentStruct) entry.levelButton.SetInteractable(!Dofade);
    engine::To(shell::GroupAlpha(watch(), mapGroup), Dofade ? 0.35f : 1.0f, 0.3f);
    mapGroup.SetInteractable(!Dofade);
}
