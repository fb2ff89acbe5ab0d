#pragma once
// The hub of the main scene: the one long-lived object through which every screen and popup opens and
// closes. It chooses the first screen, holds the in-memory player model (`runTimeData`) and the small pieces
// of state that screens, the match and the live features share. Reached as UserInterface::instance().
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/runtime/controls.h"
#include "engine/time/routine.h"
#include "shell/model/countdown.h"
#include "shell/model/player_save_data.h"
#include "shell/screen_holder.h"

enum class TimedReward;

class BaseScreen;
class CoinQueue;
struct PlayerRulesContext;
class SaveStore;

class UserInterface : public SingletonBaseClass<UserInterface> {
public:
    UserInterface();
    ~UserInterface() override;

    // Navigation.
    void SwitchScreen(ScreenNames screen, const QVariant& screenParams = {});
    void ShowPopup(ScreenNames popupName, const QVariant& screenParams = {},
                   bool destroyPreviousPopup = false);
    void DestryPopup(BaseScreen* popup, bool slideOut, bool presistBlocker, bool playSFX);
    // The first screen of that name under the screen parent; it also becomes `currentScreen`.
    BaseScreen* GetCurrentScreen(ScreenNames screen);
    void EnableDisableTouchInput(bool isEnable, bool enableSwipe);
    // The screens and popups alive now, in child order.
    std::vector<BaseScreen*> ShownScreens() const;
    std::vector<BaseScreen*> OpenPopups() const;
    bool IsScreenShown(ScreenNames screen) const;
    // Called by a screen when it is shown: the switch is over.
    void OnScreenShown();
    // The Back key: a tap on the top popup's back control, else the current screen's, where a tap could
    // reach it.
    void OnBackKey();

    // Backgrounds.
    void SetCommonBG(bool isEnable);
    // The menus' falling petals, shown and let go for a few seconds.
    void PlayStartFall();
    void SetBottomBGImage();
    void FadeBottomBGImage(ScreenNames screenName);
    void FadeinOutForgeground(float endVal, float duration);
    // Over a level scene the hub's canvas draws on top of the match (overlay); in the menus it draws in
    // its place behind later scenes, through the menu camera (camera).
    enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    void SetCanvasRenderMode(CanvasRenderMode mode);
    // Draws the match through a flat (orthographic) lens when true, else through its perspective one.
    void ChangedCameraMode(bool orthoMode);

    void ResetChooseOppParams();

    // The player model: a read is a new copy of what is stored; a write stores it, mirrors it to the cloud
    // when it can and refreshes `runTimeData`. False when the store failed.
    PlayerSaveData playerSaveData() const;
    bool SetPlayerSaveData(const PlayerSaveData& model);
    // The model as last stored; a holder keeps its object whole across later writes.
    std::shared_ptr<const PlayerSaveData> runTimeData() const { return runTime; }
    SaveStore& saves() { return *store; }
    // Experience credited to the rewards store, with its offline queue; one synchronisation at a time.
    CoinQueue& coins() { return *coinQueue; }
    // Hooks the player model's rules to the game's services through the live hub: experience credited to the
    // rewards store and reported to the leaderboard, level-ups and arena unlocks logged; winning warriors
    // go to rest only while the build's warrior sleep flag is on.
    static void LinkPlayerRules(PlayerRulesContext& context);

    // Hub services.
    void _ShowAndroidToastMessage(const QString& message);
    engine::Routine TakeScreenshotAndShare();
    void ToggleFpsMeter();
    void InitBundles(const QString& table);
    void StartUpTimeEvent();
    void CheckFBEvents(LayoutType layoutType, LevelMode levelMode);
    int GetWarriorLevel(WarriorType warriorType) const;
    void ShowFirstAdDialogue(bool isPassed);
    void ShowSecondAdDialogue(bool isPassed);
    // Rewarded-advertisement status labels, shown only with the developer flag `showRewardAdStatus`.
    void ShowRewardAd1Status(bool isPassed, bool isUsed);
    void ShowRewardAd2Status(bool isPassed, bool isUsed);
    void ShowAppOpenAds();
    // Starts loading the app-open and interstitial advertisements (the arena map's start, a resumed match).
    void LoadAds();
    // Writes a raw save document as the player's whole cloud node, online and for a games-account player
    // only.
    void SaveDataOnServer(const QString& json, const PlayerSaveData& playerData);
    // The file the shared screenshot is written to.
    static QString SharedPicturePath();

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Navigation state.
    ScreenHolder screenData;
    std::function<void(ScreenNames)> OnScreenSwitched;
    BaseScreen* currentScreen = nullptr;
    ScreenNames previousScreen = ScreenNames::None;
    engine::Node currentPopUp;
    bool isInTransition = false;
    bool swipeAllowed = true;
    float prePopupTimeScale = 0;

