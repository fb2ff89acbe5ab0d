// The hub's small services: toasts, sharing a screenshot, the frame-rate display, the shop bundle table,
// start-up and arena analytics, badge counts, advertising cues and the application's focus and pause.
#include <QDir>
#include <QFile>

#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/running_match.h"
#include "engine/core/clock.h"
#include "engine/data/log.h"
#include "engine/time/delay.h"
#include "engine/time/routine.h"
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/model/cloud_paths.h"
#include "shell/model/save_store.h"
#include "shell/screen_shot.h"
#include "shell/user_interface.h"

namespace {

// With no engagement manager the event is dropped, not queued.
void Log(const QString& event) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

// Every share of the game (home, results, profile, settings) goes through the hub with this one text.
constexpr const char* kShareText =
    "I am playing Tolvane, a game where Mahabharat warriors play on a Cross Ludo battlefield with Power "
    "Cards\n\nGet it on Android: ";

}  // namespace

void UserInterface::_ShowAndroidToastMessage(const QString& message) {
    platform::services().toast().Show(message);
}

// A fixed name in the cache folder, so every share uses the same path instead of adding a new
// file.
QString UserInterface::SharedPicturePath() {
    return QDir(platform::services().cacheFolder()).filePath("shared img.png");
}

engine::Routine UserInterface::TakeScreenshotAndShare() {
    // The frame is drawn whole before it is read.
    co_await engine::NextFrame();
    const QString path = SharedPicturePath();
    // If the picture cannot be saved the routine ends here, and nothing is shared.
    if (!shell::SaveScreenShot(path)) co_return;
    platform::services().sharing().Share(
        {.picture = path, .text = kShareText, .link = platform::services().settings().links.store});
}

// Works on a copy of the save, so the last call is what keeps the choice; without it only the
// display would change.
void UserInterface::ToggleFpsMeter() {
    PlayerSaveData model = playerSaveData();
    model.isFpsDisplayed = !model.isFpsDisplayed;
    shell::ShowFrameRate(model.isFpsDisplayed);
    SetPlayerSaveData(model);
}

// The first row fills the headers; in later rows the first field is the key and the rest are its
// values. From "id,price,gold" and "b1,5,100" come three headers and one bundle, b1, with 5 and
// 100, so value 0 belongs to header 1. Every comma splits, quoted or not. An empty table leaves
// both lists empty.
void UserInterface::InitBundles(const QString& table) {
    bundleHeaders.clear();
    bundleValues.clear();
    QStringList lines = table.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the table's final line end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList fields = lines[i].remove('\r').split(',');
        if (i == 0) {
            for (const QString& field : fields) bundleHeaders.push_back(field);
            continue;
        }
        // A split yields at least one field, so there is always one to take. A blank row in the
        // middle becomes a bundle with an empty key, and a second blank row counts as a repeat.
        const QString key = fields.takeFirst();
        for (const auto& [known, values] : bundleValues) {
            // A repeated key ends the parse; the bundles before it stay.
            if (known == key) {
                DebugLogger::LogError(fmt::format("shop bundle {} is listed twice", key.toStdString()));
                return;
            }
        }
        bundleValues.emplace_back(key, std::vector<QString>(fields.begin(), fields.end()));
    }
}

// Logs the general event and exactly one time band, on the first run only. The limits are
// exclusive: 12 s gives Under15Sec, and so does 10 s exactly.
void UserInterface::StartUpTimeEvent() {
    platform::Preferences& prefs = platform::services().preferences();
    if (prefs.HasKey("SplashEnded")) return;
    Log("splash_screen_ended_First");
    auto elapsed = [] { return engine::clock().RealTime(); };
    if (elapsed() < 10)
        Log("splash_screen_ended_First_Under10Sec");
    else if (elapsed() < 15)
        Log("splash_screen_ended_First_Under15Sec");
    else if (elapsed() < 20)
        Log("splash_screen_ended_First_Under20Sec");
    else
        Log("splash_screen_ended_First_Over20Sec");
    // Set whichever band was logged; without it every later start would be reported as a first
    // one.
    prefs.SetInt("SplashEnded", 1);
}

// Layout and mode must both match, as Sprint and Circuit each stand for two arenas: Sprint is
// Dwarka with two players and Dakkhan with three. No pair is listed twice, so a call logs one
// event at most, and none for an unlisted pair.
void UserInterface::CheckFBEvents(LayoutType layoutType, LevelMode levelMode) {
    struct Unlock {
        LayoutType layout;
        LevelMode mode;
        const char* event;
    };
    static constexpr Unlock kUnlocks[] = {
        {LayoutType::Collision2P, LevelMode::TwoPlayer, "ArenaUnlockedHimalaya"},
        {LayoutType::YLayout, LevelMode::ThreePlayer, "ArenaUnlockedZiruri"},
        {LayoutType::Sprint, LevelMode::TwoPlayer, "ArenaUnlockedDwarka"},
        {LayoutType::Circuit, LevelMode::TwoPlayer, "ArenaUnlockedThar"},
        {LayoutType::Sprint, LevelMode::ThreePlayer, "ArenaUnlockedDakkhan"},
        {LayoutType::Circuit, LevelMode::ThreePlayer, "ArenaUnlockedKurukshetra"},
    };
    for (const Unlock& unlock : kUnlocks)
        if (unlock.layout == layoutType && unlock.mode == levelMode) Log(unlock.event);
}

