// What the thrown die looks like at rest: drawn where the camera math puts it, ivory with lacquered pips.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "dice/dice_stage.h"
#include "engine/core/content.h"
#include "engine/runtime/world3d.h"
#include "engine/scene3d/ray_test.h"
#include "engine/scene3d/snapshot.h"

namespace {

// Draws the stage after its die was thrown onto the face and came to rest.
QImage Shoot(int face, dice_test::Rest& rest, engine::CameraPose& camera, QSize size, int steps = 300) {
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
    rest = dice_test::ThrowAndSettle(view.rootObject(), face, steps);
    camera =
        engine::ReadCamera(view.rootObject()->property("camera").value<QObject*>(), float(size.height()));
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    return view.grabWindow();
}

TEST(DicePicture, TheDieAtRestShowsTheFacePlayed) {
    if (!engine::CanDraw3D()) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    const QSize size(540, 960);
    for (int face : {5, 0}) {
        dice_test::Rest rest;
        engine::CameraPose camera;
        const QImage image = Shoot(face, rest, camera, size);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(rest.face, face);
        image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                       .filePath(QString("dice_at_rest_%1.png").arg(face + 1)));
        // The middle of the top face: ivory on a six, the red pip on a one.
        const auto top = engine::WorldToScreen(camera.lens, camera.world, size,
                                               engine::world3d::ToQt(rest.position + QVector3D(0, 0.35f, 0)));
        ASSERT_TRUE(top && QRectF(QPointF(), size).contains(*top));
        const QColor centre = image.pixelColor(top->toPoint());
        if (face == 5)
            EXPECT_GT(centre.lightnessF(), 0.6) << centre.name().toStdString();
        else
            EXPECT_GT(centre.redF(), 2 * centre.greenF()) << centre.name().toStdString();
    }
}

TEST(DicePicture, AThrowInFlightAndAtItsFirstBounce) {
    if (!engine::CanDraw3D()) GTEST_SKIP() << "3D needs a display: run under xvfb-run and ctest";
    const QSize size(540, 960);
    for (int steps : {40, 68}) {
        dice_test::Rest rest;
        engine::CameraPose camera;
        const QImage image = Shoot(2, rest, camera, size, steps);
        ASSERT_FALSE(image.isNull());
        image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                       .filePath(QString("dice_throw_step_%1.png").arg(steps)));
        // The die is in the picture, ivory against the lacquer and the night.
        const auto at =
            engine::WorldToScreen(camera.lens, camera.world, size, engine::world3d::ToQt(rest.position));
        ASSERT_TRUE(at && QRectF(QPointF(), size).contains(*at)) << steps;
        EXPECT_GT(image.pixelColor(at->toPoint()).lightnessF(), 0.45) << steps;
    }
}

}  // namespace
