/*
 * Acts as the hub of the menus: it switches screens, opens and closes popups, gates touch and
 * reaches the player's save. Awake picks the save store, builds what depends on it and installs
 * callbacks that let core code call the shell; Start then reads the content files and chooses the
 * first screen. The making of screens and popups is left to screenData, with a touch shield up
 * until its callback. Saves go through SetPlayerSaveData, which also refreshes runTime, the view
 * of the save that much of this code reads.
 */
#include "shell/user_interface.h"

#include <QFile>
#include <algorithm>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/player_link.h"
#include "core/running_match.h"
#include "core/shell_link.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/runtime/input.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "liveops/timed/timed_reward_clock.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/effects/graphics_quality.h"
#include "shell/base_screen.h"
#include "shell/match_link.h"
#include "shell/model/coin_queue.h"
#include "shell/model/data_manager.h"
#include "shell/model/player_rules_context.h"
#include "shell/model/save_store.h"
#include "shell/screen_shot.h"
#include "shell/screens/internet_unavailable_popup.h"
#include "shell/signin/login_manager.h"
#include "shell/ui_tweens.h"

namespace {

// The screens that show the home panel, a moment after they are asked for.
bool ShowsHomePanel(ScreenNames s) {
    return s == ScreenNames::LevelSelectionScreen || s == ScreenNames::JigSawLevelSelectionScreen ||
           s == ScreenNames::CollectionScreen || s == ScreenNames::StoryPuzzleScreen;
}

// Children being destroyed are left out, so a popup on its way out no longer counts as open. An
// unset parent gives an empty list.
std::vector<BaseScreen*> ScreensUnder(const engine::Widget& parent) {
    std::vector<BaseScreen*> found;
    if (!parent) return found;
    for (const engine::Node& child : parent.node().children())
        if (auto* screen = child.Get<BaseScreen>(); screen && !child.destroying()) found.push_back(screen);
    return found;
}

}  // namespace

UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

void UserInterface::Awake() {
    SingletonBaseClass::Awake();
    // A second hub stops here, with no store, links or key listener. OnDestroy makes the same
    // test, so the extra one does not take down the links of the first.
    if (!IsInstance()) return;
    if (DataManager* data = DataManager::instance()) {
        store = &data->saves();
    } else {
        // With no DataManager the hub owns a store of its own, with default booster counts and no
        // sign-in callbacks. The store pointer refers to one or the other, so the rest of the
        // class need not know which.
        platform::Services& services = platform::services();
        ownStore = std::make_unique<SaveStore>(SaveStore::Links{
            .preferences = &services.preferences(),
            .cloud = &services.cloud(),
            .network = &services.reachability(),
            .wallet = [] { return BoosterCounts{}; },
            .startGuestSignIn = {},
            .renewGamesSignIn = {},
        });
        store = ownStore.get();
    }
    // The frame rate is the hub's to set (60, at its start), not the display's.
    if (auto* runtime = engine::Runtime::instance()) runtime->SetVerticalSync(false);
    // The store must be chosen by now, and runTime filled before InstallLinks, whose callbacks
    // dereference it.
    RefreshRunTime();
    platform::Services& services = platform::services();
    playSuperAppKey = services.settings().rewardsStore.applicationKey;
    playSuperXPID = services.settings().rewardsStore.experienceCurrency;
    services.rewardsStore().Initialize(playSuperAppKey);
    // Built after the rewards service is initialised, since the queue is handed that service along
    // with the store. It calls back to refresh runTime.
    coinQueue = std::make_unique<CoinQueue>(*store, services.rewardsStore(), [this] { RefreshRunTime(); });
    countdownClock = std::make_unique<CountdownClock>(platform::services().preferences(), watch());
    InstallLinks();
    ListenForBackKey();
}

