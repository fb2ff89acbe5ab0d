// The hub's daily-reset countdown: once a second while the arena map is shown it counts the seconds left
// until the server's midnight, shows them on the home screen, and at the end of the day closes every popup
// and rebuilds the map, whose start performs the daily reset.
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/model/data_manager.h"
#include "shell/user_interface.h"

namespace {

constexpr const char* dailyResetName = "DisplayDailyResetTime";

// A games account, or a guest who has signed in.
bool SignedIn(const PlayerSaveData& model) {
    auto* data = DataManager::instance();
    return (data && data->_saveData().isGooglePlayAuthValid) || model.isGuestLoggedin;
}

}  // namespace

void UserInterface::StartDailyResetTime() {
    // A re-entered map starts it again; the earlier call is cancelled, so the day never runs double.
    countdowns().Start(dailyResetName, [this] { DisplayDailyResetTime(); });
}

void UserInterface::DisplayDailyResetTime() {
    BaseScreen* map = nullptr;
    for (BaseScreen* shown : ShownScreens())
        if (shown->screenName() == ScreenNames::LevelSelectionScreen) map = shown;
    const int left = countdowns().StepDailyReset();
    if (!map) return countdowns().Cancel(dailyResetName);
    const engine::Label timeText = DailyResetText(*map);
    const bool signedIn = SignedIn(*runTimeData());
    QString text;
    if (!platform::services().reachability().IsReachable()) {
        text = QStringLiteral("No net!");
    } else if (left > 0) {
        text = signedIn ? FormatCountdown(left) : QStringLiteral("Ready");
    } else {
        // A new day begins: its length stands until the next server date corrects it, so that the
        // rebuilt map does not end the same day again, second after second.
        if (EndLivePeriod(map, dailyResetName)) countdowns().setDailyResetTime(CountdownClock::DayLength);
        text = signedIn ? QStringLiteral("Finished") : QStringLiteral("Ready");
    }
    if (timeText) timeText.SetText(text);
}

// Looked up once for each map: a search of its whole tree every second would cost a frame milliseconds.
engine::Label UserInterface::DailyResetText(BaseScreen& map) {
    if (!dailyResetText || dailyResetTextOf != map.watch()) {
        dailyResetText = engine::Label(map.node().Find("timeText"));
        dailyResetTextOf = map.watch();
    }
    return dailyResetText;
}

bool UserInterface::EndLivePeriod(BaseScreen* map, const char* name) {
    for (BaseScreen* popup : OpenPopups()) {
        blackPopupBlocker.SetActive(false);
        screenData.DestroyScreen(popup);
    }
    if (isInTransition) return false;
    // The map takes no more taps; the switch shields the home panel and everything else until it is over.
    if (map)
        for (const engine::Group& group : map->screenCanvasGroup()) group.SetBlocksTouches(false);
    countdowns().Cancel(name);
    SwitchScreen(ScreenNames::LevelSelectionScreen);
    return true;
}
