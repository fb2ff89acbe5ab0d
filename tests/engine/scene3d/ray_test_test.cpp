#include <gtest/gtest.h>

#include "engine/scene3d/mesh_kit.h"
#include "engine/scene3d/ray_test.h"

namespace {

using namespace engine;

const QSizeF kView(540, 1170);

QMatrix4x4 Placed(QVector3D position, QQuaternion rotation = {}, QVector3D scale = {1, 1, 1}) {
    QMatrix4x4 m;
    m.translate(position);
    m.rotate(rotation);
    m.scale(scale);
    return m;
}

const Bounds kUnitBox{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};

TEST(RayTest, ScreenRaysFollowTheLens) {
    // A camera up and back, looking down at the origin.
    const QMatrix4x4 camera = Placed({0, 10, 10}, QQuaternion::fromEulerAngles(-45, 0, 0));
    for (bool orthographic : {false, true}) {
        const CameraLens lens{.orthographic = orthographic, .fieldOfView = 50, .orthographicSize = 6};
        const Ray centre = ScreenRay(lens, camera, kView, {270, 585});
        EXPECT_NEAR(centre.direction.y(), -std::sqrt(0.5f), 1e-4f);
        EXPECT_NEAR(centre.direction.z(), -std::sqrt(0.5f), 1e-4f);
        // Points go to the screen and come back along the ray through them.
        for (QVector3D p : {QVector3D(0, 0, 0), QVector3D(2, 1, -1), QVector3D(-3, 0.5f, 2)}) {
            const auto at = WorldToScreen(lens, camera, kView, p);
            ASSERT_TRUE(at);
            const Ray ray = ScreenRay(lens, camera, kView, *at);
            const QVector3D toPoint = p - ray.origin;
            EXPECT_LT((toPoint - ray.direction * QVector3D::dotProduct(toPoint, ray.direction)).length(),
                      1e-3f);
        }
    }
    // The top edge of a perspective view is half the field of view above the centre.
    const Ray top = ScreenRay({.fieldOfView = 50}, camera, kView, {270, 0});
    EXPECT_NEAR(qRadiansToDegrees(std::asin(-top.direction.y())), 45 - 25, 0.01);
    // Orthographic rays are parallel; the top edge lies orthographicSize above the centre.
    const CameraLens ortho{.orthographic = true, .orthographicSize = 6};
    const Ray a = ScreenRay(ortho, camera, kView, {270, 585}), b = ScreenRay(ortho, camera, kView, {270, 0});
    EXPECT_TRUE(qFuzzyCompare(a.direction, b.direction));
    EXPECT_NEAR((b.origin - a.origin).length(), 6, 1e-3f);
    EXPECT_FLOAT_EQ(ortho.Magnification(1170), 1170 / 12.0f);
    // Behind the camera there is no place on the screen.
    EXPECT_FALSE(WorldToScreen({}, camera, kView, {0, 20, 20}));
}

TEST(RayTest, HitsComeNearestFirstWithWorldDistances) {
    const Ray ray{{0, 0, 10}, {0, 0, -1}};
    const std::vector<PickTarget> targets = {
        {.world = Placed({0, 0, -5}), .bounds = kUnitBox, .id = 1},
        {.world = Placed({0, 0, 2}, {}, {4, 4, 4}), .bounds = kUnitBox, .id = 2},  // scaled: faces at z 4
        {.world = Placed({0, 0, 20}), .bounds = kUnitBox, .id = 3},                // behind the origin
        {.world = Placed({3, 0, 0}), .bounds = kUnitBox, .id = 4},                 // beside the ray
    };
    const auto hits = RayTest(ray, targets);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].id, 2);
    EXPECT_NEAR(hits[0].distance, 6, 1e-4f);
    EXPECT_EQ(hits[1].id, 1);
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-4f);
    EXPECT_TRUE(qFuzzyCompare(hits[1].point, QVector3D(0, 0, -4.5f)));
    EXPECT_TRUE(qFuzzyCompare(hits[1].normal, QVector3D(0, 0, 1)));
}

TEST(RayTest, TrianglesDecideWhereTheyAreGiven) {
    // A cone: its bounds' corners are empty, so a ray through a corner hits the bounds but not the cone.
    const MeshData cone = meshkit::Build(meshkit::Lathe{.profile = {{1, 0}, {0, 2}}, .segments = 16});
    const Bounds bounds = cone.ComputeBounds();
    const QMatrix4x4 turned =
        Placed({5, 0, 0}, QQuaternion::fromAxisAndAngle(0, 0, 1, 90));  // lying on its side
    const Ray corner{{5 - 1.9f, 0.95f, 10}, {0, 0, -1}}, middle{{5 - 0.5f, 0, 10}, {0, 0, -1}};
    EXPECT_EQ(RayTest(corner, {{.world = turned, .bounds = bounds}}).size(), 1u);
    EXPECT_TRUE(RayTest(corner, {{.world = turned, .bounds = bounds, .mesh = &cone}}).empty());
    const auto hits = RayTest(middle, {{.world = turned, .bounds = bounds, .mesh = &cone}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GE(hits[0].triangle, 0);
    EXPECT_GT(hits[0].normal.z(), 0.5f);  // the side facing the ray
    EXPECT_NEAR(hits[0].point.z(), 0.75f, 0.05f);
}

TEST(RayTest, TriangleAndBoxEdgeCases) {
    const QVector3D a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    EXPECT_FALSE(HitTriangle({{0.2f, 0.2f, 1}, {1, 0, 0}}, a, b, c));             // parallel
    EXPECT_FALSE(HitTriangle({{0.2f, 0.2f, 1}, {0, 0, 1}}, a, b, c));             // pointing away
    EXPECT_FALSE(HitTriangle({{0.6f, 0.6f, 1}, {0, 0, -1}}, a, b, c));            // outside the hypotenuse
    EXPECT_NEAR(*HitTriangle({{0.5f, 0, 1}, {0, 0, -1}}, a, b, c), 1, 1e-6f);     // on an edge
    EXPECT_NEAR(*HitTriangle({{0.2f, 0.2f, -1}, {0, 0, 1}}, a, b, c), 1, 1e-6f);  // from behind
    // From inside a box, the hit is where the ray starts.
    EXPECT_FLOAT_EQ(*HitBox({{0, 0, 0}, {0, 1, 0}}, kUnitBox), 0);
    EXPECT_FALSE(HitBox({{0, 2, 0}, {1, 0, 0}}, kUnitBox));
    // A target squashed flat cannot be inverted and is never hit.
    EXPECT_TRUE(
        RayTest({{0, 0, 5}, {0, 0, -1}}, {{.world = Placed({}, {}, {1, 1, 0}), .bounds = kUnitBox}}).empty());
}

}  // namespace