// The callbacks look the hub up when they run instead of capturing it, so one kept longer than the
// hub does nothing. With no hub at link time, warriorSleepSystem is still set and the other fields
// are left as they were.
void UserInterface::LinkPlayerRules(PlayerRulesContext& context) {
    const auto* dev = DevSettings::instance();
    context.warriorSleepSystem = dev && dev->WarriorSleepSystem;
    UserInterface* hub = instance();
    if (!hub) return;
    context.xpCoinId = hub->playSuperXPID;
    context.distributeCoins = [](const QString& coinId, int amount) {
        if (UserInterface* live = instance()) live->coins().DistributeCoinsWithOfflineSupport(coinId, amount);
    };
    context.logEventWithParam = [](const QString& event, const QString& param, int value) {
        if (auto* engagement = EngagementManager::instance())
            engagement->LogFirebaseAnalyticsWithParams(event, param, value);
    };
    context.reportExperience = [](int totalXp) {
        if (auto* login = LoginManager::instance()) login->UpdateLeaderboardScore(totalXp);
    };
    context.checkFBEvents = [](LayoutType layout, LevelMode mode) {
        if (UserInterface* live = instance()) live->CheckFBEvents(layout, mode);
    };
}

void UserInterface::OnDestroy() {
    if (!IsInstance()) return;
    // These callbacks capture the hub, so they are emptied before it goes. The offlineSound
    // callback captures nothing and can stay.
    PlayerLink::Install({}, {});
    ShellLink::Get().showPopup = {};
    ShellLink::Get().showGameLost = {};
    ShellLink::Get().isTurnTimePassed = {};
    if (auto* clock = TimedRewardClock::instance())
        clock->becameReady.Unsubscribe(this, &UserInterface::OnTimedRewardReady);
}

void UserInterface::InstallLinks() {
    PlayerLink::Install(
        [this] {
            const PlayerSaveData& m = *runTime;
            return CorePlayerSettings{m.musicMuted,     m.sfxMuted,       m.isVibrationActive,
                                      m.previousMusic1, m.previousMusic2, m.totalWins};
        },
        [this](const CorePlayerSettings& s) {
            // The save is read afresh and five fields are replaced, so the rest of it is kept.
            // totalWins goes out through the getter but is not taken back here.
            PlayerSaveData model = playerSaveData();
            model.musicMuted = s.musicMuted;
            model.sfxMuted = s.sfxMuted;
            model.isVibrationActive = s.isVibrationActive;
            model.previousMusic1 = s.previousMusic1;
            model.previousMusic2 = s.previousMusic2;
            SetPlayerSaveData(model);
        });
    // The last argument makes a popup asked for through this link replace the ones already open.
    ShellLink::Get().showPopup = [this](ScreenNames popup) { ShowPopup(popup, {}, true); };
    ShellLink::Get().offlineSound = [] { return QString("sound/ui/denied"); };
    // The turn clock of the device, against the recorded turn start.
    ShellLink::Get().isTurnTimePassed = [this] {
        auto* login = LoginManager::instance();
        // With no login manager the turn counts as not yet timed out.
        if (!login) return false;
        login->GetTimeFromServerMultiplayer(runTime->userId);
        login->CheckFetchSucess();
        return login->IsTimePassed();
    };
    // The result tells the caller whether an open InternetUnavailablePopup took the message; false
    // means that none was there to show it.
    ShellLink::Get().showGameLost = [this] {
        for (BaseScreen* popup : OpenPopups()) {
            if (auto* lost = dynamic_cast<InternetUnavailablePopup*>(popup)) {
                lost->ShowGameLost();
                return true;
            }
        }
        return false;
    };
}

