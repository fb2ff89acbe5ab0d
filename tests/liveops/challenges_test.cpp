// The two challenges over hours of a pinned clock: a Rudid run credits non-bonus wins when checked and is
// won or runs out; a Streak run is broken by a loss (or a first loss, or a quit) unless the loss is rewound;
// an end past midnight; the countdown's texts; and a run started before any server date is measured by the
// device's clock.
#include <algorithm>
#include <cmath>

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include "liveops/challenges/challenges.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenge_screen.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "menus/menus_shots.h"
#include "platform/services/faults.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

const QDateTime lateEvening = QDateTime::fromString("2026-12-31T23:30:00Z", Qt::ISODate);

class Challenges : public LiveOpsTest {
protected:
    void SetUp() override {
        engine::clock().PinDate(lateEvening);
        StorePlayer(Veteran());
        BeforeOpen();
        Open();
        while (services->headlessPresenter().Waiting()) services->headlessPresenter().Answer(1);
        hub().SwitchScreen(ScreenNames::LevelSelectionScreen);
        game.Step(0.5);
    }
    virtual void BeforeOpen() {}
    RudidChallenge& rudid() { return LiveChallenges::instance()->rudidChallenge; }
    StreakChallenge& streak() { return LiveChallenges::instance()->streakChallenge; }
    void Begin(ChallengeBase& challenge) {
        challenge.BeginRun();
        game.Step(2.5);
    }
    void BackToMap() {
        hub().SwitchScreen(ScreenNames::LevelSelectionScreen);
        game.Step(1);
    }
    void Win(bool bonus = false) {
        liveops::ChangePlayer([bonus](PlayerSaveData& m) {
            ++m.totalWins;
            if (!bonus) ++m.totalNonBonusWins, ++m.totalWinStreak;
        });
    }
    void Lose() {
        LiveChallenges::instance()->OnMatchLost();
        liveops::ChangePlayer([](PlayerSaveData& m) { m.totalWinStreak = 0; });
    }
    void Pass(double hours) {
        engine::clock().JumpDate(hours * 3600);
        FetchDate(engine::clock().UtcNow().toString(Qt::ISODate));
        game.Step(1.1);
    }
};

TEST_F(Challenges, ARudidRunCreditsNonBonusWinsWhenCheckedAndIsWon) {
    Win();  // before the run: not counted
    Begin(rudid());
    EXPECT_TRUE(rudid().isStarted());
    // 23:30 and two hours: 01:30 of the new year.
    EXPECT_EQ(rudid().endDate(), "01/01/2027");
    EXPECT_NEAR(rudid().endTime(), 1 * 3600 + 30 * 60, 3);
    for (int i = 0; i < 7; ++i) Win();
    Win(true);
    int progress = 0;
    rudid().onChallengeProgress.Subscribe(this, &progress, [&progress] { ++progress; });
    rudid().CheckProgress();
    EXPECT_EQ(rudid().currentWins(), rudid().winsRequired);  // capped
    EXPECT_EQ(progress, 1);
    rudid().CheckProgress();
    EXPECT_EQ(progress, 1);
    rudid().onChallengeProgress.Unsubscribe(this, &progress);
}

TEST_F(Challenges, ARudidRunEndsWithItsTimeAndCanStartAgain) {
    Begin(rudid());
    BackToMap();
    EXPECT_TRUE(rudid().HomeTimerText().startsWith("01:59:5")) << rudid().HomeTimerText().toStdString();
    Pass(1.9);
    EXPECT_TRUE(rudid().isStarted());
    Pass(0.2);
    EXPECT_FALSE(rudid().isStarted());
    EXPECT_EQ(rudid().HomeTimerText(), "Ready");
    EXPECT_EQ(CountOf("DC_TimeOver_MainMenu"), 1u);
    Begin(rudid());
    EXPECT_TRUE(rudid().isStarted());
}

