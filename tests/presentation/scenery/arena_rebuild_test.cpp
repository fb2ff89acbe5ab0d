// Arenas made and destroyed one after another in one window, as the gallery and a second match do: each
// must draw as it did the first time, whole, whatever went before it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <map>

#include "presentation/scenery/arena_drawing.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

class ArenaRebuild : public ::testing::Test {
protected:
    bool drawable = test::PrepareDrawing();
    test::Game game{QSize(270, 585)};
};

TEST_F(ArenaRebuild, EveryArenaDrawsAsItsFirstDrawingWhateverCameBefore) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    // Neighbours in changing orders, so that each arena follows several others.
    const QStringList order = {"Dandak",      "Himalaya",    "Ziruri", "Dwarka",  "Thar",     "Dakkhan",
                               "Kurukshetra", "Devurod",     "Thar",   "Dandak",  "Devurod",  "Ziruri",
                               "Himalaya",    "Kurukshetra", "Dwarka", "Dakkhan", "Himalaya", "Thar"};
    std::map<QString, QImage> first;
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS");
    for (int i = 0; i < order.size(); ++i) {
        const QString& arena = order[i];
        SCOPED_TRACE(QString("%1, drawing %2").arg(arena).arg(i).toStdString());
        const QImage image = test::DrawArena(game, arena);
        ASSERT_FALSE(image.isNull());
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QString("rebuild-%1-%2.png").arg(i).arg(arena)));
        if (!first.count(arena)) {
            first[arena] = image;
            continue;
        }
        // The clouds drift and the torches flicker; missing ground or scenery changes far more.
        EXPECT_LT(test::ChangedShare(first[arena], image), 0.03);
    }
}

}  // namespace
