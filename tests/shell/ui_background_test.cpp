// The menus' moving background: the still stays until the film plays, then fades out; hidden, the
// background lets the film go, and shown again it brings the still back until the film plays once more.
#include <gtest/gtest.h>

#include <QUrl>

#include "engine/runtime/controls.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"
#include "shell/ui_background.h"
#include "support/game.h"

namespace {

// Members initialise in declaration order, so root has to stay first: the other three are looked
// up in it. Nothing here destroys the node, so a test ends with root.Destroy() and a short step
// while its game still exists.
struct Background {
    engine::Node root = engine::Instantiate("MenuBackground");
    UIBackground* behaviour = root.Get<UIBackground>();
    engine::VideoView film{root.Find("film")};
    engine::Widget still{root.Find("still")};

    // Plays the film and lets the still fade out.
    void PlayUntilTheStillHasFaded(test::Game& game) {
        behaviour->LoadBackGroundVideo();
        ASSERT_TRUE(game.WaitUntil([&] { return film.playing(); }, 10));
        // The two steps bracket the fade: the still is there 0.1 s after the film is seen playing
        // and gone after 0.1 + 1.2 = 1.3 s.
        game.Step(0.1);
        EXPECT_TRUE(film.activeSelf());
        EXPECT_TRUE(still.activeSelf()) << "it fades before it goes";
        game.Step(1.2);
        EXPECT_FALSE(still.activeSelf());
    }
};

TEST(UIBackgroundTest, TheStillGivesWayToTheFilmOnceItPlaysAndASecondLoadStartsNoOtherFilm) {
    test::Game game;
    Background background;
    ASSERT_NE(background.behaviour, nullptr);
    game.Step(0.5);
    EXPECT_FALSE(background.film.playing()) << "the headless game keeps the still unless asked";
    ASSERT_TRUE(background.still.activeSelf());

    background.PlayUntilTheStillHasFaded(game);
    // The film is already playing, so this call must leave it alone; isLoaded() reads false even
    // so and cannot tell whether a film plays.
    background.behaviour->LoadBackGroundVideo();
    EXPECT_FALSE(background.behaviour->isLoaded());
    EXPECT_TRUE(background.film.playing());
    background.root.Destroy();
    game.Step(0.05);
}

TEST(UIBackgroundTest, AHiddenBackgroundLetsTheFilmGoAndShownAgainPlaysItBehindTheStill) {
    test::Game game;
    Background background;
    ASSERT_NE(background.behaviour, nullptr);
    background.PlayUntilTheStillHasFaded(game);

    background.root.SetActive(false);
    game.Step(0.1);
    EXPECT_FALSE(background.film.playing());
    EXPECT_TRUE(background.film.Get("source").toUrl().isEmpty()) << "the decoder goes with its clip";
    EXPECT_FALSE(background.behaviour->holdsVideo());

    // No load call here: after the earlier one, activation alone has to start the film. The step
    // is kept to 0.02 s to see the still back at full alpha before a new fade gets under way.
    background.root.SetActive(true);
    game.Step(0.02);
    EXPECT_TRUE(background.still.activeSelf());
    EXPECT_FLOAT_EQ(background.still.alpha(), 1);
    ASSERT_TRUE(game.WaitUntil([&] { return background.film.playing(); }, 10));
    game.Step(1.3);
    EXPECT_FALSE(background.still.activeSelf());
    background.root.Destroy();
    game.Step(0.05);
}

TEST(UIBackgroundTest, TheFilmPausesWhileTheGameIsInTheBackgroundAndPlaysOnAfter) {
    test::Game game;
    Background background;
    ASSERT_NE(background.behaviour, nullptr);
    background.PlayUntilTheStillHasFaded(game);

    engine::SendApplicationPause(true);
    ASSERT_TRUE(game.WaitUntil([&] { return !background.film.playing(); }, 10));
    // Unlike hiding, which empties the source, a pause keeps the clip, so the film can play on
    // without another load.
    EXPECT_FALSE(background.film.Get("source").toUrl().isEmpty()) << "paused, not let go";
    engine::SendApplicationPause(false);
    ASSERT_TRUE(game.WaitUntil([&] { return background.film.playing(); }, 10));
    background.root.Destroy();
    game.Step(0.05);
}

}  // namespace
