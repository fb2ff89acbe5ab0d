// The hub's daily-reset countdown on the arena map: its time, its fall-backs and the end of the day.
#include "engine/runtime/controls.h"
#include "engine/runtime/runtime.h"
#include "hub_fixture.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

class DailyReset : public HubTest {
protected:
    // The hub on the arena map of a signed-in (guest) player.
    UserInterface& OnMap(bool signedIn = true) {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.isGuestLoggedin = signedIn;
        StorePlayer(model);
        UserInterface& hub = OpenHub();
        game.Step(0.5);
        EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
        return hub;
    }
    QString TimeText() const {
        BaseScreen* map = Shown(ScreenNames::LevelSelectionScreen);
        return map ? engine::Label(map->node().Find("timeText")).text() : QString();
    }
};

TEST_F(DailyReset, CountsDownFromTheServerTimeAndShowsWhatThePlayerMaySee) {
    UserInterface& hub = OnMap();
    hub.countdowns().TakeServerTime("21", "59", "30");
    EXPECT_EQ(hub.countdowns().dailyResetTime(), 7230);
    EXPECT_EQ(hub.countdowns().currentTime(), 79170);
    hub.StartDailyResetTime();
    game.Step(1.0 / 60);
    EXPECT_EQ(TimeText(), "02:00:29");
    game.Step(2);
    EXPECT_EQ(TimeText(), "02:00:27");

    services->SetReachable(false);
    game.Step(1);
    EXPECT_EQ(TimeText(), "No net!");
    EXPECT_EQ(hub.countdowns().dailyResetTime(), 7226);  // the day still runs offline
}

TEST_F(DailyReset, AMapEnteredAgainDoesNotMakeTheDayRunDouble) {
    UserInterface& hub = OnMap();
    hub.countdowns().setDailyResetTime(1000);
    hub.StartDailyResetTime();
    game.Step(0.5);
    hub.StartDailyResetTime();
    game.Step(0.5);
    hub.StartDailyResetTime();
    game.Step(3.2);
    EXPECT_EQ(hub.countdowns().dailyResetTime(), 1000 - 3 - 3);  // one tick a start, then one a second
}

TEST_F(DailyReset, StopsOffTheMapAndReadsReadyForAPlayerWhoIsNotSignedIn) {
    UserInterface& hub = OnMap(false);
    hub.StartDailyResetTime();
    game.Step(0.1);
    EXPECT_EQ(TimeText(), "Ready");
    hub.SwitchScreen(ScreenNames::ProfileEdit);
    game.Step(2);
    const int left = hub.countdowns().dailyResetTime();
    game.Step(3);
    EXPECT_EQ(hub.countdowns().dailyResetTime(), left);
}

TEST_F(DailyReset, TheEndOfTheDayClosesThePopupsAndRebuildsTheMap) {
    UserInterface& hub = OnMap();
    hub.ShowPopup(ScreenNames::SettingPopup);
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::SettingPopup), nullptr);
    BaseScreen* oldMap = Shown(ScreenNames::LevelSelectionScreen);
    const engine::Watch oldMapAlive = oldMap->watch();
    hub.countdowns().setDailyResetTime(1);
    hub.StartDailyResetTime();
    game.Step(0.1);
    EXPECT_EQ(OpenPopup(ScreenNames::SettingPopup), nullptr);
    EXPECT_EQ(hub.countdowns().dailyResetTime(), CountdownClock::DayLength) << "a new day";
    game.Step(2);
    EXPECT_FALSE(oldMapAlive.Alive());
    ASSERT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    EXPECT_EQ(hub.ShownScreens().size(), 1u);

    // The new map starts the next day's countdown; the day just ended does not end again.
    const engine::Watch newMap = Shown(ScreenNames::LevelSelectionScreen)->watch();
    hub.StartDailyResetTime();
    game.Step(3);
    EXPECT_TRUE(newMap.Alive());
    EXPECT_GT(hub.countdowns().dailyResetTime(), CountdownClock::DayLength - 10);
}

// A tick only counts, so that no frame on the map waits on the disk each second: the day is stored once a
// minute and in the background, and it still ends at the server's midnight.
TEST_F(DailyReset, TicksCountInMemoryAndTheDayStillEndsAtMidnight) {
    UserInterface& hub = OnMap();
    const auto stored = [this] { return services->preferences().GetInt("DailyMissionTime"); };
    hub.countdowns().setDailyResetTime(1000);
    hub.StartDailyResetTime();
    game.Step(3.5);
    EXPECT_EQ(hub.countdowns().dailyResetTime(), 996);
    EXPECT_EQ(stored(), 1000) << "a tick writes nothing";
    game.Step(57);
    EXPECT_EQ(stored(), 940) << "once a minute";
    game.Step(3);
    engine::SendApplicationPause(true);
    EXPECT_EQ(stored(), 936) << "in the background";
    EXPECT_EQ(hub.countdowns().dailyResetTime(), 936);
    engine::SendApplicationPause(false);

    // The server's date two seconds before its midnight: the day ends on the second tick after it.
    const engine::Watch oldMap = Shown(ScreenNames::LevelSelectionScreen)->watch();
    hub.countdowns().TakeServerTime("23", "59", "58");
    game.Step(1);
    EXPECT_TRUE(oldMap.Alive());
    EXPECT_TRUE(game.StepUntil([&] { return !oldMap.Alive(); }, 2)) << "the day ended";
    game.Step(2);
    ASSERT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    hub.StartDailyResetTime();
    game.Step(2);
    EXPECT_GT(hub.countdowns().dailyResetTime(), CountdownClock::DayLength - 10);
    EXPECT_TRUE(TimeText().startsWith("23:59:")) << "the new map shows the new day";
    EXPECT_GT(stored(), CountdownClock::DayLength - 10) << "the new day is stored at once";

    // Off the map the count stops, stores nothing, and carries on on the next map.
    const int left = hub.countdowns().dailyResetTime();
    const int storedLeft = stored();
    hub.SwitchScreen(ScreenNames::ProfileEdit);
    game.Step(3);
    EXPECT_EQ(stored(), storedLeft);
    hub.SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(2);
    hub.StartDailyResetTime();
    game.Step(0.5);
    EXPECT_LT(hub.countdowns().dailyResetTime(), left);
    EXPECT_GT(hub.countdowns().dailyResetTime(), left - 10);
}

}  // namespace
}  // namespace shell_test