void UserInterface::Start() {
    engine::clock().SetTargetFrameRate(60);
    if (auto* audio = AudioController::con()) audio->LoadUnloadMenuAudioData(true);
    achievementOrderList.clear();
    if (QFile file(engine::DataFile(achievementOrder->toStdString())); file.open(QIODevice::ReadOnly)) {
        // Carriage returns are removed as well, so a file with Windows line ends gives the same
        // names. If the file does not open, the list stays empty.
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            achievementOrderList.push_back(QString(line).remove('\r'));
    }
    StartUpTimeEvent();
    shell::ShowFrameRate(playerSaveData().isFpsDisplayed);
    isTestRun = false;
    ResetChooseOppParams();
    // Read before ChooseFirstScreen, which branches on reloadGame.
    reloadGame = isReload = platform::services().preferences().GetInt("Reload") != 0;
    if (!runTime->oftueGameCompleted)
        if (auto* dev = DevSettings::instance()) dev->GameLostTime = 300.0;
    ChooseFirstScreen();
    ReadTurnStart();
    if (QFile file(engine::DataFile(shopData->toStdString())); file.open(QIODevice::ReadOnly))
        InitBundles(QString::fromUtf8(file.readAll()));
}

// The order of the tests decides. With neither completion flag set the player goes to Login, even
// if a reload was asked for; otherwise a reload shows Black. Then isFTUECompleted alone leads to
// the onboarding match. The rest reach the map, except a player with both flags and no profile,
// who gets ProfileEdit.
void UserInterface::ChooseFirstScreen() {
    const bool ftue = playerSaveData().isFTUECompleted;
    const bool oftue = runTime->oftueGameCompleted;
    if (!ftue && !oftue) {
        SwitchScreen(ScreenNames::Login);
        StartFreshPlayer();
    } else if (reloadGame) {
        if (startFall) startFall.SetActive(false);
        SwitchScreen(ScreenNames::Black);
    } else if (ftue && !oftue) {
        // The match is set up before the switch, so the Loading screen is asked for with its data
        // in place.
        if (MatchLink::Get().setupOnboardingMatch) MatchLink::Get().setupOnboardingMatch();
        SwitchScreen(ScreenNames::Loading, true);
    } else {
        if (auto* audio = AudioController::con()) audio->RefreshMusic(false);
        const bool profile = runTime->isProfileCreated;
        SwitchScreen(ftue && !profile ? ScreenNames::ProfileEdit : ScreenNames::LevelSelectionScreen);
    }
}

void UserInterface::StartFreshPlayer() {
    isRewind = false;
    isReload = false;
    PlayerSaveData model = playerSaveData();
    model.dailyMissionData = {};
    model.dailyMissionData.todayInitalWins = 0;
    model.dailyMissionData.todayInitalPowers = 0;
    model.dailyMissionData.todayInitalCaptures = 0;
    SetPlayerSaveData(model);
}

void UserInterface::ReadTurnStart() {
    // A player who never started a match has no turn time: the default stays and the start goes on.
    const QDateTime parsed = QDateTime::fromString(runTime->turnTime, Qt::ISODateWithMs);
    if (!parsed.isValid()) return;
    ShowTurnStart(parsed);
}

void UserInterface::ShowTurnStart(const QDateTime& start) {
    // Recorded before the label is tested, so the time is kept even in a scene without that label.
    turnStartTime = start;
    if (!lastTimeSave) return;
    const auto* login = LoginManager::instance();
    lastTimeSave.SetText(start.toString("H/m/s") + (login ? login->GetTimeSuffix() : QString()));
    const auto* dev = DevSettings::instance();
    lastTimeSave.SetActive(dev && dev->GameHUD_TESTCANVAS);
}

// The result is a copy: a change to it reaches the save when the copy is handed to
// SetPlayerSaveData.
PlayerSaveData UserInterface::playerSaveData() const {
    return store->ReadPlayer();
}

bool UserInterface::SetPlayerSaveData(const PlayerSaveData& model) {
    const bool stored = store->WritePlayer(model);
    // Refreshed whether or not the write succeeded, so runTime follows what the store now reports;
    // the caller learns of a failure from the result.
    RefreshRunTime();
    return stored;
}

void UserInterface::RefreshRunTime() {
    runTime = store->Current();
    GraphicsQuality::ShareCurrent();
}

// ---- Navigation ----

