#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QUrl>

#include "engine/core/content.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

TEST(VideoView, PlaysAShortClipToItsEndAndSaysSo) {
    test::Game game;
    engine::VideoView video(engine::Instantiate("VideoView"));
    int finished = 0;
    video.OnFinished([&] { ++finished; });
    video.Set("source", QUrl::fromLocalFile(engine::ContentDir() + "/tests/engine/runtime/media/clip.webm"));
    video.Play();
    ASSERT_TRUE(game.WaitUntil([&] { return video.playing(); }, 10));
    ASSERT_TRUE(game.WaitUntil([&] { return finished > 0; }, 20));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video.playing());
}

// What the film's player is doing, under the view: 1 playing, 2 paused.
int PlayerState(const engine::VideoView& video) {
    for (const QObject* child : video.object()->children())
        if (child->inherits("QMediaPlayer")) return child->property("playbackState").toInt();
    return -1;
}

// A window out of sight decodes no film: the view holds its place, still playing as far as the game can
// tell, and plays on once the window is back.
TEST(VideoView, HoldsWhileItsWindowIsHidden) {
    test::Game game;
    QQuickWindow* window = engine::Runtime::instance()->window();
    window->show();
    engine::VideoView video(engine::Instantiate("VideoView"));
    video.Set("loops", -1);
    video.Set("source", QUrl::fromLocalFile(engine::ContentDir() + "/tests/engine/runtime/media/clip.webm"));
    video.Play();
    ASSERT_TRUE(game.WaitUntil([&] { return PlayerState(video) == 1; }, 10));

    window->hide();
    EXPECT_TRUE(game.WaitUntil([&] { return PlayerState(video) == 2; }, 5));
    EXPECT_TRUE(video.playing());

    window->show();
    EXPECT_TRUE(game.WaitUntil([&] { return PlayerState(video) == 1; }, 5));
    window->hide();
}

}  // namespace