    // Player data and dates.
    std::shared_ptr<const PlayerSaveData> preSavedPlayerData;
    QDateTime turnStartTime;
    // The start of the match in progress, kept for the interrupted-match rule; the developer's status line
    // shows it as hours/minutes/seconds with the clock it came from (UTC or local).
    void ShowTurnStart(const QDateTime& start);
    bool dateFetched = false;
    bool overrideDailyReset = false;
    float dailyMissionResetOverrideTime = 2;
    bool isGameStarted = false;
    bool hasAutoLoggedIn = false;

    // Match bookkeeping.
    bool isTestRun = false, isCancelled = false;
    std::vector<int> selectedWarrior{-1, -1};
    WarriorType chosenWarrior = WarriorType::NA;
    std::vector<std::pair<WarriorType, std::vector<WarriorType>>> appearedEnemies;
    std::vector<std::pair<WarriorType, int>> cancelCount;
    int rewindTurns = 5;
    bool isRewind = false, reloadGame = false, isReload = false;
    int tempWinStreak = 0;

    // Shop and live-feature state.
    RewardName rewardToBuy = RewardName(0);
    bool BuyPopupOpen = false;
    bool warriorBuyPopupOpen = false;
    WarriorType chooseWarriorSelection = WarriorType::Red;
    std::vector<QString> bundleHeaders;
    std::vector<std::pair<QString, std::vector<QString>>> bundleValues;
    std::vector<QString> shopProducts;
    bool shopInitializeFailed = false, canAttemptReIntialize = true;
    bool gameoverRewardAdStarted = false, gameoverRewardAdSuccess = false, rewardDoubled = false;
    bool showPiggyRewardAd = false, piggyRewardAdSuccess = false;
    bool showRouletteRewardAd = false, rouletteRewardAdSuccess = false;
    bool canShowAppOpenAds = true;
    // Shows an app-open advertisement; set by the advertising manager when it wakes.
    std::function<void()> appOpenAdShower;
    // Starts the advertising manager's app-open and interstitial loaders; set by the manager.
    std::function<void()> adLoader;
    // Whether the first and second rewarded units are loaded; set by the advertising manager.
    std::function<bool()> rewardAd1Loaded, rewardAd2Loaded;
    int menuVisitCount = 0;
    // The rewards store's application key and the currency experience is credited in (settings).
    QString playSuperAppKey, playSuperXPID;
    std::vector<QString> achievementOrderList;
    // The daily reset, the server's time of day, the per-second counters and the start flags of the
    // countdowns: one clock for every screen and popup that shows one.
    CountdownClock& countdowns() { return *countdownClock; }
    // Stores the server's time stamp for the signed-in player and reads it back into the server date.
    void SetDate();
    // Refreshes the server date, waits 2 s and takes over the time of day that arrived.
    engine::Routine TryGetDateFromServer();
    // The fall-back of a screen waiting for the date: `overrideDailyReset` after 2 s, one wait at a time.
    void ResetOverride();
    // The daily-reset countdown, started by the arena map each time it starts: one tick a second while the
    // map is shown, which counts down, shows the time on the home screen's `timeText` and ends the day.
    void StartDailyResetTime();
    void DisplayDailyResetTime();
    // The home screen's `timeText` on that map.
    engine::Label DailyResetText(BaseScreen& map);
    // The end of a live period: every popup closes and, unless a switch is under way, the countdown `name`
    // is cancelled and the map is rebuilt (true then).
    bool EndLivePeriod(BaseScreen* map, const char* name);
    // The countdowns of the live features, each started only while its flag is set (the arena map starts
    // all four; a challenge screen or a claim its own). A tick stops the countdown when neither the map nor
    // its screen is shown, ends a challenge whose time is up, and at the end of a piggy or wheel period
    // closes every popup and rebuilds the map.
    void StartFeatureCountdowns();
    void StartStreakChallengeTime();
    void StartRudidChallengeTime();
    void StartPiggyTime();
    void StartRouletteTime();
    void DisplayStreakChallengeTime();
    void DisplayRudidChallengeTime();
    void DisplayPiggyTime();
    void DisplayRouletteTime();
    void StopStreakChallengeTime();
    void StopRudidChallengeTime();
    void StopPiggyTime();
    void StopRouletteTime();
    int winsForLevel1 = 0, winsForLevel2 = 0, winsForLevel3 = 0;

