// The prize wheel: the weighted draw and the turn as rules, the shipped table's checks, and by taps the
// spin that rests on the slot it pays, spin again, offline, and the wait between free spins.
#include <QQmlContext>
#include <QQuickItem>

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/roulette/roulette_wheel.h"
#include "liveops/roulette/zuzuvid_roulette_popup.h"
#include "liveops/timed/timed_reward_clock.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

using R = RouletteWheelRewards;

TEST(RouletteRules, TheDrawWalksTheWeightsInOrder) {
    // Two slots share the total of 840. Draws 0 to 419 fall in the first and 420 to 839 in the
    // second, so a slot's upper bound already belongs to the next one.
    const std::vector<float> halves{420, 420, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetRandomIndex(halves, 0), 0);
    EXPECT_EQ(GetRandomIndex(halves, 419), 0);
    EXPECT_EQ(GetRandomIndex(halves, 420), 1);
    EXPECT_EQ(GetRandomIndex(halves, 839), 1);
    // A slot of weight zero can never win, not even with a draw of 0, which passes over it to the
    // next slot.
    const std::vector<float> zeroFirst{0, 840};
    EXPECT_EQ(GetRandomIndex(zeroFirst, 0), 1);
    const std::vector<float> short_{100, 100};
    // The weights add up to 200, so draws 0 to 199 have a slot. 200 runs off the end and gives -1,
    // which must not be used as an index.
    EXPECT_EQ(GetRandomIndex(short_, 200), -1);
}

TEST(RouletteRules, TheTurnEndsOnTheStopAngle) {
    // The wheel turns towards negative angles: two full turns are -720, and the further -270
    // brings it to the equivalent of 90, in all -990.
    EXPECT_FLOAT_EQ(TargetAngle(90, 2), -990);
    EXPECT_FLOAT_EQ(NormalizedAngle(370), 10);
    EXPECT_FLOAT_EQ(NormalizedAngle(-10), 350);
    // Whole turns do not change where the wheel rests, so the long turn for a stop angle of 225
    // has to normalise to 225 again.
    EXPECT_FLOAT_EQ(NormalizedAngle(TargetAngle(225, 4)), 225);
    EXPECT_FLOAT_EQ(SpinEase(0), 0);
    EXPECT_FLOAT_EQ(SpinEase(1), 1);
    // The easing keeps the ends fixed, so the turn starts and finishes exactly on its angles, and
    // it is half way at half time.
    EXPECT_FLOAT_EQ(SpinEase(0.5f), 0.5f);
}

TEST(RouletteRules, TheRowFollowsTheCountOfResults) {
    const RouletteWheel& wheel = RouletteWheel::Shipped();
    // Weights come in five rows, one for each count from 0 to 4, and later spins stay on the last.
    // 5 and 40 therefore have to give the same weights as 4.
    for (int count : {0, 1, 4, 5, 40}) {
        const auto weights = wheel.CurrentWeights(count);
        const size_t row = size_t(std::min(count, 4));
        for (size_t i = 0; i < weights.size(); ++i) EXPECT_EQ(weights[i], wheel.rewardInfo[i].weight[row]);
    }
    // Every kind is on the shipped wheel.
    for (int kind = 0; kind < 8; ++kind) EXPECT_TRUE(wheel.FirstSlotOf(R(kind))) << kind;
}

