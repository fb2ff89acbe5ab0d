// A destroyed tree that holds a 3D view on a shown window outlives its frame a little, out of sight, until
// the renderer has let go of its meshes; nothing it owned runs on meanwhile, and then it is gone.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "engine/runtime/widget.h"
#include "engine/time/tween.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

TEST(ViewRetirement, ADestroyedViewStopsAtOnceAndGoesAfterTwoDrawings) {
    if (!test::PrepareDrawing()) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    test::Game game{QSize(270, 585)};
    game.runtime().Show();
    engine::Node arena = engine::Instantiate("ArenaView");
    game.Step(0.1);
    game.runtime().Grab();
    bool finished = false;
    engine::Widget(arena).TweenScale(1.1f, 0.5f).OnComplete([&finished] { finished = true; });
    QPointer<QObject> kept(arena.get());
    arena.Destroy();
    game.Step(0.05);
    ASSERT_TRUE(kept) << "kept until the renderer lets go of its meshes";
    EXPECT_FALSE(qobject_cast<QQuickItem*>(kept.data())->isEnabled());
    game.Step(1);
    EXPECT_FALSE(finished) << "a tween of the destroyed tree ran on";
    for (int i = 0; i < 3 && kept; ++i) {
        game.runtime().Grab();
        game.Step(0.05);
    }
    EXPECT_FALSE(kept);
}

}  // namespace
