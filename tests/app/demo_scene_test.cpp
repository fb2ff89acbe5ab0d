#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/audio/audio_output.h"
#include "engine/data/random.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "support/game.h"

namespace {

// The program's first scene loads, binds and answers taps through the real window; its throws come from
// the rules' generator, so a seed replays them.
TEST(DemoScene, RollThrowsTheSeededDieAndTheSoundToggleMutes) {
    test::Game game;
    RegisterScenes();
    engine::rules().Seed(7);
    engine::Random replay(7);
    engine::Scene scene = engine::LoadScene("Demo");
    game.Step(0.1);
    engine::Label status(scene.root().Find("status"));
    ASSERT_TRUE(game.Tap("Roll"));
    EXPECT_EQ(status.text(), QString("Throw 1: a %1").arg(replay.Range(1, 7)));
    ASSERT_TRUE(game.Tap("soundToggle"));
    EXPECT_EQ(status.text(), "Sound off");
    EXPECT_EQ(engine::MasterVolume(), 0);
    ASSERT_TRUE(game.Tap("soundToggle"));
    EXPECT_EQ(engine::MasterVolume(), 1);
    game.Step(1);
}

}  // namespace
