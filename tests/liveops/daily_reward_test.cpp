// The daily reward by taps, with the date pinned and stepped over hours: the claim pays once, a second
// after its popup has gone; the wait ends where the server's clock says, counts down on the popup and makes
// the reward ready again; a claim saved without its end, one made before any server date and one made
// offline.
#include <QQmlContext>
#include <QQuickItem>

#include "core/audio_controller.h"
#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/daily_reward_popup.h"
#include "liveops/timed/timed_reward_clock.h"
#include "platform/services/faults.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

const QDateTime evening = QDateTime::fromString("2026-03-31T22:30:00Z", Qt::ISODate);

class DailyReward : public LiveOpsTest {
protected:
    void SetUp() override {
        OpenAsVeteranOn(evening);
        wallet().boosterCounts = {0, 0, 0, 0};
    }
    DailyRewardPopup* Popup() { return ShownPopup<DailyRewardPopup>(); }
    DailyRewardPopup* OpenPopup() {
        hub().ShowPopup(ScreenNames::DailyRewardPopup, {}, true);
        game.Step(1);
        return Popup();
    }
    // Moves the device and the server on, and lets the game read the server's date.
    void Pass(double hours) {
        engine::clock().JumpDate(hours * 3600);
        FetchDate(engine::clock().UtcNow().toString(Qt::ISODate));
        game.Step(1.1);
    }
    QString Text(const char* id) { return game.Find("piggyClaim") ? TextIn(id) : QString(); }
    QString TextIn(const char* id);
};

QString DailyReward::TextIn(const char* id) {
    QObject* item = qmlContext(game.Find("piggyClaim"))->objectForName(id);
    return item ? item->property("text").toString() : QString();
}

TEST_F(DailyReward, AClaimPaysOnceAfterThePopupHasGoneAndTheWaitEndsOnTheNextMonth) {
    managers.Add<AudioController>();
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(Text("tapText"), "Ready");
    ASSERT_TRUE(game.Tap("piggyClaim"));
    game.Step(1.1);
    EXPECT_TRUE(model().dailyRewardClaimed);
    EXPECT_EQ(model().dailyRewardClaimCount, 1);
    // 22:30 and six hours: about 04:30 of the first of April.
    EXPECT_EQ(model().piggyEndDate, "01/04/2026");
    EXPECT_NEAR(model().piggyEndTime, 4 * 3600 + 30 * 60, 3);  // the seconds the popup took
    EXPECT_EQ(CountOf("PiggyBankClaimed"), 1u);
    // The coins' twinkle comes after the popup has gone, in place of the pot's crack.
    const auto effect = [] {
        const auto& clip = AudioController::con()->sfxAudioSource1.Clip();
        return clip ? clip->Address() : std::string();
    };
    ASSERT_TRUE(game.StepUntil([&] { return !Popup(); }, 2));
    EXPECT_EQ(effect(), "sound/rewards/break");
    game.Step(0.4);
    EXPECT_EQ(effect(), "sound/rewards/coin_fly");
    EXPECT_EQ(wallet().GetCoinCount(), 0);
    game.Step(1.5);
    EXPECT_EQ(wallet().GetCoinCount(), 500);
    game.Step(3);
    EXPECT_EQ(wallet().GetCoinCount(), 500);
}

TEST_F(DailyReward, TheClaimButtonShinesWhenReadyAndShakesAndTicksWhileTheWaitRuns) {
    ASSERT_TRUE(OpenPopup());  // a second in: the sweep begins
    EXPECT_TRUE(game.Find("piggyClapper"));
    game.Step(0.5);
    QObject* shine = qmlContext(game.Find("piggyClaim"))->objectForName("claimShine");
    ASSERT_TRUE(shine);
    const double location = shine->property("shineLocation").toDouble();
    EXPECT_GT(location, 0.2);
    EXPECT_LT(location, 0.8);
    // The coin label has a sweep of its own, the other way, once its pause is over.
    QObject* label = qmlContext(game.Find("piggyClaim"))->objectForName("piggyCoinShineMat");
    ASSERT_TRUE(label);
    const auto swept = [&] { return label->property("shineLocation").toDouble(); };
    EXPECT_TRUE(game.StepUntil([&] { return swept() > 0.3 && swept() < 0.7; }, 3));
    EXPECT_TRUE(game.StepUntil([&] { return swept() == 1; }, 3)) << "the sweep starts over";
    hub().DestryPopup(Popup(), false, false, false);
    game.Step(1);

    managers.Add<AudioController>();
    TimedRewardClock::Claim(TimedReward::Piggy);
    ASSERT_TRUE(OpenPopup());
    game.Step(0.5);
    // The pot sleeps to the ticking of a clock.
    const auto& cell = AudioController::con()->CellAudioSource;
    ASSERT_TRUE(cell.Clip());
    EXPECT_EQ(cell.Clip()->Address(), "sound/ui/tick_loop");
    EXPECT_TRUE(cell.Loop());
    shine = qmlContext(game.Find("piggyClaim"))->objectForName("claimShine");
    EXPECT_EQ(shine->property("shineLocation").toDouble(), 0);
    EXPECT_FALSE(game.Find("piggyClapper")) << "the bell goes while the wait runs";
    QQuickItem* button = game.Find("piggyClaim");
    const double x = button->x();
    ASSERT_TRUE(game.Tap("piggyClaim"));
    game.Step(0.2);
    EXPECT_NE(button->x(), x);
}

