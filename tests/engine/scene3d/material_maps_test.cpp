// Textures on the toy material and swapping a model's material, as the picture shows them: a base map set
// by name through the model's handle, an emission map lighting a black cell in its pattern, and a box
// dressed in another material; and a map wrapped round a lathe.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "core/screen_geometry.h"
#include "engine/runtime/node3d.h"
#include "engine/scene3d/snapshot.h"

namespace {

// Four quadrants that no rotation or mirroring of the map can confuse.
const QColor kTopLeft(0xE0, 0x20, 0x20), kTopRight(0x20, 0xC0, 0x20), kBottomLeft(0x20, 0x40, 0xE0),
    kBottomRight(0xF0, 0xF0, 0xF0);

QString WriteQuadrants(const QTemporaryDir& dir) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixelColor(
                x, y, y < 32 ? (x < 32 ? kTopLeft : kTopRight) : (x < 32 ? kBottomLeft : kBottomRight));
    const QString file = dir.filePath("quadrants.png");
    image.save(file);
    return QUrl::fromLocalFile(file).toString();
}

QObject* Child(QObject* root, const char* name) {
    return root->property(name).value<QObject*>();
}

// The colour's dominant channel, or 'w' for a light grey-white and 'k' for a dark one.
char Dominant(const QColor& c) {
    const float r = c.redF(), g = c.greenF(), b = c.blueF();
    if (std::min({r, g, b}) > 0.6f) return 'w';
    if (std::max({r, g, b}) < 0.15f) return 'k';
    if (r > 1.5f * g && r > 1.5f * b) return 'r';
    if (g > 1.5f * r && g > 1.5f * b) return 'g';
    if (b > 1.5f * r && b > 1.5f * g) return 'b';
    return '?';
}

// What the four quarters of a form centred at screen x (the view's middle row) show, reading as the map
// would: top left, top right, bottom left, bottom right.
std::string Quarters(const QImage& image, int centreX) {
    std::string seen;
    for (auto [dx, dy] : {std::pair{-40, -40}, {40, -40}, {-40, 40}, {40, 40}})
        seen += Dominant(image.pixelColor(centreX + dx, 120 + dy));
    return seen;
}

// Through the renderer's lit path and self-lit, as at the low graphics level.
class MaterialMaps : public testing::TestWithParam<bool> {};

TEST_P(MaterialMaps, MapsShowOnTheFormsAndAModelTakesAnotherMaterial) {
    QTemporaryDir dir;
    const QString texture = WriteQuadrants(dir);
    int materialsBefore = 0, materialsAfter = 0;
    QVariant mapRead;
    const engine::Snapshot shot =
        engine::RenderTemplate("tests/engine/scene3d/fixtures/TexturedFormsFixture.qml", {540, 480},
                               {{"texture", texture}, {"selfLit", GetParam()}}, {}, [&](QObject* root) {
                                   const engine::MeshView plain(engine::Node(Child(root, "plainBox")));
                                   plain.SetMaterialValue("_BaseMap", texture);
                                   mapRead = plain.materialValue("_BaseMap");
                                   const engine::MeshView swapped(engine::Node(Child(root, "swappedBox")));
                                   materialsBefore = swapped.materialCount();
                                   CommonGameObjectUtilities::ChangeMaterial(
                                       swapped, engine::Material(engine::Node(Child(root, "swapMaterial"))));
                                   materialsAfter = swapped.materialCount();
                                   EXPECT_EQ(swapped.material().object(), Child(root, "swapMaterial"));
                               });
    if (shot.noRenderer) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    ASSERT_TRUE(shot.error.isEmpty()) << shot.error.toStdString();
    shot.image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                        .filePath(GetParam() ? "material_maps_self_lit.png" : "material_maps.png"));
    EXPECT_EQ(mapRead.toString(), texture);

    // The map lies the right way up on the box, seen from above, and glows through the black cell.
    EXPECT_EQ(Quarters(shot.image, 90), "rgbw");
    EXPECT_EQ(Quarters(shot.image, 270), "rgbw");
    // The swapped box wears the red material alone, not its own blue.
    EXPECT_EQ(materialsBefore, 1);
    EXPECT_EQ(materialsAfter, 1);
    EXPECT_EQ(Quarters(shot.image, 450), "rrrr");

    // The drum's front is the second half of its turn: the map's right half, upright, from left to right.
    for (const int x : {220, 270, 320}) {
        EXPECT_EQ(Dominant(shot.image.pixelColor(x, 360 - 50)), 'g') << x;
        EXPECT_EQ(Dominant(shot.image.pixelColor(x, 360 + 50)), 'w') << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, MaterialMaps, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SelfLit" : "Lit"; });

}  // namespace
