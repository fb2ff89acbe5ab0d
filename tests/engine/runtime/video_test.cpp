/*
 * Plays a local clip through a VideoView and counts its finish callbacks, stepping the game until
 * each state is reached.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "engine/core/content.h"
#include "engine/runtime/controls.h"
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
    // Seen playing first, so the false at the end means it stopped, not that it never began.
    ASSERT_TRUE(game.WaitUntil([&] { return video.playing(); }, 10));
    ASSERT_TRUE(game.WaitUntil([&] { return finished > 0; }, 20));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video.playing());
}

}  // namespace
