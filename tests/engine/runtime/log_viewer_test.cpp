#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/data/log.h"
#include "engine/runtime/frame_rate.h"
#include "engine/runtime/log_viewer.h"
#include "support/game.h"

namespace {

void PressKey(QQuickWindow* window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

TEST(FrameRate, CountsTheFramesOfTheLastSecondOfRealTime) {
    test::Game game;
    game.runtime().Step(2, 1.0 / 60);
    EXPECT_NEAR(engine::FrameRate(), 60, 0.5);
    // Slower frames replace the faster ones within a second.
    game.runtime().Step(1.5, 1.0 / 20);
    EXPECT_NEAR(engine::FrameRate(), 20, 0.5);
}

TEST(LogViewer, F3ShowsTheFrameRateAndTheLogsLatestLinesAndHidesThemAgain) {
    test::Game game;
    engine::logStore().SetEcho(false);
    engine::logStore().Clear();
    PressKey(game.runtime().window(), Qt::Key_F3);
    ASSERT_TRUE(engine::LogViewerShown());
    engine::Log(engine::LogLevel::Warning, "the board is missing a cell");
    engine::Log(engine::LogLevel::Info, "turn 3");
    game.Step(1.5);

    QQuickItem* rate = game.Find("frameRate");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->property("text").toString(), "60.0 fps");
    QQuickItem* lines = game.Find("lines");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->property("count").toInt(), int(engine::logStore().Lines().size()));
    EXPECT_GE(lines->property("count").toInt(), 2);

    PressKey(game.runtime().window(), Qt::Key_F3);
    EXPECT_FALSE(engine::LogViewerShown());
    EXPECT_FALSE(game.Find("frameRate"));
    engine::logStore().SetEcho(true);
}

// The players' frame-rate setting shows the rate alone, over everything; the developer's panel opens and
// shuts over it and leaves it as it was.
TEST(LogViewer, TheFrameRateCounterShowsTheRateAloneAndOutlivesThePanel) {
    test::Game game;
    engine::ShowFrameRateCounter(true);
    game.Step(1.5);
    EXPECT_TRUE(engine::FrameRateCounterShown());
    EXPECT_FALSE(engine::LogViewerShown());
    EXPECT_TRUE(game.Find("frameRate"));
    EXPECT_FALSE(game.Find("lines"));
    PressKey(game.runtime().window(), Qt::Key_F3);
    EXPECT_TRUE(game.Find("lines"));
    PressKey(game.runtime().window(), Qt::Key_F3);
    EXPECT_FALSE(game.Find("lines"));
    EXPECT_TRUE(game.Find("frameRate"));
    // A screen with its own counter holds the corner line back until it goes.
    engine::HoldFrameRateCounter(true);
    EXPECT_FALSE(game.Find("frameRate"));
    engine::HoldFrameRateCounter(false);
    EXPECT_TRUE(game.Find("frameRate"));
    engine::ShowFrameRateCounter(false);
    EXPECT_FALSE(game.Find("frameRate"));
}

}  // namespace
