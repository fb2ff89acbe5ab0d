// A plain surface (no maps, never burnt) draws by lighter stages than one that can burn: the picture must
// not tell them apart, opaque or see-through, lit by the renderer or by the material itself; and a burnt
// surface is gone, showing what lies behind it even where the depth is drawn first.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "engine/scene3d/snapshot.h"

namespace {

// The box centred at the scene's x, in the middle row of the picture.
QColor At(const QImage& image, int sceneX) {
    return image.pixelColor(image.width() / 2 + sceneX, image.height() / 2);
}

int Difference(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

class SurfaceVariants : public testing::TestWithParam<bool> {};

TEST_P(SurfaceVariants, PlainAndBurnableSurfacesLookAlikeAndABurntOneIsGone) {
    const engine::Snapshot shot = engine::RenderTemplate(
        "tests/engine/scene3d/fixtures/SurfaceVariantsFixture.qml", {540, 120}, {{"selfLit", GetParam()}});
    if (shot.noRenderer) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    ASSERT_TRUE(shot.error.isEmpty()) << shot.error.toStdString();
    shot.image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                        .filePath(GetParam() ? "surface_variants_self_lit.png" : "surface_variants.png"));
    const QColor background(0x40, 0x40, 0x40);
    const QColor opaque = At(shot.image, -200), seeThrough = At(shot.image, -100);
    // Each plain box is drawn at all, in its own colour: saffron, and a blue over the grey.
    EXPECT_GT(opaque.red(), opaque.blue() + 40);
    EXPECT_GT(seeThrough.blue(), background.blue() + 20);
    EXPECT_GT(Difference(seeThrough, background), 20);
    EXPECT_LE(Difference(opaque, At(shot.image, 200)), 4) << "opaque";
    EXPECT_LE(Difference(seeThrough, At(shot.image, 100)), 4) << "see-through";
    const QColor behind = At(shot.image, 0);
    EXPECT_GT(behind.green(), behind.red() + 40) << "the tile beneath shows where the box burnt away";
    EXPECT_GT(behind.green(), behind.blue() + 40);
}

INSTANTIATE_TEST_SUITE_P(Paths, SurfaceVariants, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SelfLit" : "Lit"; });

}  // namespace