TEST(RouletteRules, AWheelWithAFaultyTableIsRefused) {
    // Wraps the slots in settings that are otherwise valid, so a refusal can only come from the
    // slots.
    const auto wheel = [](const std::string& slots) {
        return R"({"minRotations": 2, "maxRotations": 3, "SpinDuration": 1, "spinFactor": 1, "afterSpinDelay": 0,
                   "rewardInfo": [)" +
               slots + "]}";
    };
    // These seven slots weigh nothing, which leaves the first slot of each case to bring the whole
    // 840 in all five rows.
    const std::string others = R"({"reward": "coin2", "stopAngle": 45, "weight": [0,0,0,0,0]},
        {"reward": "coin3", "stopAngle": 90, "weight": [0,0,0,0,0]},
        {"reward": "Recard", "stopAngle": 135, "weight": [0,0,0,0,0]},
        {"reward": "Reroll", "stopAngle": 180, "weight": [0,0,0,0,0]},
        {"reward": "Rewind", "stopAngle": 225, "weight": [0,0,0,0,0]},
        {"reward": "XP", "stopAngle": 270, "weight": [0,0,0,0,0]},
        {"reward": "Redo", "stopAngle": 315, "weight": [0,0,0,0,0]})";
    // The sound wheel has to load first. It shows that the refusals below come from the one thing
    // each case changes.
    EXPECT_NO_THROW(RouletteWheel::FromJson(
        wheel(R"({"reward": "coin1", "stopAngle": 0, "weight": [840,840,840,840,840]},)" + others)));
    // In the missing-kind case coin2 appears twice and coin1 not at all, so the number of slots is
    // right and just the set of kinds is wrong.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"a short row", R"({"reward": "coin1", "stopAngle": 0, "weight": [840,840,840,840]},)" + others},
        {"a row that is not 840",
         R"({"reward": "coin1", "stopAngle": 0, "weight": [840,840,800,840,840]},)" + others},
        {"a missing kind",
         R"({"reward": "coin2", "stopAngle": 0, "weight": [840,840,840,840,840]},)" + others},
        {"an unknown kind",
         R"({"reward": "gems", "stopAngle": 0, "weight": [840,840,840,840,840]},)" + others},
    };
    for (const auto& [name, slots] : faults)
        EXPECT_THROW(RouletteWheel::FromJson(wheel(slots)), std::exception) << name;
}

// Despite its name this is 23:00 UTC on the last day of the year. Six hours later it is 05:00 on 1
// January, so the wait between spins crosses a day, a month and a year.
const QDateTime noon = QDateTime::fromString("2026-12-31T23:00:00Z", Qt::ISODate);

class Roulette : public LiveOpsTest {
protected:
    void SetUp() override {
        // The clock is pinned before the player is stored and the game opened, so the start-up
        // already runs at the chosen moment. FetchDate then supplies that same moment.
        engine::clock().PinDate(noon);
        StorePlayer(Veteran());
        Open();
        FetchDate(noon.toString(Qt::ISODate));
        wallet().boosterCounts = {};
    }
    // The open wheel, or null once it has closed. Tests use the null as their sign that a paying
    // spin is over.
    ZuzuvidRoulettePopup* Popup() {
        for (BaseScreen* popup : hub().OpenPopups())
            if (auto* wheel = dynamic_cast<ZuzuvidRoulettePopup*>(popup)) return wheel;
        return nullptr;
    }
    ZuzuvidRoulettePopup* OpenPopup() {
        hub().ShowPopup(ScreenNames::ZuzuvidRoulette, {}, true);
        game.Step(1);
        return Popup();
    }
    // Steps until a paying spin has closed the popup (spin-again results spin on); the kind under the
    // pointer where the wheel last stopped.
    R SpinToTheEnd(ZuzuvidRoulettePopup* popup) {
        // Stays at Redo if no stop is ever seen, so a caller that expects a paying slot fails
        // instead of passing by accident.
        R under = R::Redo;
        bool was = false;
        EXPECT_TRUE(game.StepUntil(
            [&] {
                // Checked before anything else, because the popup must not be touched through the
                // old pointer once it has closed.
                if (!Popup()) return true;
                const bool now = popup->Spinning();
                // The step from spinning to not spinning marks a stop. Each stop overwrites the
                // last, so after spin-again results the slot that paid is the one returned.
                if (was && !now) under = popup->SlotUnderPointer();
                was = now;
                return false;
            },
            120));
        // The popup closes before the icons of the payout have landed, so the wallet is complete
        // only after this pause.
        game.Step(2);
        return under;
    }
    QString TapText() {
        QObject* item = qmlContext(game.Find("rouletteSpin"))->objectForName("tapText");
        return item ? item->property("text").toString() : QString();
    }
};

