// A roll from the decision to the hand-over: the face decided is the face the die shows and the face the
// seat receives, handed over at the die's first live contact.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "dice/dice3d_events.h"
#include "dice/dice_controller.h"
#include "dice/dice_fixture.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

// The face starts at -2, which is neither a face nor the -1 that asks for a skip, so a hand-over
// that never came cannot pass for a real one.
struct Handed {
    int face = -2;
    bool skipped = false;
    int count = 0;
};

class RollFlow : public testing::Test {
protected:
    void SetUp() override {
        f.Warrior(4);
        // The whole record is replaced, so the old count is carried over by hand; a second
        // hand-over of one roll would show as 2.
        controller.OnDiceRoll = [this](int face, bool skip) { handed = {face, skip, handed.count + 1}; };
        // A bot's landing is handed over at once, as the re-roll booster does.
        EventManager::OnDiceDropEvent.Subscribe(this, nullptr,
                                                [this] { controller.OnDiceThrowComplete(false); });
    }
    // The handler captures this fixture, so it has to be off the event before the fixture is
    // destroyed.
    void TearDown() override { EventManager::OnDiceDropEvent.Unsubscribe(this, nullptr); }

    test::Game game;
    engine::Node page = engine::Instantiate("DiceStageFixture");
    Dice3dEvents* dice = page.Find("dice").Get<Dice3dEvents>();
    DiceFixture f;
    // Built from f.match and f.random, so f must stay declared above it.
    DiceController controller{f.match, f.random};
    Handed handed;
};

TEST_F(RollFlow, TheFaceDecidedIsShownAndHandedOverAtTheFirstContact) {
    for (int roll = 0; roll < 12; ++roll) {
        // Clears the previous roll's record, otherwise the wait below would end at once on the old
        // count.
        handed = {};
        const int face = controller.DecideFace({});
        controller.Roll(face, page.Find("anchorA"), true, false);
        EXPECT_EQ(handed.count, 0) << "nothing is handed over before the die lands";
        ASSERT_TRUE(game.StepUntil([&] { return handed.count > 0; }, 4));
        EXPECT_EQ(handed.face, face);
        EXPECT_FALSE(handed.skipped);
        // The hand-over comes at the first contact while the die still moves, so the face can be
        // read only after this second wait. The count is checked again afterwards to show that
        // later bounces hand over nothing more.
        ASSERT_TRUE(game.StepUntil([&] { return dice->dicePhysics()->_isDiceStopped; }, 8));
        EXPECT_EQ(dice->FaceShown(), face);
        EXPECT_EQ(handed.count, 1);
    }
}

TEST_F(RollFlow, NoFaceSkipsTheTurnOnTheNextTickWithoutAThrow) {
    controller.Roll(-1, page.Find("anchorA"), true, false);
    EXPECT_EQ(handed.count, 0);
    game.Step(1.0 / 60);
    EXPECT_EQ(handed.count, 1);
    EXPECT_TRUE(handed.skipped);
    EXPECT_FALSE(dice->dicePhysics()->Thrown());
}

TEST_F(RollFlow, AfterAReRollTheFaceComesHalfASecondAfterTheLanding) {
    controller.Roll(2, page.Find("anchorA"), false, true);
    controller.OnDiceThrowComplete(true);
    // The two steps bracket the half second: nothing at 0.45 s, the face by 0.55 s.
    game.Step(0.45);
    EXPECT_EQ(handed.count, 0);
    game.Step(0.1);
    EXPECT_EQ(handed.count, 1);
    EXPECT_EQ(handed.face, 2);
}

TEST_F(RollFlow, NothingIsThrownOnceTheMatchHasEnded) {
    // The match is ended before both calls. The one-second step outlasts the next-tick skip as
    // well as the half-second delay, so a pending hand-over of either kind would be caught.
    controller.isGameRunning = [] { return false; };
    controller.Roll(3, page.Find("anchorA"), true, false);
    controller.SkipTurn();
    game.Step(1);
    EXPECT_EQ(handed.count, 0);
    EXPECT_FALSE(dice->dicePhysics()->Thrown());
}

}  // namespace
