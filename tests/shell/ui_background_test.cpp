// The menus' moving background: the still stays until the film plays, then fades and goes.
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "shell/ui_background.h"
#include "support/game.h"

namespace {

TEST(UIBackgroundTest, TheStillGivesWayToTheFilmOnceItPlaysAndASecondLoadStartsNoOtherFilm) {
    test::Game game;
    engine::Node background = engine::Instantiate("MenuBackground");
    UIBackground* behaviour = background.Get<UIBackground>();
    ASSERT_NE(behaviour, nullptr);
    engine::VideoView film(background.Find("film"));
    game.Step(0.5);
    EXPECT_FALSE(film.playing()) << "the headless game keeps the still unless asked";
    ASSERT_TRUE(background.Find("still"));

    behaviour->LoadBackGroundVideo();
    ASSERT_TRUE(game.WaitUntil([&] { return film.playing(); }, 10));
    game.Step(0.1);
    EXPECT_TRUE(film.activeSelf());
    EXPECT_TRUE(background.Find("still")) << "it fades before it goes";
    game.Step(1.2);
    EXPECT_FALSE(background.Find("still"));

    behaviour->LoadBackGroundVideo();
    EXPECT_FALSE(behaviour->isLoaded());
    EXPECT_TRUE(film.playing());
    background.Destroy();
    game.Step(0.05);
}

}  // namespace