    // The home tab bar, drawn over the screens that show it.
    const engine::Widget& HomePanel() const { return homePanel; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Reads the player model afresh and hands the graphics level in it to the templates.
    void RefreshRunTime();
    void ChooseFirstScreen();
    void StartFreshPlayer();
    void ReadTurnStart();
    void ShowLabelBriefly(const engine::Label& label, const QString& text);
    void ShowRewardStatus(const engine::Label& label, const QString& unit, bool isUsed,
                          const std::function<bool()>& loaded);
    void InstallLinks();
    void ListenForBackKey();
    // Whether the popups kept made ahead may be made now, kept, or must go.
    PopupsAhead::Menus MenusForPopupsAhead() const;

    // The scene's parts.
    engine::Widget screenParent{this, "screenParent"};
    engine::Widget popupParent{this, "popupParent"};
    engine::Widget blackPopupBlocker{this, "blackPopupBlocker"};
    engine::Widget touchShield{this, "touchShield"};
    engine::Widget homePanel{this, "homePanel", engine::optional};
    engine::Group backGroundImage{this, "backGroundImage", engine::optional};
    engine::Picture bottomBG{this, "bottomBG", engine::optional};
    engine::Widget foreGround_overlay{this, "foreGround_overlay", engine::optional};
    engine::Particles startFall{this, "startFall", engine::optional};
    engine::Tuned<float> startFallTime{this, "startFallTime", 3};
    engine::Label lastTimeSave{this, "lastTimeSave", engine::optional};
    engine::Label firstAddLoaded{this, "firstAddLoaded", engine::optional};
    engine::Label secondAddLoaded{this, "secondAddLoaded", engine::optional};
    engine::Label firstRewardAdLoaded{this, "firstRewardAdLoaded", engine::optional};
    engine::Label secondRewardAdLoaded{this, "secondRewardAdLoaded", engine::optional};
    engine::Tuned<QString> shopData{this, "shopData", "shop_bundles.csv"};
    engine::Tuned<QString> achievementOrder{this, "achievementOrder", "liveops/achievement_order.txt"};
    engine::Tuned<QStringList> arenaBottomPictures{this, "arenaBottomPictures", {}};

    // The save document's manager owns the store when the scene holds one; a bare hub keeps its own.
    std::unique_ptr<SaveStore> ownStore;
    SaveStore* store = nullptr;
    std::unique_ptr<CoinQueue> coinQueue;
    std::shared_ptr<const PlayerSaveData> runTime;
    std::unique_ptr<CountdownClock> countdownClock;
    engine::Label dailyResetText;
    engine::Watch dailyResetTextOf;  // the map it is on
    engine::RoutineHandle resetOverrideWait;
    // Set when the wait clock has ended the period of a running piggy or wheel countdown.
    bool piggyPeriodOver = false, roulettePeriodOver = false;

    BaseScreen* Shown(ScreenNames name, bool popup = false) const;
    // True when the challenge's screens are gone and its countdown must stop.
    bool TickChallenge(ScreenNames screen);
    void ListenForTimedRewards();
    void OnTimedRewardReady(TimedReward reward);
    bool TimedPeriodOver(TimedReward reward, bool& endedByClock);
    void EndTimedPeriod(bool& flag, const char* name);
};
