// The hub's countdowns of the live features, in stepped time: a countdown starts once however often it is
// asked to, stops itself when neither the map nor its own screen is shown, and the end of a piggy or wheel
// period closes the popups and rebuilds the map.
#include "engine/core/clock.h"
#include "liveops/live_ops_context.h"
#include "liveops/live_ops_fixture.h"
#include "liveops/timed/timed_reward.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

const QDateTime evening = QDateTime::fromString("2026-03-31T22:30:00Z", Qt::ISODate);

class FeatureCountdowns : public LiveOpsTest {
protected:
    void SetUp() override { OpenAsVeteranOn(evening); }
    // The reward claimed, with its wait ending `seconds` from now.
    void ClaimFor(TimedReward reward, double seconds) {
        liveops::ChangePlayer([&](PlayerSaveData& m) {
            WriteTimed(m, reward, ClaimedUntil(liveops::WaitNow(), seconds / 3600));
        });
    }
};

TEST_F(FeatureCountdowns, AFeatureCountdownRunsOnceAndStopsOffTheMap) {
    UserInterface& ui = hub();
    CountdownClock& clock = ui.countdowns();
    ClaimFor(TimedReward::Piggy, 3600);
    ClaimFor(TimedReward::Roulette, 3600);
    clock.setCurrentTime(100);
    ui.StartFeatureCountdowns();
    game.Step(1.0 / 60);
    for (bool flag : {clock.invokeStreakChallengeTime, clock.invokeRudidChallengeTime, clock.invokePiggyTime,
                      clock.invokeRouletteTime})
        EXPECT_FALSE(flag);
    game.Step(0.5);
    ui.StartFeatureCountdowns();  // already running: no second call
    ui.StartStreakChallengeTime();
    game.Step(2.6);
    EXPECT_EQ(clock.streakChallengeTime, 100 + 4);  // one tick at the start, then one a second
    EXPECT_EQ(clock.piggyTime, 100 + 4);

    ui.SwitchScreen(ScreenNames::Loading);
    game.Step(3);
    for (bool flag : {clock.invokeStreakChallengeTime, clock.invokeRudidChallengeTime, clock.invokePiggyTime,
                      clock.invokeRouletteTime})
        EXPECT_TRUE(flag);
    const int stopped = clock.rouletteTime;
    game.Step(3);
    EXPECT_EQ(clock.rouletteTime, stopped);
}

TEST_F(FeatureCountdowns, AnUnclaimedRewardLeavesItsCounterStill) {
    CountdownClock& clock = hub().countdowns();
    clock.setCurrentTime(100);
    hub().StartPiggyTime();
    hub().StartRouletteTime();
    game.Step(3);
    EXPECT_EQ(clock.piggyTime, 100);
    EXPECT_EQ(clock.rouletteTime, 100);
}

TEST_F(FeatureCountdowns, TheEndOfAPiggyOrWheelPeriodClosesThePopupsAndRebuildsTheMap) {
    const struct {
        TimedReward reward;
        ScreenNames popup;
    } cases[] = {{TimedReward::Piggy, ScreenNames::DailyRewardPopup},
                 {TimedReward::Roulette, ScreenNames::ZuzuvidRoulette}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reward));
        ClaimFor(c.reward, 3);
        hub().ShowPopup(c.popup, {}, true);
        game.Step(0.5);
        ASSERT_TRUE(PopupOpen(c.popup));
        c.reward == TimedReward::Piggy ? hub().StartPiggyTime() : hub().StartRouletteTime();
        switches.clear();
        game.Step(1.5);
        EXPECT_TRUE(PopupOpen(c.popup)) << "the wait runs on";
        game.Step(4);
        EXPECT_FALSE(PopupOpen(c.popup));
        EXPECT_FALSE(ReadTimed(model(), c.reward).claimed);
        EXPECT_TRUE(ReadTimed(model(), c.reward).endDate.isEmpty());
        ASSERT_FALSE(switches.empty());
        EXPECT_EQ(switches.back(), ScreenNames::LevelSelectionScreen);
        const CountdownClock& clock = hub().countdowns();
        EXPECT_TRUE(c.reward == TimedReward::Piggy ? clock.invokePiggyTime : clock.invokeRouletteTime);
        game.Step(2);
    }
}

}  // namespace
}  // namespace liveops_test
