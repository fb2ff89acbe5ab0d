// Pictures decoded beside the frames: their items may be made, changed, hidden and destroyed while the
// picture reader's thread is still drawing them, and the program may end meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "engine/runtime/controls.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

bool AllRead(const engine::Node& fixture) {
    return engine::Widget(fixture).Get("allRead").toBool();
}

TEST(PictureReading, PicturesChangedHiddenAndDestroyedMidReadStillEndRead) {
    test::Game game;
    for (int round = 0; round < 40; ++round) {
        engine::Node fixture = engine::Instantiate("PictureReadingFixture");
        engine::Widget pictures(fixture);
        // A frame or two into the reads, the sources move on, the count changes, and the lot goes.
        for (int frame = 0; frame < round % 4; ++frame) {
            game.Step(1.0 / 60);
            pictures.Set("turn", frame + round);
            pictures.Set("count", 4 + (frame + round) % 6);
        }
        fixture.Destroy();
        game.Step(1.0 / 60);
    }
    engine::Node last = engine::Instantiate("PictureReadingFixture");
    EXPECT_TRUE(game.WaitUntil([&] { return AllRead(last); }, 60));
}

// The program ends while its pictures are still being read and copies still being made: it ends cleanly,
// not in a fault on the reader's thread, nor with the engine ended under what it was making. Each run of
// the helper below is a process of its own.
TEST(PictureReading, TheProgramEndsCleanlyWhilePicturesAreRead) {
    for (int run = 0; run < 12; ++run) {
        QProcess child;
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=PictureReading.DISABLED_EndsAsPicturesAreRead",
                     "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForFinished(120000)) << "run " << run;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "run " << run;
        EXPECT_EQ(child.exitCode(), 0) << "run " << run;
        EXPECT_FALSE(child.readAllStandardError().contains("at engine destruction")) << "run " << run;
    }
}

// The ending side of the test above: large pictures asked for, and the program ends a frame later,
// as copies are asked to be made ahead.
TEST(PictureReading, DISABLED_EndsAsPicturesAreRead) {
    test::Game game;
    engine::Node fixture = engine::Instantiate("PictureReadingFixture");
    engine::Widget(fixture).Set("side", 4000.0);
    game.Step(1.0 / 60);
    engine::IncubateOverFrames();
    engine::MakeAhead("PictureReadingFixture", 2, fixture.get());
    EXPECT_FALSE(AllRead(fixture));
}

}  // namespace
