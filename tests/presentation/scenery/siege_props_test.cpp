// The war camp's siege engines in a real Kurukshetra match: both stand in view, clear of the HUD's top row;
// the cannon's first shot comes after its interval of match time and jolts the camera, a shot cannot be
// fired over another, and the catapult's stone leaves the cup, lands with a jolt and forms again.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QVector3D>
#include <algorithm>
#include <utility>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/node.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/widget.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/scenery/cannon_animation.h"
#include "presentation/scenery/catapult_animation.h"

namespace {

int shakes = 0;
void CountShake(float, float, int, float) {
    ++shakes;
}

class SiegeProps : public MatchHud {
protected:
    void SetUp() override {
        MatchHud::SetUp();
        shakes = 0;
        EventManager::OnDiceValue6Event.Subscribe(&CountShake);
    }
    void TearDown() override {
        EventManager::OnDiceValue6Event.Unsubscribe(&CountShake);
        MatchHud::TearDown();
    }
    // Steps until `done`, and tells whether a camera jolt came in the frame that made it true.
    bool StepUntilWithJolt(const std::function<bool()>& done, double seconds) {
        int before = shakes;
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            before = shakes;
            game.Step(1.0 / 30);
            if (done()) return shakes > before;
        }
        return false;
    }
};

// Through the 3D view at its start pose, the cannon's muzzle and trail and the catapult's arm and wheels
// lie on the screen and below the menu and camera buttons, which once hid the muzzle and its flash.
TEST_F(SiegeProps, BothEnginesStandInViewBelowTheHudsTopRow) {
    Load({}, "Kurukshetra");
    ASSERT_TRUE(StepToFirstTurn());
    const engine::Camera live(
        engine::Node(scene.root().Find("arena").get()->property("camera").value<QObject*>()));
    float topRow = 2340;
    for (const char* button : {"hamburgerButton", "cameraToggleButton"}) {
        const engine::Widget widget{engine::Node(game.Find(button))};
        ASSERT_TRUE(widget) << button;
        topRow = std::min(topRow, widget.canvasMin().y());
    }
    auto* cannon = engine::FindFirst<CannonAnimation>();
    auto* catapult = engine::FindFirst<CatapultAnimation>();
    ASSERT_TRUE(cannon && catapult);
    const QVector3D muzzle = engine::Handle(cannon->node()).Get("muzzle").value<QVector3D>();
    // The templates' points are in the drawing's frame, whose z runs the other way.
    const std::pair<engine::Node, QVector3D> points[] = {
        {cannon->node(), {muzzle.x(), muzzle.y(), -muzzle.z()}},
        {cannon->node(), {0, 0.5f, -1.2f}},
        {catapult->node(), {0, 1.9f, 0}},
        {catapult->node(), {0, 0.2f, 0}}};
    for (const auto& [node, local] : points) {
        const QVector3D seen = live.WorldToCanvas(engine::Node3D(node).TransformPoint(local));
        EXPECT_GT(seen.x(), 40) << node.name().toStdString();
        EXPECT_LT(seen.x(), 1040) << node.name().toStdString();
        EXPECT_LT(seen.y(), topRow) << node.name().toStdString() << " lies under the HUD's top row";
    }
}

TEST_F(SiegeProps, TheCannonFiresAfterItsIntervalOfMatchTimeAndNotOverItsOwnShot) {
    Load({}, "Kurukshetra");
    auto* cannon = engine::FindFirst<CannonAnimation>();
    ASSERT_NE(cannon, nullptr);
    const double start = engine::clock().GameTime();
    EXPECT_TRUE(StepUntilWithJolt([&] { return cannon->shots() == 1; }, 61)) << "the shot jolts the camera";
    EXPECT_NEAR(engine::clock().GameTime() - start, 61, 0.2) << "61 s of match time after the level starts";
    EXPECT_TRUE(cannon->firing());
    cannon->onClicked();
    EXPECT_EQ(cannon->shots(), 1) << "no shot over a running one";
    game.Step(0.3);
    SaveShot("kurukshetra-cannon-shot");
    game.Step(3.8);
    EXPECT_FALSE(cannon->firing()) << "ready again 4 s after the shot";
    cannon->onClicked();
    EXPECT_EQ(cannon->shots(), 2);
}

TEST_F(SiegeProps, TheCatapultsStoneFliesLandsWithAJoltAndFormsAgain) {
    Load({}, "Kurukshetra");
    auto* catapult = engine::FindFirst<CatapultAnimation>();
    ASSERT_NE(catapult, nullptr);
    const engine::Handle prop(catapult->node());
    catapult->onClicked();
    game.Step(0.5);
    EXPECT_LT(prop.Get("ball").toDouble(), 0.02) << "the stone has left the cup";
    EXPECT_GE(prop.Get("flight").toDouble(), 0) << "and is in the air";
    SaveShot("kurukshetra-catapult-launch");
    EXPECT_TRUE(StepUntilWithJolt([&] { return prop.Get("flight").toDouble() < 0; }, 4))
        << "it lands with a jolt";
    game.Step(3);
    EXPECT_DOUBLE_EQ(prop.Get("ball").toDouble(), 1) << "a new stone has formed in the cup";
    EXPECT_EQ(catapult->launches(), 1);
}

}  // namespace
