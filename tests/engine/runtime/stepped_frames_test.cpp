#include <gtest/gtest.h>

#include <QPointer>

#include "support/game.h"

namespace {

// A stepped frame does what a turn of the window's loop does, deleting what was left for later; else a long
// headless run (the simulations, the soak) keeps every such object and looks through all of them each frame.
TEST(SteppedFrames, DeleteWhatWasLeftForLater) {
    test::Game game;
    QPointer<QObject> left = new QObject;
    left->deleteLater();
    game.Step(1.0 / 60);
    EXPECT_TRUE(left.isNull());
}

}  // namespace