void UserInterface::SwitchScreen(ScreenNames screen, const QVariant& screenParams) {
    // The menus' home is this game's map, unless a screen of that name is registered.
    if (screen == ScreenNames::Home && !screenData.HasScreen(screen))
        screen = ScreenNames::LevelSelectionScreen;
    // Tested before anything is touched, so asking for an unregistered screen leaves the clock,
    // the shield and the transition flag as they were.
    if (!screenData.HasScreen(screen)) return;
    // Stays set until OnScreenShown clears it.
    isInTransition = true;
    if (screen == ScreenNames::GameOver) engine::clock().SetTimeScale(0);
    FadeBottomBGImage(screen);
    // The chest lets the menus show through; their petals fall behind it, never over its counts.
    if (startFall) startFall.Set("behindScreens", screen == ScreenNames::Reward);
    if (homePanel) {
        if (ShowsHomePanel(screen))
            engine::Delay(0.3f,
                          [panel = homePanel] {
                              if (panel) panel.SetActive(true);
                          },
                          {.owner = watch()});
        else
            homePanel.SetActive(false);
    }
    if (screen == ScreenNames::Login || screen == ScreenNames::LevelSelectionScreen ||
        screen == ScreenNames::JigSawLevelSelectionScreen) {
        if (MatchLink::Get().resetResult) MatchLink::Get().resetResult();
        if (screen == ScreenNames::Login)
            PlayStartFall();
        else
            engine::Delay(1.5f, [this] { PlayStartFall(); }, {.owner = watch()});
    }
    // The shield goes up before the screen is asked for and comes down in the callback, so no tap
    // lands on the old screen if the new one takes time to make.
    EnableDisableTouchInput(false, true);
    screenData.GetScreen(screen, screenParams, screenParent.node(),
                         [this](BaseScreen*) { EnableDisableTouchInput(true, true); });
    // Runs once the screen has been asked for, which need not mean that it is already shown.
    if (OnScreenSwitched) OnScreenSwitched(screen);
}

void UserInterface::PlayStartFall() {
    if (!startFall) return;
    startFall.SetActive(true);
    startFall.Play();
    // Without this, a fall restarted before its time was up would be cut short by the stop left
    // over from the first start.
    engine::KillTweens("StartFall");
    engine::Delay(startFallTime,
                  [fall = startFall] {
                      if (fall) fall.Stop();
                  },
                  {.owner = watch()})
        .Id("StartFall");
}

void UserInterface::ShowPopup(ScreenNames popupName, const QVariant& screenParams,
                              bool destroyPreviousPopup) {
    if (!screenData.HasPopup(popupName)) return;
    EnableDisableTouchInput(false, true);
    blackPopupBlocker.SetActive(true);
    // Taken before the new popup is asked for, so the list holds the popups to replace and not the
    // new one.
    const std::vector<BaseScreen*> open = OpenPopups();
    if (!open.empty() && destroyPreviousPopup) {
        engine::Sequence fade(watch());
        for (BaseScreen* popup : open) fade.Insert(0, engine::Widget(popup->node()).TweenAlpha(0, 0.2f));
        // Nodes are kept instead of popup pointers, because a popup may be destroyed during the
        // 0.2 s fade; its node is tested before use and skipped if gone.
        std::vector<engine::Node> nodes;
        nodes.reserve(open.size());
        for (BaseScreen* popup : open) nodes.push_back(popup->node());
        // Real time lets the fade finish at time scale 0. The old popups are then destroyed with
        // presistBlocker true, since the new one still needs the blocker behind it.
        fade.RealTime().OnComplete([this, nodes] {
            for (const engine::Node& node : nodes)
                if (auto* popup = node ? node.Get<BaseScreen>() : nullptr)
                    DestryPopup(popup, false, true, false);
        });
    } else if (open.empty()) {
        // The pace to go back to is the match's own, not the pause of a popup already open.
        const bool matchRunning = CurrentMatch().has_value();
        prePopupTimeScale = matchRunning ? engine::clock().TimeScale() : 1;
    }
    // Once the popup is there, the shield comes down but swipes stay forbidden, so a drag over the
    // popup does not page the screen behind it.
    screenData.ShowPopup(popupName, screenParams, popupParent.node(),
                         [this](BaseScreen*) { EnableDisableTouchInput(true, false); });
}

