#include <gtest/gtest.h>

#include "engine/runtime/canvas.h"
#include "world3d_fixture.h"

namespace {

float Gap(QVector3D a, QVector3D b) {
    return (a - b).length();
}
float Turn(const QQuaternion& a, const QQuaternion& b) {
    return 1 - std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized()));
}

using World3D = test::World3DPage;

TEST_F(World3D, ReparentingKeepsTheWorldPoseUnlessAskedToKeepTheLocalOne) {
    const QVector3D position = piece.position();
    const QQuaternion rotation = piece.rotation();
    // Under the first holder (turned a quarter and doubled) the piece sits 20 units along its turned x.
    EXPECT_LT(Gap(position, QVector3D(100, 50, 20)), 0.01f);

    piece.SetParent(holderB);
    EXPECT_EQ(piece.parent().node(), holderB.node());
    EXPECT_LT(Gap(piece.position(), position), 0.01f);
    EXPECT_LT(Turn(piece.rotation(), rotation), 1e-5f);

    // Keeping the local pose moves it in the world.
    const QVector3D local = piece.localPosition();
    piece.SetParent(engine::Node3D(page.Find("holderA")), true);
    EXPECT_LT(Gap(piece.localPosition(), local), 0.01f);
    EXPECT_GT(Gap(piece.position(), position), 10);
    EXPECT_LT(Gap(piece.TransformPoint({0, 0, 0}), piece.position()), 0.01f);
}

TEST_F(World3D, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    const QVector3D target(-300, 80, 400);
    piece.LookAt(target);
    EXPECT_LT(Gap(piece.forward(), (target - piece.position()).normalized()), 1e-4f);
    EXPECT_NEAR(QVector3D::dotProduct(piece.right(), QVector3D(0, 1, 0)), 0, 1e-4f);
    EXPECT_GT(piece.up().y(), 0);
}

TEST_F(World3D, TheCameraMapsTheWorldToTheCanvasAtTwoWindowShapesAndItsRayGoesBack) {
    for (QSize window : {QSize(540, 1170), QSize(768, 1024)}) {
        game.Resize(window);
        game.Step(1.0 / 60);
        const QSizeF canvas = engine::CurrentCanvas().size;
        // The camera stands at z -500 in the game's world, looking down +z at the origin.
        const QVector3D centre = camera.WorldToCanvas({0, 0, 0});
        EXPECT_NEAR(centre.x(), canvas.width() / 2, 0.5f) << window.width();
        EXPECT_NEAR(centre.y(), canvas.height() / 2, 0.5f) << window.width();
        EXPECT_GT(camera.WorldToCanvas({100, 0, 0}).x(), centre.x());
        EXPECT_GT(camera.WorldToCanvas({0, 100, 0}).y(), centre.y());
        EXPECT_LT(camera.WorldToCanvas({0, 0, -1000}).z(), 0);  // behind the camera

        const QVector3D point(120, -60, 300);
        const QVector3D onCanvas = camera.WorldToCanvas(point);
        const engine::Ray ray = camera.CanvasRay(onCanvas.toVector2D());
        const QVector3D nearest = ray.At(QVector3D::dotProduct(point - ray.origin, ray.direction));
        EXPECT_LT(Gap(nearest, point), 0.5f) << window.width();
    }
}

TEST_F(World3D, APickThroughTheCanvasFindsTheNearestTargetInTheGamesWorld) {
    // Two unit boxes on the line of sight, placed as Quick 3D places them (its z is the game's -z).
    engine::Bounds unit;
    unit.Add({-50, -50, -50});
    unit.Add({50, 50, 50});
    QMatrix4x4 nearBox, farBox;
    nearBox.translate(0, 0, -100);
    farBox.translate(0, 0, -400);
    const QVector2D centre = camera.WorldToCanvas({0, 0, 0}).toVector2D();
    const auto hits = camera.Pick(centre, {{farBox, unit, nullptr, 2}, {nearBox, unit, nullptr, 1}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].id, 1);
    EXPECT_LT(Gap(hits[0].point, QVector3D(0, 0, 50)), 0.5f);
    EXPECT_LT(Gap(hits[0].normal, QVector3D(0, 0, -1)), 1e-4f);
    EXPECT_TRUE(camera.Pick(centre + QVector2D(400, 0), {{nearBox, unit, nullptr, 1}}).empty());
}

}  // namespace

namespace {

// The game's shader names reach the toy material's properties; a name it lacks is reported, not stored.
TEST_F(World3D, MaterialValuesTakeTheGamesShaderNames) {
    engine::MeshView toy(page.Find("toy"));
    toy.SetMaterialValue("_Dissolve", 0.4);
    toy.SetMaterialValue("_EmissionColor", QColor("#F29E1F"));
    toy.SetMaterialValue("_Emission", 0);
    EXPECT_EQ(toy.materialValue("emission").toDouble(), 0);
    EXPECT_DOUBLE_EQ(toy.materialValue("_Dissolve").toDouble(), 0.4);
    EXPECT_EQ(toy.materialValue("emissionColor").value<QColor>(), QColor("#F29E1F"));
    test::ExpectWarning warning("has no value _NoSuchValue");
    toy.SetMaterialValue("_NoSuchValue", 1);
    EXPECT_EQ(warning.seen(), 1);
    EXPECT_FALSE(toy.materialValue("_NoSuchValue").isValid());
}

}  // namespace
