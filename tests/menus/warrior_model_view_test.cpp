// The menus' turning warrior figure draws the figure within its frame: the near part of it is not cut away
// by the camera and the head stands inside the top of the frame. Needs a display (xvfb-run); skips without.
#include <gtest/gtest.h>

#include <QDir>

#include "engine/scene3d/snapshot.h"

namespace {

// The share of the picture's pixels that the figure covers (those unlike the corner's backdrop), and the
// highest row it reaches (0 at the top).
struct Cover {
    double share = 0;
    int top = -1;
};

Cover Measure(const QImage& image) {
    Cover cover;
    int covered = 0;
    const QRgb backdrop = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != backdrop) {
                ++covered;
                if (cover.top < 0) cover.top = y;
            }
    cover.share = double(covered) / (image.width() * image.height());
    return cover;
}

TEST(WarriorModelView, EachMoodDrawsTheWholeFigureInsideItsFrame) {
    for (const auto& [warrior, mood] : {std::pair{1, "win"}, std::pair{6, "lost"}, std::pair{13, ""}}) {
        SCOPED_TRACE(std::to_string(warrior) + " " + mood);
        const engine::Snapshot shot = engine::RenderTemplate("src/menus/WarriorModelView.qml", {300, 300},
                                                             {{"warriorType", warrior}, {"mood", mood}});
        if (shot.noRenderer) GTEST_SKIP() << "drawing 3D needs a display: run under xvfb-run";
        ASSERT_TRUE(shot.error.isEmpty()) << shot.error.toStdString();
        shot.image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                            .filePath(QString("warrior_model_%1_%2.png").arg(warrior).arg(mood)));
        const Cover cover = Measure(shot.image);
        EXPECT_GT(cover.share, 0.12) << "the figure fills a fair part of its frame";
        EXPECT_LT(cover.share, 0.7);
        EXPECT_GT(cover.top, 0) << "the headgear stays inside the frame";
    }
}

}  // namespace
