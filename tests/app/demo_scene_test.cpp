#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "support/game.h"

namespace {

// The program's first scene loads, binds and answers taps through the real window.
TEST(DemoScene, RollAndToggleAnswerTaps) {
    test::Game game;
    RegisterScenes();
    engine::Scene scene = engine::LoadScene("Demo");
    game.Step(0.1);
    engine::Label status(scene.root().Find("status"));
    ASSERT_TRUE(game.Tap("Roll"));
    EXPECT_EQ(status.text(), "Rolls: 1");
    ASSERT_TRUE(game.Tap("soundToggle"));
    EXPECT_EQ(status.text(), "Sound off");
    game.Step(1);
}

}  // namespace
