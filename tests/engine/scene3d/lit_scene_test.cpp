// Renders the lit demo scene and checks what it shows against the engine's own camera math: the die and
// the warrior are where the projection puts them, lit, and the ray through them finds them.
#include <gtest/gtest.h>

#include <QDir>

#include "engine/scene3d/ray_test.h"
#include "engine/scene3d/snapshot.h"

namespace {

using namespace engine;

struct Render {
    QImage image;
    CameraPose camera;
    bool noRenderer = false;
};

Render Shoot(bool night, bool selfLit) {
    Render r;
    const QSize size(540, 1170);
    const Snapshot shot = RenderTemplate("src/engine/scene3d/BoardPlinthScene.qml", size,
                                         {{"night", night}, {"selfLit", selfLit}}, [&](QObject* root) {
                                             r.camera = ReadCamera(root->property("camera").value<QObject*>(),
                                                                   float(size.height()));
                                         });
    r.noRenderer = shot.noRenderer;
    if (r.noRenderer) return r;
    EXPECT_TRUE(shot.error.isEmpty()) << shot.error.toStdString();
    r.image = shot.image;
    // Keep the picture for a person to look at.
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    r.image.save(QDir(shots).filePath(
        QString("board_plinth_%1%2.png").arg(night ? "night" : "day", selfLit ? "_self_lit" : "")));
    return r;
}

float Brightness(const QImage& image, QPointF at) {
    const QColor c = image.pixelColor(at.toPoint());
    return float(0.3 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF());
}

// The renderer's lit path (the high graphics level), and the material lighting itself (the low one).
class LitScene : public testing::TestWithParam<bool> {};

TEST_P(LitScene, ThePiecesStandWhereTheCameraMathPutsThem) {
    const Render day = Shoot(false, GetParam());
    if (day.noRenderer)
        GTEST_SKIP() << "3D needs a display and a process of its own: run under xvfb-run and ctest";
    ASSERT_FALSE(day.image.isNull());
    const QSizeF size = day.image.size() / day.image.devicePixelRatio();
    // The die's top face (a one: a red pip in the middle of ivory), and the warrior's robe, from the
    // template's placements.
    const QVector3D dieTop(2.05f, 1.27f + 0.71f, 0), besidePip(2.05f, 1.98f, 0.17f), robe(-2, 1.75f, 0.33f);
    const auto at = [&](const QVector3D& p) {
        return WorldToScreen(day.camera.lens, day.camera.world, size, p);
    };
    const auto dieAt = at(dieTop), ivoryAt = at(besidePip), robeAt = at(robe);
    ASSERT_TRUE(dieAt && ivoryAt && robeAt);
    const QColor pip = day.image.pixelColor(dieAt->toPoint());
    EXPECT_GT(pip.redF(), 2 * pip.greenF());
    EXPECT_GT(Brightness(day.image, *ivoryAt), 0.75f);
    // Saffron cloth, warm: red well over blue.
    const QColor cloth = day.image.pixelColor(robeAt->toPoint());
    EXPECT_GT(cloth.redF(), cloth.blueF() + 0.25);

    // The ray back through that pixel meets the die's box first.
    const Ray ray = ScreenRay(day.camera.lens, day.camera.world, size, *dieAt);
    QMatrix4x4 dieWorld;
    dieWorld.translate(2.05f, 1.27f + 0.35f, 0);
    const auto hits =
        RayTest(ray, {{.world = dieWorld, .bounds = {{-0.35f, -0.35f, -0.35f}, {0.35f, 0.35f, 0.35f}}}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y(), dieTop.y() - 0.01f, 0.02f);

    // By night the die is darker, lit by torches, and the ground round the board takes the moon's blue.
    const Render night = Shoot(true, GetParam());
    EXPECT_LT(Brightness(night.image, *ivoryAt), Brightness(day.image, *ivoryAt) - 0.1f);
    const auto groundAt = at({0, 0, -5.4f});
    ASSERT_TRUE(groundAt);
    const auto blueness = [&](const QImage& image) {
        const QColor c = image.pixelColor(groundAt->toPoint());
        return c.blueF() / (c.redF() + c.greenF() + 1e-3);
    };
    EXPECT_GT(blueness(night.image), 1.25 * blueness(day.image));
}

INSTANTIATE_TEST_SUITE_P(Paths, LitScene, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SelfLit" : "Lit"; });

}  // namespace
