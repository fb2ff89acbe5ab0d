// The match's die on the bus: moved to a seat, thrown onto a face, reporting its first live contact once,
// shaking the camera for a six, and hidden again.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "dice/dice3d_events.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

int drops = 0, shakes = 0;
void CountDrop() {
    ++drops;
}
void CountShake(float, float, int, float) {
    ++shakes;
}

class Dice3d : public testing::Test {
protected:
    void SetUp() override {
        drops = shakes = 0;
        EventManager::OnDiceDropEvent.Subscribe(&CountDrop);
        EventManager::OnDiceValue6Event.Subscribe(&CountShake);
    }
    void TearDown() override {
        EventManager::OnDiceDropEvent.Unsubscribe(&CountDrop);
        EventManager::OnDiceValue6Event.Unsubscribe(&CountShake);
    }
    bool Settle() {
        return game.StepUntil([&] { return dice->dicePhysics()->_isDiceStopped; }, 8);
    }

    test::Game game;
    engine::Node page = engine::Instantiate("DiceStageFixture");
    engine::Node anchor = page.Find("anchorA");
    Dice3dEvents* dice = page.Find("dice").Get<Dice3dEvents>();
    engine::Node3D die{page.Find("die")};
};

TEST_F(Dice3d, LandsOnEachFaceAndReportsItsFirstContactOnce) {
    ASSERT_TRUE(dice);
    EventManager::ChangeDiceParnetEventCaller(anchor);
    for (int face = 0; face < 6; ++face) {
        drops = 0;
        EventManager::Throw3dDiceEventCaller(face);
        EventManager::ChangeDiceVisibilityEventCaller(true);
        EXPECT_EQ(drops, 0) << "the rehearsal's contacts are silent";
        EXPECT_TRUE(die.activeSelf());
        ASSERT_TRUE(Settle()) << face;
        EXPECT_EQ(dice->FaceShown(), face);
        EXPECT_EQ(drops, 1);
        // At rest in its tray, below the seat's anchor.
        const QVector3D offset = die.position() - engine::Node3D(anchor).position();
        EXPECT_NEAR(offset.y(), -Dice3D::DiceTray{}.floorDepth + 0.35f, 0.05f);
        EXPECT_LT(std::max(std::abs(offset.x()), std::abs(offset.z())), 3.5f);
    }
}

