// What the renderer draws after a 3D node changes parent, against where the node says it is.
#include <gtest/gtest.h>

#include <QImage>

#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

// Centre of the red pixels in window pixels, y down; nullopt when none are drawn.
std::optional<QPointF> RedAt(const QImage& image) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.redF() > 0.6 && c.greenF() < 0.3) sx += x, sy += y, ++n;
        }
    if (!n) return std::nullopt;
    return QPointF(sx / n, sy / n);
}

class ReparentDraw : public testing::Test {
protected:
    // The flat lens shows a unit of the world as one of the canvas, the origin at the window's centre and
    // the game's +z (forward) up; the window shows the canvas at half size.
    static QPointF Pixel(QVector3D world) { return {270 + world.x() / 2, 585 - world.z() / 2}; }

    void ExpectDrawnWhereItIs(const std::string& when) {
        game.Step(1.0 / 60);
        const auto red = RedAt(game.runtime().Grab());
        ASSERT_TRUE(red) << when;
        const QPointF expected = Pixel(block.position());
        EXPECT_NEAR(red->x(), expected.x(), 1.5) << when;
        EXPECT_NEAR(red->y(), expected.y(), 1.5) << when;
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
    engine::Node page = engine::Instantiate("ReparentFixture");
    engine::Node3D block{page.Find("block")}, second{page.Find("second")};
};

// A parent that is drawn already, one made in the same frame, one made inside another new one, and the
// first new one again once it is drawn.
TEST_F(ReparentDraw, TheNodeIsDrawnInItsNewParentsFrameEvenWhenThatParentIsNew) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    ExpectDrawnWhereItIs("before");
    struct Case {
        std::string name;
        std::function<engine::Node3D()> parent;
    };
    const auto made = [](const engine::Node3D& under) {
        engine::Node3D anchor(engine::Instantiate("ReparentAnchor", under.node()));
        anchor.SetLocalPosition({-20, 0, 40});
        return anchor;
    };
    engine::Node3D earlier;
    const std::vector<Case> cases = {
        {"drawn already", [this] { return second; }},
        {"made this frame", [&] { return earlier = made(second); }},
        {"inside a new one", [&] { return made(made(engine::Node3D(page.Find("first")))); }},
        {"back under an earlier one", [&] { return earlier; }},
    };
    for (const Case& c : cases) {
        block.SetParent(c.parent(), true);
        block.SetLocalPosition({0, 0, 0});
        ExpectDrawnWhereItIs(c.name);
        // It then follows its local moves there.
        block.SetLocalPosition({30, 0, -20});
        ExpectDrawnWhereItIs(c.name + ", moved");
    }
}

}  // namespace