TEST_F(DailyReward, TheWaitCountsDownFillsTheLabelAndEnds) {
    TimedRewardClock::Claim(TimedReward::Piggy);
    Pass(3);
    ASSERT_TRUE(OpenPopup());
    game.Step(1);
    EXPECT_TRUE(Text("tapText").startsWith("02:59:5")) << Text("tapText").toStdString();
    EXPECT_TRUE(Text("piggyCoinText").startsWith("25")) << Text("piggyCoinText").toStdString();
    // A tap while the pot sleeps pays nothing.
    ASSERT_TRUE(game.Tap("piggyClaim"));
    game.Step(2);
    EXPECT_EQ(wallet().GetCoinCount(), 0);
    EXPECT_EQ(model().dailyRewardClaimCount, 1);
    Pass(2.9);
    EXPECT_TRUE(model().dailyRewardClaimed);
    Pass(0.2);
    EXPECT_FALSE(model().dailyRewardClaimed);
    EXPECT_TRUE(model().piggyEndDate.isEmpty());
    EXPECT_EQ(Text("tapText"), "Ready");
    ASSERT_TRUE(game.Tap("piggyClaim"));
    game.Step(4);
    EXPECT_EQ(wallet().GetCoinCount(), 500);
    EXPECT_EQ(model().dailyRewardClaimCount, 2);
}

TEST_F(DailyReward, AnEndLeftWithoutItsClaimAsksForATap) {
    liveops::ChangePlayer([](PlayerSaveData& m) {
        m.piggyEndDate = "01/04/2026";
        m.rouletteEndDate = "01/04/2026";
        m.dailyRewardClaimCount = 7;
    });
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(Text("tapText"), "Tap to break");
    EXPECT_EQ(Text("piggyCoinText"), "500");  // under a thousand, the count as it stands
    hub().ShowPopup(ScreenNames::ZuzuvidRoulette, {}, true);
    game.Step(1);
    QObject* tap = qmlContext(game.Find("rouletteSpin"))->objectForName("tapText");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->property("text").toString(), "Tap to spin");
}

// Both the pot and the wheel: an older save that stored the claim but not its end.
TEST_F(DailyReward, AClaimSavedWithoutItsEndStartsTheWaitInsteadOfLockingTheReward) {
    constexpr TimedReward both[] = {TimedReward::Piggy, TimedReward::Roulette};
    liveops::ChangePlayer([&](PlayerSaveData& m) {
        for (TimedReward reward : both) WriteTimed(m, reward, {true, {}, 0});
    });
    game.Step(1.1);
    for (TimedReward reward : both)
        EXPECT_EQ(ReadTimed(model(), reward).endDate, "01/04/2026") << int(reward);
    Pass(6.1);
    for (TimedReward reward : both) EXPECT_FALSE(ReadTimed(model(), reward).claimed) << int(reward);
}

TEST_F(DailyReward, OfflineTheClaimCountsNothingAndTheWaitShowsNoNet) {
    ASSERT_TRUE(OpenPopup());
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("piggyClaim"));
    game.Step(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(model().dailyRewardClaimed);
    EXPECT_EQ(model().dailyRewardClaimCount, 0);
    EXPECT_EQ(CountOf("PiggyBankClaimed"), 0u);
    TimedRewardClock::Claim(TimedReward::Piggy);
    Pass(7);
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(Text("tapText"), "No net!");
    EXPECT_TRUE(model().dailyRewardClaimed);  // the reset waits for a connection
    services->SetReachable(true);
    game.Step(1.1);
    EXPECT_FALSE(model().dailyRewardClaimed);
}

// Before any server date is read in this run, the wait is measured by the device's clock, not by the
// placeholder date, which would end it at once.
class DailyRewardUnfetched : public DailyReward {
    void SetUp() override {
        engine::clock().PinDate(evening);
        StorePlayer(Veteran());
        services->SetReachable(true);
        Open();
        services->faults().Set(platform::Service::ServerTime, "Fetch", platform::Fault::Fail);
    }
};

TEST_F(DailyRewardUnfetched, TheWaitIsMeasuredByTheDeviceClock) {
    ASSERT_FALSE(liveops::ServerDateFetched());
    TimedRewardClock::Claim(TimedReward::Piggy);
    game.Step(3);
    EXPECT_TRUE(model().dailyRewardClaimed);
    EXPECT_EQ(model().piggyEndDate, "01/04/2026");
    engine::clock().JumpDate(6.1 * 3600);
    game.Step(1.1);
    EXPECT_FALSE(model().dailyRewardClaimed);
}

}  // namespace
}  // namespace liveops_test