TEST_F(Dice3d, ASixShakesTheCameraOnceAfterItTouchesTheGround) {
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EventManager::Throw3dDiceEventCaller(5);
    ASSERT_TRUE(game.StepUntil([] { return drops > 0; }, 4));
    EXPECT_EQ(shakes, 0);
    game.Step(0.1);
    EXPECT_EQ(shakes, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shakes, 1);
    // Another face shakes nothing.
    EventManager::Throw3dDiceEventCaller(2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(shakes, 1);
}

TEST_F(Dice3d, HidingShrinksTheDieAwayAndCancelsAPendingSix) {
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EventManager::Throw3dDiceEventCaller(5);
    EventManager::ChangeDiceVisibilityEventCaller(false);
    game.Step(0.5);
    EXPECT_FALSE(die.activeSelf());
    EXPECT_FALSE(dice->collisonControl().isValue6);
    game.Step(3);
    EXPECT_EQ(shakes, 0);
}

TEST_F(Dice3d, FollowsTheSeatOnTurn) {
    engine::Node other = page.Find("anchorB");
    EventManager::ChangeDiceParnetEventCaller(other);
    EventManager::Throw3dDiceEventCaller(3);
    ASSERT_TRUE(Settle());
    const QVector3D offset = die.position() - engine::Node3D(other).position();
    EXPECT_NEAR(offset.y(), -Dice3D::DiceTray{}.floorDepth + 0.35f, 0.05f);
    EXPECT_EQ(dice->FaceShown(), 3);
}

// Given a rest spot, the die hops there once it lies still, squared to the board, showing the face thrown,
// with its light above it; the next throw starts from the anchor again.
TEST_F(Dice3d, OnceAtRestTheDieHopsToItsRestSpotSquaredWithTheFaceThrown) {
    engine::Node3D light{page.Find("dieLight")};
    EventManager::ChangeDiceParnetEventCaller(anchor);
    const QVector3D ground =
        engine::Node3D(anchor).position() - QVector3D(0, Dice3D::DiceTray{}.floorDepth, 0);
    const QVector3D spot = ground + QVector3D(1.7f, 0, -1.2f);
    dice->SetRestSpot(spot);
    for (int face : {0, 5, 3}) {
        EventManager::Throw3dDiceEventCaller(face);
        EXPECT_FALSE(dice->laidToRest());
        ASSERT_TRUE(game.StepUntil([&] { return dice->laidToRest(); }, 8)) << face;
        EXPECT_EQ(dice->FaceShown(), face);
        EXPECT_NEAR((die.position() - spot).length(), 0.35f, 0.02f) << "lying on the ground at the spot";
        // Squared: every edge of the die runs along the board's axes.
        for (QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
            const QVector3D edge = die.rotation().rotatedVector(axis);
            EXPECT_NEAR(std::max({std::abs(edge.x()), std::abs(edge.y()), std::abs(edge.z())}), 1, 1e-3f);
        }
        EXPECT_NEAR(light.position().x(), die.position().x(), 1e-3f);
        EXPECT_NEAR(light.position().z(), die.position().z(), 1e-3f);
    }
}

// The die's light never leaves the scene, which would change the lights that every lit material is drawn
// with: out, it hangs far under the board; at rest it shines from above the die, and it goes under again
// when the die steps aside, is thrown or is hidden.
TEST_F(Dice3d, TheLightStaysInTheSceneAndGoesUnderTheBoardWhenOut) {
    engine::Node3D light{page.Find("dieLight")};
    const auto under = [&] { return light.activeSelf() && light.position().y() < die.position().y() - 100; };
    const auto above = [&] {
        return light.activeSelf() && light.position().y() > die.position().y() &&
               std::abs(light.position().x() - die.position().x()) < 1e-3f;
    };
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EXPECT_TRUE(under());
    EventManager::Throw3dDiceEventCaller(2);
    game.Step(0.1);
    EXPECT_TRUE(under()) << "rolling";
    ASSERT_TRUE(Settle());
    game.Step(0.1);
    EXPECT_TRUE(above()) << "at rest";
    dice->StepAside(true);
    EXPECT_TRUE(under()) << "stepped aside";
    dice->StepAside(false);
    game.Step(0.1);
    EXPECT_TRUE(above()) << "back";
    EventManager::ChangeDiceVisibilityEventCaller(false);
    game.Step(0.5);
    EXPECT_TRUE(under()) << "hidden";
}

// The die and its rings are drawn far under the board a few frames after they come into sight, for more
// than one frame (a slow window steps the game more than once between two drawings), so that their shaders
// are built then and not on the first throw; after it everything is as before, and a throw in the middle
// of it takes the die over.
TEST_F(Dice3d, IsDrawnUnderTheBoardSoonAfterComingIntoSight) {
    engine::MeshView puff{page.Find("contactPuff")}, glow{page.Find("sixGlow")};
    const auto drawnUnder = [&](const engine::Node3D& n) {
        return n.activeSelf() && n.position().y() < engine::Node3D(page).position().y() - 100;
    };
    int framesDrawn = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.Step(1.0 / 60);
        if (drawnUnder(die)) {
            ++framesDrawn;
            EXPECT_TRUE(drawnUnder(puff) && drawnUnder(glow));
            EXPECT_GT(puff.materialValue("opacity").toFloat(), 0.5f) << "a see-through ring draws nothing";
        }
    }
    EXPECT_GE(framesDrawn, 2);
    EXPECT_FALSE(die.activeSelf() || puff.activeSelf() || glow.activeSelf());
    EXPECT_EQ(puff.materialValue("opacity").toFloat(), 0);
    EventManager::ChangeDiceParnetEventCaller(anchor);
    EventManager::Throw3dDiceEventCaller(4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(dice->FaceShown(), 4);
}

TEST_F(Dice3d, AThrowWhileItIsDrawnUnderTheBoardTakesTheDieOver) {
    EventManager::ChangeDiceParnetEventCaller(anchor);
    ASSERT_TRUE(game.StepUntil([&] { return die.activeSelf(); }, 1));
    EventManager::Throw3dDiceEventCaller(1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(die.activeSelf());
    EXPECT_EQ(dice->FaceShown(), 1);
    const QVector3D offset = die.position() - engine::Node3D(anchor).position();
    EXPECT_NEAR(offset.y(), -Dice3D::DiceTray{}.floorDepth + 0.35f, 0.05f);
}

TEST_F(Dice3d, TheContactDustAndTheGoldOfASixPlayOnlyLive) {
    engine::Node3D puff{page.Find("contactPuff")}, glow{page.Find("sixGlow")};
    EventManager::ChangeDiceParnetEventCaller(anchor);
    for (int face : {5, 2}) {
        EventManager::Throw3dDiceEventCaller(face);
        EXPECT_FALSE(puff.activeSelf()) << "the rehearsal raised no dust";
        ASSERT_TRUE(game.StepUntil([] { return drops > 0; }, 4));
        drops = 0;
        EXPECT_TRUE(puff.activeSelf());
        // At the floor, where the die first touched it.
        EXPECT_NEAR(puff.position().y(),
                    engine::Node3D(anchor).position().y() - Dice3D::DiceTray{}.floorDepth, 0.05f);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(glow.activeSelf(), face == 5) << face;
        game.Step(1);
        EXPECT_FALSE(puff.activeSelf());
        EXPECT_FALSE(glow.activeSelf());
    }
}

TEST_F(Dice3d, AReRolledDieKeepsTheReRollLookUntilTheNextOrdinaryThrow) {
    const engine::Node3D skin(page.Find("dice"));
    const QColor face = skin.Get("faceColour").value<QColor>();
    EventManager::DiceReRollAnimationCompleteEventCaller();
    EXPECT_NE(skin.Get("faceColour").value<QColor>(), face);
    EXPECT_EQ(skin.Get("pipColour").value<QColor>(), QColor(0xF6D06F));
    EventManager::DiceResetDiceEventCaller();
    EXPECT_EQ(skin.Get("faceColour").value<QColor>(), face);
}

}  // namespace