TEST_F(Challenges, AStreakIsBrokenByALossUnlessItIsRewound) {
    Begin(streak());
    Win();
    Win();
    streak().CheckProgress();
    EXPECT_EQ(streak().currentWinStreak(), 2);
    Lose();
    int fails = 0;
    streak().onChallengeFail.Subscribe(this, &fails, [&fails] { ++fails; });
    streak().CheckProgress();
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(streak().isStarted());
    // A first loss with nothing credited fails too, unless it is rewound.
    Begin(streak());
    Lose();
    LiveChallenges::instance()->OnLossRewound();
    streak().CheckProgress();
    EXPECT_TRUE(streak().isStarted());
    Lose();
    streak().CheckProgress();
    EXPECT_EQ(fails, 2);
    // A quit always fails the run.
    Begin(streak());
    Win();
    LiveChallenges::instance()->OnNonBonusQuit();
    streak().CheckProgress();
    EXPECT_EQ(fails, 3);
    EXPECT_EQ(CountOf("MT_StreakQuit"), 1u);
    streak().onChallengeFail.Unsubscribe(this, &fails);
}

TEST_F(Challenges, OfflineTheTimersSayNoNetAndARunDoesNotEnd) {
    Begin(streak());
    BackToMap();
    services->SetReachable(false);
    engine::clock().JumpDate(25 * 3600);
    game.Step(1.1);
    EXPECT_EQ(streak().HomeTimerText(), "No net!");
    EXPECT_TRUE(streak().isStarted());
    services->SetReachable(true);
    FetchDate(engine::clock().UtcNow().toString(Qt::ISODate));
    game.Step(1.1);
    EXPECT_FALSE(streak().isStarted());
}

class ChallengesUnfetched : public Challenges {
    void BeforeOpen() override {
        services->faults().Set(platform::Service::ServerTime, "Fetch", platform::Fault::Fail);
    }
};

TEST_F(ChallengesUnfetched, ARunStartedBeforeAnyServerDateLastsItsHours) {
    ASSERT_FALSE(liveops::ServerDateFetched());
    Begin(rudid());
    EXPECT_EQ(rudid().endDate(), "01/01/2027");
    game.Step(2);
    EXPECT_TRUE(rudid().isStarted());
    engine::clock().JumpDate(2.1 * 3600);
    game.Step(1.1);
    EXPECT_FALSE(rudid().isStarted());
}

}  // namespace
}  // namespace liveops_test

