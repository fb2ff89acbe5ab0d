// The menus' warrior portrait: it breathes, laughs on its trigger and keeps still while a match runs.
#include <gtest/gtest.h>

#include "core/running_match.h"
#include "engine/runtime/templates.h"
#include "shell/warrior_portrait.h"
#include "support/game.h"

namespace {

// game is declared first, so it exists before the portrait is instantiated and outlives it; the
// destructor body destroys the node while the game is still there.
struct WarriorPortraitTest : testing::Test {
    test::Game game;
    engine::Node portrait = engine::Instantiate("WarriorPortrait");
    WarrirorAnimationUI& ui = *portrait.Get<WarrirorAnimationUI>();
    engine::Widget face{portrait.Find("face")};
    ~WarriorPortraitTest() override {
        // The probe outlasts a test, so it is cleared here; one left by the running-match test
        // would keep the next portrait still.
        SetMatchProbe({});
        portrait.Destroy();
    }
    // The highest the face rises over the given time.
    float HighestRise(double seconds) {
        // Rise is measured from where the face is at the call, sampled every 0.05 s; a face that
        // only sinks gives 0.
        const float rest = face.localPosition().y();
        float highest = 0;
        for (double t = 0; t < seconds; t += 0.05) {
            game.Step(0.05);
            highest = std::max(highest, face.localPosition().y() - rest);
        }
        return highest;
    }
};

TEST_F(WarriorPortraitTest, ItBreathesUntilALaughAndLaughsAgainWithoutTheResetFlag) {
    game.Step(0.1);
    EXPECT_EQ(ui.animator().clip(), "warriorIdle");
    game.Step(1.3);
    EXPECT_GT(face.localScale().x(), 1.01f) << "breathing in";
    EXPECT_FLOAT_EQ(HighestRise(0.5), 0) << "breathing does not hop";

    ui.PlayAnimation("warriorLaugh_Cut");
    EXPECT_GT(HighestRise(0.6), 10);
    // About 3.6 s after the call the laugh is still the clip, whereas with the flag set it is back
    // to idle at most 2.7 s after it began.
    game.Step(3);
    EXPECT_EQ(ui.animator().clip(), "warriorLaugh_Cut") << "no reset flag: the laugh comes again";
}

TEST_F(WarriorPortraitTest, AResetAndPlayLaughsTwoSecondsLaterThenRests) {
    game.Step(0.1);
    ui.ResetAndPlay("warriorLaugh_Cut");
    EXPECT_TRUE(ui.animator().GetBool("Should_Reset"));
    game.Step(1.9);
    EXPECT_EQ(ui.animator().clip(), "warriorIdle");
    game.Step(0.2);
    EXPECT_EQ(ui.animator().clip(), "warriorLaugh_Cut");
    game.Step(2.5);
    EXPECT_EQ(ui.animator().clip(), "warriorIdle") << "the reset flag sends it back to breathing";
}

TEST_F(WarriorPortraitTest, AClipEndsWhereTheLayoutPutTheFaceEvenWhenCutShort) {
    game.Step(0.1);
    const QVector2D laidOut = face.localPosition() + QVector2D(300, -480);
    face.SetLocalPosition(laidOut);  // the card is laid out after the portrait woke
    ui.PlayAnimation("warriorLaugh_Cut");
    game.Step(0.2);
    // Without this, the check below could pass on a face that never moved. No step follows the
    // next PlayAnimation, so the call itself must put the face back.
    ASSERT_GT((face.localPosition() - laidOut).length(), 1) << "mid-hop";
    ui.PlayAnimation("warriorIdle");
    EXPECT_LT((face.localPosition() - laidOut).length(), 0.01f);
    EXPECT_FLOAT_EQ(face.localRotation(), 0);
}

TEST_F(WarriorPortraitTest, NothingPlaysWhileAMatchRuns) {
    game.Step(0.1);
    SetMatchProbe([] { return std::optional<RunningMatch>(RunningMatch{}); });
    ui.PlayAnimation("warriorLaugh_Cut");
    ui.ResetAndPlay("warriorLaugh_Cut");
    // Longer than the 2 s delay of ResetAndPlay, so a laugh merely put off would have begun by
    // now.
    game.Step(2.5);
    EXPECT_EQ(ui.animator().clip(), "warriorIdle");
    EXPECT_FALSE(ui.animator().GetBool("Should_Reset"));
}

}  // namespace