TEST_F(Roulette, EachKindOfSlotIsWhereTheWheelStopsAndPaysWhatItShows) {
    // Kind 0 is left out: it is the spin-again slot, which pays nothing and keeps the popup open.
    // It has a test of its own.
    for (int kind = 1; kind < 8; ++kind) {
        const R result = R(kind);
        SCOPED_TRACE(kind);
        // Takes back the claim of the previous pass so that the wheel is free again. The count of
        // spins is left alone, which is why it equals the kind at the end of each pass.
        liveops::ChangePlayer([](PlayerSaveData& m) { WriteTimed(m, TimedReward::Roulette, {}); });
        wallet().boosterCounts = {};
        // Experience can raise the level and lower the score in the same step, so both go into one
        // number: level 3 with a score of 40 gives 300040. Any gain then shows as a change.
        const int xpBefore = model()._xpScore + model()._levelNumber * 100000;
        ZuzuvidRoulettePopup* popup = OpenPopup();
        ASSERT_TRUE(popup);
        popup->StartTestSpin(result);
        game.StepUntil([&] { return !popup->Spinning(); }, 30);
        EXPECT_EQ(popup->SlotUnderPointer(), result);
        game.Step(4);
        EXPECT_FALSE(Popup());
        EXPECT_EQ(wallet().boosterCounts, WalletPayout(result));
        // Reads as one statement for both outcomes: the experience has changed exactly when the
        // slot was XP.
        EXPECT_EQ(model()._xpScore + model()._levelNumber * 100000 != xpBefore, result == R::XP);
        EXPECT_TRUE(model().zuzuvidRouletteClaimed);
        EXPECT_EQ(model().rouletteEndDate, "01/01/2027");  // 23:00 and six hours, into the new year
        EXPECT_EQ(model().zuzuvidRouletteSpinCount, kind);
    }
}

TEST_F(Roulette, ATappedSpinPaysTheSlotUnderThePointerAndPutsTheLampsOut) {
    // A fixed seed makes the draw repeatable. The test does not rely on which slot it gives and
    // compares the payout with the slot under the pointer.
    engine::rules().Seed(7);
    ZuzuvidRoulettePopup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    // While the spin waits the two rings of lamps blink in turn.
    QQuickItem* first = game.Find("blinker1");
    QQuickItem* second = game.Find("blinker2");
    ASSERT_TRUE(first && second);
    game.Step(0.3);
    EXPECT_LT(first->opacity(), 0.8);
    EXPECT_GT(second->opacity(), 0.4);
    // Compared with each other as well as with fixed bounds, since blinking in turn means one ring
    // is bright while the other is dim.
    EXPECT_GT(second->opacity(), first->opacity());
    // The glow behind the wheel breathes down and back up, and a bell sits on the spin button.
    QQuickItem* glow = game.Find("rouletteGlow");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(game.StepUntil([&] { return glow->opacity() < 0.4; }, 2));
    EXPECT_TRUE(game.StepUntil([&] { return glow->opacity() > 0.95; }, 2));
    EXPECT_TRUE(game.Find("rouletteClapper"));
    ASSERT_TRUE(game.Tap("rouletteSpin"));
    const R under = SpinToTheEnd(popup);
    // A spin-again result leads straight into another spin, so the slot at the final rest has to
    // be a paying one.
    EXPECT_NE(under, R::Redo);
    EXPECT_EQ(wallet().boosterCounts, WalletPayout(under));
    EXPECT_TRUE(model().zuzuvidRouletteClaimed);
    // Spin-again results count as well, so the number of events may be above 1, but it has to
    // match the number of results.
    EXPECT_EQ(CountOf("ZuzuvidRouletteClaimed"), size_t(model().zuzuvidRouletteSpinCount));
    // The popup opens during the wait too. Lamps, glow and bell belong to a spin that is ready, so
    // none of them may be found now.
    ASSERT_TRUE(OpenPopup());
    EXPECT_FALSE(game.Find("blinker1"));
    EXPECT_FALSE(game.Find("blinker2"));
    EXPECT_FALSE(game.Find("rouletteGlow"));
    EXPECT_FALSE(game.Find("rouletteClapper"));
}