namespace liveops_test {
namespace {

// The challenge screens by taps: the climb to the credited ledge, the top paying through the chest, a
// broken streak ending in the failure popup and back on the map, and the clock that ticks while a run is
// shown.
class ChallengeScreens : public Challenges {
protected:
    ChallengeScreen* Screen() {
        for (BaseScreen* shown : hub().ShownScreens())
            if (auto* screen = dynamic_cast<ChallengeScreen*>(shown)) return screen;
        return nullptr;
    }
    // Taps the climber and reads its bubble while it shows.
    bool Says(const QString& line) {
        if (!game.Tap("challengeClimber")) return false;
        game.Step(0.6);
        return game.Find(line) != nullptr;
    }
    // A picture of the screen for the gallery, at the window's own shape.
    void Shot(const QString& state) { menus_test::ShotAsShown(game, state); }
    double Needle() {
        QQuickItem* needle = game.Find("challengeNeedle");
        return needle ? needle->rotation() : std::nan("");
    }
};

TEST_F(ChallengeScreens, TheClimbReachesTheCreditedLedgeAndTheTopPays) {
    Begin(rudid());
    ChallengeScreen* screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ledge(), 0);
    Win();
    Win();
    BackToMap();
    rudid().StartChallenge();
    game.Step(1);
    screen = Screen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(game.StepUntil([&] { return screen->ledge() == 2 && !screen->climbing(); }, 10));
    EXPECT_TRUE(Says("I need 3<br>more wins"));
    Shot("rudid-challenge-climb");
    game.Step(3.5);
    EXPECT_FALSE(game.Find("I need 3<br>more wins")) << "the bubble goes again";
    EXPECT_TRUE(game.Find("Win 5 battles in\u00A02\u00A0hours!"));
    EXPECT_EQ(CountOf("DC_0st_battlewon") + CountOf("DC_1st_battlewon"), 2u);
    Win();
    Win();
    BackToMap();
    rudid().StartChallenge();
    game.Step(1);
    ASSERT_TRUE(
        game.StepUntil([&] { return Screen() && Screen()->ledge() == 4 && !Screen()->climbing(); }, 10));
    EXPECT_TRUE(Says("I need 1<br>more win"));
    Win();
    wallet().boosterCounts = {};
    BackToMap();
    rudid().StartChallenge();
    game.Step(1);
    switches.clear();
    ASSERT_TRUE(game.StepUntil([&] { return wallet().GetCoinCount() > 0; }, 15));
    EXPECT_EQ(wallet().GetCoinCount(), RewardManager::instance()->challenges.rudidChallenge.rewardCoins);
    EXPECT_TRUE(std::ranges::find(switches, ScreenNames::Reward) == switches.end())
        << "the coins are kept before the chest opens";
    game.Step(1.5);
    EXPECT_FALSE(std::ranges::find(switches, ScreenNames::Reward) == switches.end());
    EXPECT_FALSE(rudid().isStarted());
}

TEST_F(ChallengeScreens, TheStartPopupShowsTheRulesAndStartsARunOnline) {
    rudid().StartChallenge();
    game.Step(1);
    ASSERT_TRUE(game.Find("challengeStart"));
    Shot("rudid-challenge-offer");
    // A shine sweeps over the offer once its pause is over.
    QObject* face = qmlContext(game.Find("challengeStart"))->objectForName("face");
    ASSERT_TRUE(face);
    const auto swept = [&] { return face->property("shineLocation").toDouble(); };
    EXPECT_TRUE(game.StepUntil([&] { return swept() > 0.2 && swept() < 0.8; }, 3));
    ASSERT_TRUE(game.Tap("challengeSwitch"));
    game.Step(0.3);
    QObject* rules = qmlContext(game.Find("challengeStart"))->objectForName("blackBoardText");
    ASSERT_TRUE(rules);
    EXPECT_TRUE(rules->property("text").toString().contains("5 battles"))
        << rules->property("text").toString().toStdString();
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("challengeStart"));
    game.Step(1);
    EXPECT_FALSE(rudid().isStarted());
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("challengeStart"));
    game.Step(3);
    EXPECT_FALSE(game.Find("challengeStart"));
    EXPECT_TRUE(rudid().isStarted());
    EXPECT_TRUE(Screen());
    EXPECT_EQ(CountOf("DC_Startbuttonclick"), 1u);
}

// The map dims behind the Streak offer a moment after it opens, and comes back at once when it is closed.
TEST_F(ChallengeScreens, TheStreakOfferDimsTheMapAfterAMomentAndClearsItOnClosing) {
    streak().StartChallenge();
    game.Step(0.1);
    ASSERT_TRUE(game.Find("challengeStart"));
    QPointer<QObject> backdrop = qmlContext(game.Find("challengeStart"))->objectForName("deselectButton");
    ASSERT_TRUE(backdrop);
    const auto dim = [&] { return backdrop ? backdrop->property("opacity").toDouble() : 0.0; };
    EXPECT_LT(dim(), 0.05);
    game.Step(1.5);
    EXPECT_GT(dim(), 0.99);
    ASSERT_TRUE(game.Tap("challengeStartClose"));
    game.Step(0.05);
    EXPECT_LT(dim(), 0.01) << "the map is back at once";
    game.Step(1);
    EXPECT_FALSE(game.Find("challengeStart"));
    EXPECT_FALSE(streak().isStarted());
}

