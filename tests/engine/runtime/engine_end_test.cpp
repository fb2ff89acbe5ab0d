// The engine ends with nothing counted as being made, whatever was half made when it was given up: a copy
// made over frames, copies made ahead, a scene's load. Ending it warns of any such item (a warning fails
// the test).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/runtime/made_ahead.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

struct HalfMade {
    const char* name;
    // Begins the making and gives it up after a frame; false when it was no longer half made.
    std::function<bool(test::Game&, const engine::Node& parent)> giveUp;
};

class EngineEnd : public testing::TestWithParam<HalfMade> {};

TEST_P(EngineEnd, EndsWithNothingBeingMadeAfterAHalfMadeCopyWasGivenUp) {
    {
        test::Game game;
        engine::IncubateOverFrames();
        engine::SetCopyMakingBudget(1);
        engine::Node parent = engine::Instantiate("LifecycleFixture");
        EXPECT_TRUE(GetParam().giveUp(game, parent));
        game.Step(1.0 / 60);
    }
    engine::SetCopyMakingBudget(10);
    const engine::QmlEngineLifetime ending;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, EngineEnd,
    testing::Values(HalfMade{"MadeCopy",
                             [](test::Game& game, const engine::Node& parent) {
                                 auto copy = std::make_unique<engine::MadeCopy>("MadeCopyFixture", parent);
                                 game.Step(1.0 / 60);
                                 return !copy->ready();
                             }},
                    HalfMade{"MadeAhead",
                             [](test::Game& game, const engine::Node& parent) {
                                 engine::MakeAhead("ManyItemsFixture", 2, parent.get());
                                 game.Step(1.0 / 60);
                                 const bool making = engine::CopyMakingBudget().has_value();
                                 engine::AbandonMadeAhead();
                                 return making;
                             }},
                    HalfMade{"SceneLoad",
                             [](test::Game& game, const engine::Node&) {
                                 engine::SetSceneList({{"HalfMade", "ManyItemsFixture"}});
                                 const engine::SceneLoad load = engine::LoadSceneAsync("HalfMade");
                                 game.Step(1.0 / 60);
                                 const bool loading = !load.isDone();
                                 engine::AbandonSceneLoads();
                                 return loading;
                             }}),
    [](const testing::TestParamInfo<HalfMade>& info) { return std::string(info.param.name); });

}  // namespace
