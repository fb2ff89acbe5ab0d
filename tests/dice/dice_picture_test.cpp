// What the thrown die looks like at rest: drawn where the camera math puts it, ivory with lacquered pips.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "dice/dice_stage.h"
#include "engine/core/content.h"
#include "engine/data/random.h"
#include "engine/runtime/world3d.h"
#include "engine/scene3d/ray_test.h"
#include "engine/scene3d/snapshot.h"

namespace {

// Draws the stage after its die was thrown onto the face and stepped so far.
QImage Draw(int face, dice_test::Rest& rest, engine::CameraPose& camera, QSize size, int steps) {
    // The engine's picture helper settles the renderer (OpenGL on the X display) for this process.
    engine::RenderTemplate("tests/dice/qml/DicePictureFixture.qml", size);
    QQuickView view;
    // As Quick 3D asks of a window: depth, stencil and a core profile that has its shaders.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    view.setFormat(format);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.engine()->addImportPath(QDir(engine::ContentDir()).filePath("qml"));
    view.setSource(
        QUrl::fromLocalFile(QDir(engine::ContentDir()).filePath("tests/dice/qml/DicePictureFixture.qml")));
    if (view.status() != QQuickView::Ready) return {};
    engine::looks().Seed(uint64_t(steps) * 7 +
                         uint64_t(face));  // the throw's force is a look: the same each run
    rest = dice_test::ThrowAndSettle(view.rootObject(), face, steps);
    camera =
        engine::ReadCamera(view.rootObject()->property("camera").value<QObject*>(), float(size.height()));
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    return view.grabWindow();
}

constexpr QSize kSize(540, 960);

struct Shot {
    QImage image;
    dice_test::Rest rest;
    engine::CameraPose camera;
    // Where a point of the game's world is in the picture, if it is.
    std::optional<QPointF> At(QVector3D world) const {
        auto p = engine::WorldToScreen(camera.lens, camera.world, kSize, engine::world3d::ToQt(world));
        if (!p || !QRectF(QPointF(), kSize).contains(*p)) return std::nullopt;
        return p;
    }
};

// Draws the stage after its die was thrown onto the face and stepped so far, and keeps the picture for a
// person to look at.
Shot Shoot(int face, int steps, const QString& name) {
    Shot shot;
    const QImage image = Draw(face, shot.rest, shot.camera, kSize, steps);
    shot.image = image;
    image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath())).filePath(name));
    return shot;
}

TEST(DicePicture, TheDieAtRestShowsTheFacePlayed) {
    if (!engine::CanDraw3D()) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    for (int face : {5, 0}) {
        const Shot shot = Shoot(face, 300, QString("dice_at_rest_%1.png").arg(face + 1));
        ASSERT_FALSE(shot.image.isNull());
        EXPECT_EQ(shot.rest.face, face);
        // The middle of the top face: ivory on a six, the red pip on a one.
        const auto top = shot.At(shot.rest.position + QVector3D(0, 0.35f, 0));
        ASSERT_TRUE(top);
        const QColor centre = shot.image.pixelColor(top->toPoint());
        if (face == 5)
            EXPECT_GT(centre.lightnessF(), 0.6) << centre.name().toStdString();
        else
            EXPECT_GT(centre.redF(), 2 * centre.greenF()) << centre.name().toStdString();
    }
}

TEST(DicePicture, AThrowInFlightAndAtItsFirstBounce) {
    if (!engine::CanDraw3D()) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    for (int steps : {40, 68}) {
        const Shot shot = Shoot(2, steps, QString("dice_throw_step_%1.png").arg(steps));
        ASSERT_FALSE(shot.image.isNull());
        // The die is in the picture: ivory or a maroon pip (warm, red first) over the peacock floor.
        const auto at = shot.At(shot.rest.position);
        ASSERT_TRUE(at) << steps;
        const QColor c = shot.image.pixelColor(at->toPoint());
        EXPECT_GT(c.redF(), std::max(c.greenF(), c.blueF())) << steps << " " << c.name().toStdString();
    }
}

}  // namespace
