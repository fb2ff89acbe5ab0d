// A tree destroyed while its 3D loader still makes its content leaves the engine counting nothing as being
// made: ending the engine then warns of no such item (a warning fails the test).
#include <gtest/gtest.h>

#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

constexpr int kLoading = 2;

TEST(LoadsInTree, ATreeDestroyedWhileItsLoaderMakesItsContentLeavesNothingBeingMade) {
    {
        test::Game game;
        engine::IncubateOverFrames();
        engine::Node tree = engine::Instantiate("LoadingLoaderFixture");
        game.Step(1.0 / 60);
        ASSERT_EQ(tree.Find("loader").get()->property("status").toInt(), kLoading);
        tree.Destroy();
        game.Step(1.0 / 60);
    }
    const engine::QmlEngineLifetime ending;
}

}  // namespace