TEST_F(ChallengeScreens, ARudidRunRunningOutOnItsScreenFailsThere) {
    Begin(rudid());
    ASSERT_TRUE(Screen());
    Pass(2.1);
    EXPECT_FALSE(rudid().isStarted());
    EXPECT_EQ(CountOf("DC_TimeOver_ChallengeScreen"), 1u);
    game.Step(3);
    EXPECT_TRUE(game.Find("challengeFailBack"));
}

TEST_F(ChallengeScreens, ABrokenStreakEndsInTheFailurePopup) {
    Begin(streak());
    EXPECT_TRUE(Says("I need 3 more<br>consecutive wins"));
    Win();
    Win();
    BackToMap();
    streak().StartChallenge();
    game.Step(3);
    EXPECT_TRUE(Says("I need 1 more win"));
    EXPECT_EQ(CountOf("MT_0st_Streak_battlewon") + CountOf("MT_1st_Streak_battlewon"), 2u);
    Lose();
    LiveChallenges::instance()->OnRewindGivenUp();
    EXPECT_EQ(CountOf("MT_StreakLost"), 1u);
    BackToMap();
    streak().StartChallenge();
    game.Step(4);
    EXPECT_FALSE(streak().isStarted());
    game.Step(1);
    Shot("streak-challenge-failed");
    ASSERT_TRUE(game.Tap("challengeFailBack"));
    game.Step(1.5);
    EXPECT_EQ(switches.back(), ScreenNames::LevelSelectionScreen);
}

// The software renderer draws a turned rectangle with corners about a pixel round through a path of Qt's that
// reads outside its own picture at some scales; the clock's turned marks met it at 768 x 1024. Every quarter
// of the needle is drawn at each shape of window.
TEST_F(ChallengeScreens, TheRunDrawsAtEveryShapeWhileItsClockTurns) {
    Begin(rudid());
    for (QSize size : {QSize(540, 1170), QSize(540, 960), QSize(768, 1024)}) {
        game.Resize(size);
        for (int quarter = 0; quarter < 4; ++quarter) {
            game.Step(1);
            const QImage drawn = game.runtime().window()->grabWindow();
            EXPECT_EQ(drawn.size(), size);
        }
    }
}

TEST_F(ChallengeScreens, TheClockTicksAndTheTimerLoopsWhileARunIsShown) {
    managers.Add<AudioController>();
    const auto& cell = AudioController::con()->CellAudioSource;
    Begin(rudid());
    ASSERT_TRUE(Screen());
    // A quarter turn a second, in place from the first opening of a Rudid run, and the time counting down.
    const auto time = [&] { return game.Find("challengeTime")->property("text").toString(); };
    const QString shown = time();
    const double before = Needle();
    game.Step(1);
    EXPECT_NEAR(std::abs(Needle() - before), 90, 1);
    EXPECT_NE(time(), shown);
    ASSERT_TRUE(cell.Clip());
    EXPECT_EQ(cell.Clip()->Address(), "sound/ui/tick_loop");
    EXPECT_TRUE(cell.Loop());
    QObject* plaque = qmlContext(game.Find("challengePlaque"))->objectForName("plaque");
    ASSERT_TRUE(plaque);
    EXPECT_TRUE(game.StepUntil([&] { return plaque->property("shineLocation").toDouble() > 0.3; }, 2.5));
    BackToMap();
    EXPECT_FALSE(cell.Loop()) << "the ticking ends with the screen";

    // The first opening of a Streak run leaves the needle still; a later one turns it once a date was asked.
    Begin(streak());
    const double still = Needle();
    game.Step(2);
    EXPECT_EQ(Needle(), still);
    BackToMap();
    streak().StartChallenge();
    game.Step(0.5);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(game.StepUntil([&] { return Needle() != still; }, 3));
}

}  // namespace
}  // namespace liveops_test