void UserInterface::DestryPopup(BaseScreen* popup, bool slideOut, bool presistBlocker, bool playSFX) {
    if (!popup) return;
    // Name and count are read now because the callback below may run when the popup no longer
    // exists.
    const ScreenNames name = popup->screenName();
    // The shield stands while a popup closes, except for OfferZoneInfo, which leaves touch and
    // swipes on.
    EnableDisableTouchInput(name == ScreenNames::OfferZoneInfo, true);
    const size_t openCount = OpenPopups().size();
    screenData.DestroyPopup(
        popup,
        [this, name, openCount, presistBlocker] {
            // With presistBlocker the blocker and the touch state are left alone, for the popup
            // that takes over.
            if (!presistBlocker) {
                blackPopupBlocker.SetActive(false);
                EnableDisableTouchInput(true, true);
            }
            if (name == ScreenNames::BoosterBuyPopup) BuyPopupOpen = false;
            // The count includes the popup being closed, so 1 means it was the last one and the
            // earlier pace returns. With two open the count is 2 and the clock is left alone for
            // the one that remains. MidGameAdpopup does not restore the pace here.
            if (openCount == 1 && name != ScreenNames::MidGameAdpopup)
                engine::clock().SetTimeScale(prePopupTimeScale);
        },
        slideOut, playSFX);
}

PopupsAhead::Menus UserInterface::MenusForPopupsAhead() const {
    // A scene beside the menus' own, a level: a match is starting, running or ending.
    const engine::Node menus = node().top();
    if (std::ranges::any_of(engine::LoadedScenes(),
                            [&](const engine::Scene& s) { return s.root() != menus; }))
        return PopupsAhead::Menus::Away;
    const BaseScreen* shown = screenData.currentScreen();
    const bool onMap = shown && shown->screenName() == ScreenNames::LevelSelectionScreen;
    // Idle needs three things at once: the map is the current screen, no other screen is being
    // made and no popup is open. Anything else counts as Busy.
    return onMap && !screenData.MakingScreen() && OpenPopups().empty() ? PopupsAhead::Menus::Idle
                                                                       : PopupsAhead::Menus::Busy;
}

// Finding the screen also stores it in currentScreen, while a miss leaves that field unchanged.
// IsScreenShown makes the same search without this side effect.
BaseScreen* UserInterface::GetCurrentScreen(ScreenNames screen) {
    for (BaseScreen* shown : ShownScreens())
        if (shown->screenName() == screen) return currentScreen = shown;
    return nullptr;
}

std::vector<BaseScreen*> UserInterface::ShownScreens() const {
    return ScreensUnder(screenParent);
}

std::vector<BaseScreen*> UserInterface::OpenPopups() const {
    return ScreensUnder(popupParent);
}

bool UserInterface::IsScreenShown(ScreenNames screen) const {
    for (BaseScreen* shown : ShownScreens())
        if (shown->screenName() == screen) return true;
    return false;
}

void UserInterface::OnScreenShown() {
    isInTransition = false;
}

void UserInterface::EnableDisableTouchInput(bool isEnable, bool enableSwipe) {
    // The gate is one shield over the whole canvas: while it stands, no tap reaches a screen or popup.
    touchShield.SetActive(!isEnable);
    // Swipes need both arguments true: (true, false) lifts the shield and still forbids them.
    // SwipeManagerUI reads this flag before it handles a finger event.
    swipeAllowed = enableSwipe ? isEnable : false;
    // The flag is cleared before SwitchScreen, because that method calls this one again; left set,
    // the two would call each other without end.
    if (hasAutoLoggedIn) {
        hasAutoLoggedIn = false;
        SwitchScreen(ScreenNames::LevelSelectionScreen);
    }
}