int UserInterface::GetWarriorLevel(WarriorType warriorType) const {
    int wins = 0;
    for (const auto& warrior : store->ReadPlayer()._warriorSelected) {
        if (warrior.warriorType == warriorType) {
            wins = warrior.gamesWon;
            break;
        }
    }
    // Tested from the highest level down, which relies on the thresholds rising with the level. If
    // they were 5, 10 and 20, then 12 wins would fail the first test, pass the second and give 2.
    // A warrior without a record counts as 0 wins.
    if (wins >= winsForLevel3) return 3;
    if (wins >= winsForLevel2) return 2;
    if (wins >= winsForLevel1) return 1;
    return 0;
}

void UserInterface::ShowLabelBriefly(const engine::Label& label, const QString& text) {
    if (!label) return;
    label.SetText(text);
    label.SetActive(true);
    engine::Delay(3,
                  [label] {
                      // Checked again because the label may have gone during the three seconds.
                      if (label) label.SetActive(false);
                  },
                  {.owner = watch()});
}

void UserInterface::ShowFirstAdDialogue(bool isPassed) {
    ShowLabelBriefly(firstAddLoaded,
                     isPassed ? "InterAd_1: Loaded Sucessfully" : "InterAd_1: Failed To Load");
}

void UserInterface::ShowSecondAdDialogue(bool isPassed) {
    ShowLabelBriefly(secondAddLoaded,
                     isPassed ? "InterAd_2: Loaded Sucessfully" : "InterAd_2: Failed To Load");
}

// "Used" wins over the other states, and `loaded` is not even called then. An empty `loaded` reads
// as "Failed".
void UserInterface::ShowRewardStatus(const engine::Label& label, const QString& unit, bool isUsed,
                                     const std::function<bool()>& loaded) {
    if (!label) return;
    const auto* dev = DevSettings::instance();
    if (!dev || !dev->showRewardAdStatus) {
        // Hidden rather than just skipped, so a label left visible does not stay on screen once
        // the setting is off.
        label.SetActive(false);
        return;
    }
    label.SetActive(true);
    label.SetText(unit + (isUsed ? ": Used" : loaded && loaded() ? ": Loaded" : ": Failed"));
}

// The passed result is ignored; the text comes from asking `rewardAd1Loaded` at this moment.
void UserInterface::ShowRewardAd1Status(bool /*isPassed*/, bool isUsed) {
    ShowRewardStatus(firstRewardAdLoaded, "RewardAd_1", isUsed, rewardAd1Loaded);
}

void UserInterface::ShowRewardAd2Status(bool /*isPassed*/, bool isUsed) {
    ShowRewardStatus(secondRewardAdLoaded, "RewardAd_2", isUsed, rewardAd2Loaded);
}

// A save made offline, or without a valid games account, is dropped with no message and no retry,
// and the caller is not told.
void UserInterface::SaveDataOnServer(const QString& json, const PlayerSaveData& playerData) {
    platform::Services& services = platform::services();
    // A user id comes from outside: it names a node only when it is safe.
    if (!services.reachability().IsReachable() || !playerData.isGooglePlayAuthValid ||
        !IsSafeUserId(playerData.userId))
        return;
    services.cloud().Write("users/" + playerData.userId, json);
}

// Never over a match or the loading screen. The shower is a hook that may be empty, in which case
// nothing happens.
void UserInterface::ShowAppOpenAds() {
    if (CurrentMatch() || IsScreenShown(ScreenNames::Loading)) return;
    if (appOpenAdShower) appOpenAdShower();
}

void UserInterface::OnApplicationQuit() {
    countdowns().StoreDailyReset();
}

void UserInterface::LoadAds() {
    if (adLoader) adLoader();
}

// One kind of progress is enough: 4 wins, 3 jigsaws or 5 story puzzles. Without DevSettings the
// game counts as not premium. ShowAppOpenAds then adds its own checks for a match and the loading
// screen. `runTime` is read even when focus is lost, so it must be set before the first focus
// change.
void UserInterface::OnApplicationFocus(bool focus) {
    if (IsScreenShown(ScreenNames::MidGameAdpopup)) return;
    const PlayerSaveData& m = *runTime;
    const bool qualifies =
        m.totalWins > 3 || m.totalJigsawSolved > 2 || m.storyPuzzlesProgress.completedPuzzles > 4;
    const auto* dev = DevSettings::instance();
    const bool premium = dev && dev->premiumVersion;
    if (focus && qualifies && !premium && canShowAppOpenAds) ShowAppOpenAds();
}

// Going to the background, the day's count is stored: the game may not come back. Back in the game with a
// network, the server date may have moved on while the game slept.
void UserInterface::OnApplicationPause(bool paused) {
    // Stored before the return below, which also ends the call on a pause.
    if (paused) countdowns().StoreDailyReset();
    if (paused || !platform::services().reachability().IsReachable()) return;
    // The routine asks for the date, waits two seconds of game time, and only then hands a fetched
    // time to the countdowns.
    StartRoutine(TryGetDateFromServer());
}
