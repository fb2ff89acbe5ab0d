// Every arena drawn round its own board, by day and by night, in the 3D and the top view: the scenery
// fills the frame to its edges, the night is darker than the day, every cell of the board stands on the
// dais that the cameras frame, and the pictures are kept for a person to look at (in $TOLVANE_SHOTS, else
// the temporary folder).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSurfaceFormat>

#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "engine/scene3d/snapshot.h"
#include "match/board/board_description.h"
#include "match/board/cell_handler.h"
#include "match/board/level_board.h"
#include "presentation/scenery/arena_drawing.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

const QStringList kArenas = {"Dandak", "Himalaya", "Ziruri",      "Dwarka",
                             "Thar",   "Dakkhan",  "Kurukshetra", "Devurod"};

// Mean brightness of a band of rows, 0..1.
double Brightness(const QImage& image, double fromRow, double toRow) {
    double sum = 0;
    int n = 0;
    for (int y = int(fromRow * image.height()); y < int(toRow * image.height()); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            sum += 0.3 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF();
            ++n;
        }
    return n ? sum / n : 0;
}

// Share of pixels that show the window's bare clear colour: nothing drawn there.
double Bare(const QImage& image, QColor clear) {
    int bare = 0, n = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3, ++n) bare += image.pixelColor(x, y).rgb() == clear.rgb();
    return double(bare) / n;
}

class ArenaPictures : public ::testing::Test {
protected:
    QImage Shoot(const QString& arena, bool night, bool top, QSize size) {
        game.Resize(size);
        QImage image = test::DrawArena(game, arena, {.night = night, .topView = top});
        const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
        image.save(QDir(shots).filePath(QString("arena-%1-%2%3-%4x%5.png")
                                            .arg(arena, night ? "night" : "day", top ? "-top" : "")
                                            .arg(size.width())
                                            .arg(size.height())));
        return image;
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
};

TEST_F(ArenaPictures, EveryArenaFillsTheFrameAndIsDarkerByNight) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    for (const QString& arena : kArenas) {
        SCOPED_TRACE(arena.toStdString());
        const QImage day = Shoot(arena, false, false, QSize(540, 1170));
        const QImage night = Shoot(arena, true, false, QSize(540, 1170));
        ASSERT_FALSE(day.isNull() || night.isNull());
        EXPECT_LT(Bare(day, Qt::white), 0.01);
        EXPECT_LT(Bare(night, Qt::white), 0.01);
        // The sky and the scenery alike are darker by night.
        EXPECT_LT(Brightness(night, 0, 0.1), Brightness(day, 0, 0.1) * 0.6);
        EXPECT_LT(Brightness(night, 0.85, 1), Brightness(day, 0.85, 1) * 0.8);
        Shoot(arena, false, true, QSize(540, 1170));
        Shoot(arena, true, true, QSize(540, 1170));
    }
}

// The cameras frame the dais, so a cell beyond it can fall under the HUD: the seats' home cells once lay
// off the ends of two arenas' daises.
TEST_F(ArenaPictures, EveryCellOfEveryBoardStandsOnItsDais) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    for (const QString& arena : kArenas) {
        SCOPED_TRACE(arena.toStdString());
        engine::Node view = engine::Instantiate("ArenaView");
        view.get()->setProperty("name", arena);
        auto* board = engine::Instantiate("LevelBoard", view.Find("boardRoot")).Get<LevelBoard>();
        board->Build(LoadBoard(arena));
        game.Step(0.05);
        const QSizeF dais = view.get()->property("daisSize").toSizeF();
        size_t cells = 0;
        for (int seat = 0; seat < int(board->seats().size()); ++seat)
            for (const CellHandler* cell : board->holderCells(seat)) {
                const QVector3D at = engine::Node3D(cell->node()).position();
                EXPECT_LE(std::abs(at.x()), dais.width() / 2) << cell->node().name().toStdString();
                EXPECT_LE(std::abs(at.z()), dais.height() / 2) << cell->node().name().toStdString();
                ++cells;
            }
        EXPECT_GT(cells, 20u);
        view.Destroy();
        game.Step(0.05);
    }
}

TEST_F(ArenaPictures, ATabletSeesScenery) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    const QImage image = Shoot("Ziruri", false, false, QSize(768, 1024));
    EXPECT_LT(Bare(image, Qt::white), 0.01);
}

}  // namespace