void UserInterface::ResetChooseOppParams() {
    // Both lists are emptied first, so a repeated call does not add a second set of warriors. Each
    // warrior starts with no enemies seen and a cancel count of 2. The two lists end in a
    // different order, so entries must be matched by warrior and not by index.
    appearedEnemies.clear();
    cancelCount.clear();
    using W = WarriorType;
    for (W w : {W::Green, W::Red, W::Yellow, W::Bue, W::Purple, W::Orange, W::White, W::Black})
        appearedEnemies.emplace_back(w, std::vector<WarriorType>{});
    for (W w : {W::Green, W::Red, W::Yellow, W::Bue, W::Purple, W::Orange, W::Black, W::White})
        cancelCount.emplace_back(w, 2);
}

// ---- Backgrounds ----

void UserInterface::SetCommonBG(bool isEnable) {
    if (!backGroundImage) return;
    engine::To(shell::GroupAlpha(watch(), backGroundImage), isEnable ? 1.0f : 0.0f, 0.25f)
        .OnComplete([bg = backGroundImage, isEnable] {
            if (bg) bg.SetActive(isEnable);
        });
}

void UserInterface::SetBottomBGImage() {
    if (!bottomBG) return;
    bottomBG.SetActive(true);
    // One picture per arena, in the order of the battlefields; the chosen arena comes from the match set-up.
    const int arena = int(UserData::battlefieldSelected);
    const QStringList& pictures = arenaBottomPictures;
    // An arena beyond the end of the list gets an empty source instead of an out-of-range read.
    bottomBG.SetSource(arena < pictures.size() ? pictures[arena] : QString());
}

void UserInterface::FadeBottomBGImage(ScreenNames screenName) {
    if (!bottomBG) return;
    const bool show = screenName == ScreenNames::ChooseWarrior || screenName == ScreenNames::Loading ||
                      screenName == ScreenNames::LevelRoadScreen;
    // The picture is chosen before the fade in. On the way out it is left as it is, so the old
    // picture remains while its alpha falls.
    if (show) SetBottomBGImage();
    bottomBG.TweenAlpha(show ? 1 : 0, 0.25f);
}

void UserInterface::FadeinOutForgeground(float endVal, float duration) {
    if (!foreGround_overlay) return;
    // Later siblings draw over earlier ones, so the overlay has to be last to cover the others.
    foreGround_overlay.SetAsLastSibling();
    foreGround_overlay.TweenAlpha(endVal, duration);
}
void UserInterface::Update() {
    // Screens are updated first, so the menu state worked out for popupsAhead on the next line
    // reflects this frame.
    screenData.Update();
    screenData.popupsAhead.Update(popupParent.node(), MenusForPopupsAhead());
    // F2 flips the developer flag that a crash reporter would read.
    if (DevSettings* dev = DevSettings::instance(); dev && engine::KeyPressed(Qt::Key_F2))
        dev->AddLogsToReporter = !dev->AddLogsToReporter;
}

void UserInterface::SetCanvasRenderMode(CanvasRenderMode mode) {
    // The hub's scene is one of the canvas's children; the later ones draw over the earlier ones.
    engine::Node top = node().top();
    if (mode == CanvasRenderMode::ScreenSpaceOverlay)
        top.SetAsLastSibling();
    else
        top.SetAsFirstSibling();
}

// The match's view is the arena of whichever level scene is loaded.
void UserInterface::ChangedCameraMode(bool orthoMode) {
    // Scenes without an arena are passed over, as are arenas that lack the property. The validity
    // test matters because setProperty on a Qt object would otherwise add a new dynamic property
    // of that name.
    for (const engine::Scene& scene : engine::LoadedScenes())
        if (engine::Node arena = scene.root().Find("arena"))
            if (arena.get()->property("orthographic").isValid())
                arena.get()->setProperty("orthographic", orthoMode);
}

ENGINE_BEHAVIOUR(UserInterface);
