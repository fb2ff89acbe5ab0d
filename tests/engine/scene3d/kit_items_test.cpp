// The kit's QML forms, as templates set them: built once their properties are in, rebuilt on change, and
// merged meshes follow their parts.
#include <gtest/gtest.h>

#include <QQmlListReference>

#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

QObject* Part(const engine::Node& root, const char* name) {
    return root.get()->property(name).value<QObject*>();
}

TEST(KitItems, MergedMeshesFollowTheirParts) {
    test::Game game;
    const engine::Node root = engine::Instantiate("KitFormsFixture");
    QObject* merged = Part(root, "merged");
    QObject* cell = Part(root, "cell");
    ASSERT_TRUE(merged && cell);
    // Two copies of the cell, placed by offset plus copy, beside the box.
    const int cellVertices = cell->property("vertexCount").toInt();
    EXPECT_GT(cellVertices, 0);
    EXPECT_EQ(cell->property("boundsMin").value<QVector3D>(), QVector3D(-2.5f, 1, -0.5f));
    EXPECT_EQ(cell->property("boundsMax").value<QVector3D>(), QVector3D(2.5f, 1.2f, 0.5f));
    const int before = merged->property("vertexCount").toInt();
    EXPECT_GT(before, cellVertices);
    EXPECT_EQ(merged->property("boundsMax").value<QVector3D>().y(), 1.2f);

    // Dropping a copy shrinks the part, and the merged mesh with it.
    cell->setProperty("copies", QVariant::fromValue(QList<QVector3D>{{-2, 0, 0}}));
    EXPECT_EQ(cell->property("vertexCount").toInt(), cellVertices / 2);
    EXPECT_EQ(merged->property("vertexCount").toInt(), before - cellVertices / 2);
    EXPECT_EQ(cell->property("boundsMax").value<QVector3D>().x(), -1.5f);

    // A form that was drawn on its own brings its whole mesh when it joins later.
    QObject* loose = Part(root, "loose");
    ASSERT_TRUE(loose);
    const int looseVertices = loose->property("vertexCount").toInt();
    EXPECT_GT(looseVertices, 0);
    const int withoutLoose = merged->property("vertexCount").toInt();
    QQmlListReference(merged, "parts").append(loose);
    EXPECT_EQ(merged->property("vertexCount").toInt(), withoutLoose + looseVertices);
    EXPECT_EQ(merged->property("boundsMax").value<QVector3D>().y(), 3.5f);
}

TEST(KitItems, ScatterMeshesCopyTheirFormAtEachPlace) {
    test::Game game;
    const engine::Node root = engine::Instantiate("KitFormsFixture");
    QObject* scatter = Part(root, "scatter");
    QObject* pebble = Part(root, "pebble");
    ASSERT_TRUE(scatter && pebble);
    const int pebbleVertices = pebble->property("vertexCount").toInt();
    EXPECT_GT(pebbleVertices, 0);
    EXPECT_EQ(scatter->property("placedCount").toInt(), 30);
    EXPECT_EQ(scatter->property("vertexCount").toInt(), 30 * pebbleVertices);

    // Points given in place of the seed: one copy at each, unturned and unscaled.
    scatter->setProperty("points", QVariant::fromValue(QList<QVector3D>{{1, 0, 1}, {3, 0, 2}}));
    EXPECT_EQ(scatter->property("placedCount").toInt(), 2);
    EXPECT_EQ(scatter->property("vertexCount").toInt(), 2 * pebbleVertices);
    EXPECT_EQ(scatter->property("boundsMin").value<QVector3D>(), QVector3D(0.75f, -0.25f, 0.75f));
    EXPECT_EQ(scatter->property("boundsMax").value<QVector3D>(), QVector3D(3.25f, 0.25f, 2.25f));

    // A change of the form reaches every copy.
    pebble->setProperty("size", QVector3D(1, 1, 1));
    EXPECT_EQ(scatter->property("boundsMax").value<QVector3D>(), QVector3D(3.5f, 0.5f, 2.5f));
}

}  // namespace