TEST_F(Roulette, ThePayoutsSoundsOutliveThePopupAndTheClockTicksWhileTheSpinWaits) {
    managers.Add<AudioController>();
    // Reads the address of the clip currently on the effects source, or an empty string if it has
    // none, so it can be compared before anything has played.
    const auto effect = [] {
        const auto& clip = AudioController::con()->sfxAudioSource1.Clip();
        return clip ? clip->Address() : std::string();
    };
    ZuzuvidRoulettePopup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->StartTestSpin(R::coin2);
    ASSERT_TRUE(game.StepUntil([&] { return !Popup(); }, 30));
    // The popup goes 0.2 s into the icons' flight; their twinkle follows, then the landing with the coins.
    EXPECT_NE(effect(), "sound/rewards/coin_fly");
    game.Step(0.4);
    EXPECT_EQ(effect(), "sound/rewards/coin_fly");
    // The coins are still in flight, and the wallet is credited when they land, not when the wheel
    // stops or the popup closes.
    EXPECT_EQ(wallet().GetCoinCount(), 0);
    game.Step(0.8);
    EXPECT_EQ(effect(), "sound/rewards/coins");
    EXPECT_EQ(wallet().GetCoinCount(), 500);

    const auto& cell = AudioController::con()->CellAudioSource;
    ASSERT_TRUE(OpenPopup());
    game.Step(0.2);
    ASSERT_TRUE(cell.Clip());
    EXPECT_EQ(cell.Clip()->Address(), "sound/ui/tick_loop");
    EXPECT_TRUE(cell.Loop());
    // The ticking runs on a looping source of the audio controller, which lives on after the
    // popup, so closing has to end the loop.
    ASSERT_TRUE(game.Tap("rouletteClose"));
    EXPECT_FALSE(cell.Loop());
}

TEST_F(Roulette, SpinAgainCountsTheResultLeavesTheSpinFreeAndSpinsAtOnce) {
    ZuzuvidRoulettePopup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->StartTestSpin(R::Redo);
    // Waits for the count and not for the wheel to stop, because the result is recorded before the
    // next spin starts and the checks below belong in that gap.
    ASSERT_TRUE(game.StepUntil([&] { return model().zuzuvidRouletteSpinCount == 1; }, 30));
    EXPECT_FALSE(model().zuzuvidRouletteClaimed);
    EXPECT_TRUE(model().rouletteEndDate.isEmpty());
    ASSERT_TRUE(game.StepUntil([&] { return popup->Spinning(); }, 5));  // the new spin
    // The event is logged when a spin starts and the count goes up when it ends, so with the
    // second spin under way there are two events and one result.
    EXPECT_EQ(CountOf("ZuzuvidRouletteClaimed"), 2u);
}

TEST_F(Roulette, OfflineTheWheelDoesNotTurn) {
    ZuzuvidRoulettePopup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    // The connection goes after the popup has opened, so it is the tap that notices. The popup
    // then closes without a result, an event or a used spin.
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("rouletteSpin"));
    game.Step(1);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(model().zuzuvidRouletteSpinCount, 0);
    EXPECT_EQ(CountOf("ZuzuvidRouletteClaimed"), 0u);
}

TEST_F(Roulette, TheFreeSpinComesBackWhenTheWaitIsOver) {
    // Stores a claim made just now with a wait of six hours, the state a paying spin would have
    // left.
    liveops::ChangePlayer(
        [](PlayerSaveData& m) { WriteTimed(m, TimedReward::Roulette, ClaimedUntil(noon, 6)); });
    ASSERT_TRUE(OpenPopup());
    game.Step(1.1);
    // A few seconds of the six hours have passed by now. Matching up to the tens of seconds
    // accepts 05:59:50 to 05:59:59, so the exact number of steps does not matter.
    EXPECT_TRUE(TapText().startsWith("05:59:5")) << TapText().toStdString();
    ASSERT_TRUE(game.Tap("rouletteSpin"));  // only shakes
    game.Step(2);
    EXPECT_EQ(model().zuzuvidRouletteSpinCount, 0);
    // Five seconds past the six hours, 21605 in all. The fetched date has to follow the clock, so
    // it is supplied anew before the popup gets a little over a second to notice.
    engine::clock().JumpDate(6 * 3600 + 5);
    FetchDate(engine::clock().UtcNow().toString(Qt::ISODate));
    game.Step(1.1);
    EXPECT_FALSE(model().zuzuvidRouletteClaimed);
    EXPECT_EQ(TapText(), "Ready");
}

}  // namespace
}  // namespace liveops_test
