/*
 * Starts tweens through widget, label and 3D handles, steps the game by fixed times and compares
 * the values midway and after the end. Most steps add up to slightly more than the duration, so
 * that a finished tween is read. The fixture's page serves the single tests, while each widget
 * case gets a copy of its own.
 */
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

class HandleTweens : public testing::Test {
protected:
    test::Game game;
    engine::Node page = engine::Instantiate("World3DFixture");
    engine::Widget box{page.Find("box")};
    engine::Label label{page.Find("label")};
    engine::Node3D piece{page.Find("piece")};
};

struct WidgetCase {
    const char* name;
    std::function<void(const engine::Widget&)> start;
    std::function<float(const engine::Widget&)> read;
    // Expected values after 0.5 and after 1.1 seconds.
    float halfway, end;
};

TEST_F(HandleTweens, TheWidgetsOneLineTweensReachTheirEndsOnGameTime) {
    // Taken from the fixture's own box but used with the copies, which come from the same template
    // and so start at the same place.
    const QVector2D at = box.position();
    const WidgetCase cases[] = {
        {"rotation past 360", [](auto& w) { w.TweenRotation(720, 1).Ease(engine::Ease::Linear); },
         [](auto& w) { return w.localRotation(); }, 360, 720},
        {"fade", [](auto& w) { w.TweenAlpha(0, 1).Ease(engine::Ease::Linear); },
         [](auto& w) { return w.alpha(); }, 0.5f, 0},
        {"scale, there and back",
         [](auto& w) { w.TweenScale(2, 0.5f).Ease(engine::Ease::Linear).Loops(2, engine::Loop::Yoyo); },
         [](auto& w) { return w.localScale().x(); }, 2, 1},
        {"relative move",
         [](auto& w) {
             w.TweenMoveBy({300, 0}, 1).Ease(engine::Ease::Linear);
         },
         [at](auto& w) { return w.position().x() - at.x(); }, 150, 300},
        {"jump", [at](auto& w) { w.TweenJump(at + QVector2D(400, 0), 100, 1, 1).Ease(engine::Ease::Linear); },
         [at](auto& w) { return w.position().y() - at.y(); }, 100, 0},
        {"size",
         [](auto& w) {
             // A known start makes the middle checkable: halfway from 100 to 400 is 250.
             w.Set("width", 100.0);
             w.TweenSize({400, 200}, 1).Ease(engine::Ease::Linear);
         },
         [](auto& w) { return w.size().x(); }, 250, 400},
        {"colour", [](auto& w) { w.TweenColor(QColor(0, 0, 255), 1).Ease(engine::Ease::Linear); },
         [](auto& w) { return float(w.Get("color").template value<QColor>().blueF()); }, 0.5f + 0.06f, 1},
    };
    for (const WidgetCase& c : cases) {
        engine::Node copy = engine::Instantiate("World3DFixture");
        engine::Widget w(copy.Find("box"));
        c.start(w);
        game.Step(0.5);
        // The tolerance is 6 percent of the expected value but at least 0.06: 21.6 for a rotation
        // of 360, 0.06 for an alpha of 0.5.
        EXPECT_NEAR(c.read(w), c.halfway, 0.06f * std::max(1.0f, std::abs(c.halfway))) << c.name;
        game.Step(0.6);
        EXPECT_NEAR(c.read(w), c.end, 0.01f * std::max(1.0f, std::abs(c.end))) << c.name;
        copy.Destroy();
    }
}

TEST_F(HandleTweens, ALabelCountsUpAndATweenDiesSilentlyWithItsNode) {
    label.TweenCount(0, 100, 1).Ease(engine::Ease::Linear);
    game.Step(0.5);
    EXPECT_NEAR(label.text().toInt(), 50, 2);
    game.Step(0.6);
    EXPECT_EQ(label.text(), "100");

    // Both would run for 10 seconds, so they are still under way when the page goes.
    const engine::Tween spin = box.TweenRotation(3600, 10);
    const engine::Tween move = piece.TweenPosition({0, 100, 0}, 10);
    game.Step(0.1);
    page.Destroy();
    // Destroy takes effect at the end of a frame, so a step is needed before the handles are
    // empty.
    game.Step(0.1);
    ASSERT_FALSE(box);
    ASSERT_FALSE(piece);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(move.IsActive());
    game.Step(1);  // and no warning of an empty handle
}

TEST_F(HandleTweens, A3DNodeMovesTurnsPastAFullTurnAndLooksAtAPoint) {
    piece.TweenPosition({0, 300, 0}, 1);
    game.Step(1.1);
    EXPECT_NEAR((piece.position() - QVector3D(0, 300, 0)).length(), 0, 0.01f);

    // Beyond360 keeps the full turn in 450. Reduced to 90 degrees the node would stand at 45
    // halfway, where the cosine is positive; at 225 it is about -0.71.
    piece.TweenRotation({0, 0, 450}, 1, engine::RotateMode::Beyond360).Ease(engine::Ease::Linear);
    game.Step(0.5);
    // A quarter turn past half of 450: the node has swung through 225 degrees.
    const QVector3D halfway = piece.localRotation().rotatedVector({1, 0, 0});
    EXPECT_NEAR(halfway.x(), std::cos(qDegreesToRadians(225.0f)), 0.05f);
    game.Step(0.6);

    const QVector3D target(500, 300, 200);
    piece.TweenLookAt(target, 0.5f);
    game.Step(0.6);
    // The piece stands at (0, 300, 0) after the first tween, so it should face along (500, 0,
    // 200), normalised.
    EXPECT_NEAR((piece.forward() - (target - piece.position()).normalized()).length(), 0, 0.01f);

    engine::Node3D(page.Find("holderB")).TweenPunchScale({1, 1, 1}, 0.5f);
    game.Step(0.6);
    // A punch swings out and comes back, so the scale must end where it began.
    EXPECT_NEAR((engine::Node3D(page.Find("holderB")).localScale() - QVector3D(1, 1, 1)).length(), 0, 1e-3f);
}

}  // namespace
