/*
 * Builds meshkit forms and scatter placements and checks their numbers directly, with no picture
 * drawn. The helpers walk a mesh's triangles through Corner: one compares winding with the stored
 * normals, one pairs up edges, one sums the flat area at a height. The first two take a name, so
 * that a failure tells which form broke. Each test builds its own data, so the tests need no order
 * among them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/scene3d/mesh_kit.h"
#include "engine/scene3d/scatter.h"

namespace {

using namespace engine;
using namespace engine::meshkit;

// Indices come in threes, so corner 1 of triangle 2 is entry 3 * 2 + 1 = 7. t must stay below
// TriangleCount() and k within 0 to 2.
QVector3D Corner(const MeshData& m, int t, int k) {
    return m.positions[m.indices[3 * size_t(t) + size_t(k)]];
}

// Every triangle faces the way its stored normals say; for a convex form, away from its centre too.
void ExpectFacingOut(const MeshData& mesh, bool convex, const std::string& name) {
    const QVector3D centre = mesh.ComputeBounds().Centre();
    int wrong = 0, inward = 0;
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        const QVector3D a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
        const QVector3D n = QVector3D::crossProduct(b - a, c - a);
        // A triangle with no area has no direction: its near-zero cross product would count as
        // wrong below.
        if (n.length() < 1e-9f) continue;
        for (int k = 0; k < 3; ++k)
            wrong += QVector3D::dotProduct(n, mesh.normals[mesh.indices[3 * size_t(t) + size_t(k)]]) <= 0;
        inward += convex && QVector3D::dotProduct(n, (a + b + c) / 3 - centre) < 0;
    }
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_EQ(inward, 0) << name;
}

// A closed surface: every edge is walked once each way (vertices matched by position).
void ExpectClosed(const MeshData& mesh, const std::string& name) {
    // Faces that meet at a crease may keep separate vertices there, so indices cannot tell that
    // they touch. Rounded to steps of 1e-4, 0.5 and 0.50001 both give 5000 and match.
    auto key = [](const QVector3D& p) {
        return std::tuple(std::lround(p.x() * 1e4), std::lround(p.y() * 1e4), std::lround(p.z() * 1e4));
    };
    std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
    for (int t = 0; t < mesh.TriangleCount(); ++t)
        for (int k = 0; k < 3; ++k) {
            auto from = key(Corner(mesh, t, k)), to = key(Corner(mesh, t, (k + 1) % 3));
            if (from != to) ++edges[{from, to}];
        }
    int open = 0;
    // A missing reverse is inserted as 0 and so differs from the count; inserting into a std::map
    // leaves the running iteration valid. The new entry may be visited and counted too, so only a
    // total of zero has a meaning, not its size.
    for (const auto& [edge, count] : edges) open += edges[{edge.second, edge.first}] != count;
    EXPECT_EQ(open, 0) << name;
}

// Takes only triangles with all three corners at height y, so walls add nothing. Areas carry no
// sign: overlapping triangles make the sum too large instead of cancelling out.
float CapArea(const MeshData& mesh, float y) {
    float area = 0;
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        const QVector3D a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
        if (std::abs(a.y() - y) + std::abs(b.y() - y) + std::abs(c.y() - y) < 1e-5f)
            area += QVector3D::crossProduct(b - a, c - a).length() / 2;
    }
    return area;
}

const std::vector<QVector2D> kPawn = {{0, 0}, {0.4f, 0}, {0.4f, 0.1f}, {0.2f, 0.5f}, {0.25f, 0.8f}, {0, 1}};

TEST(MeshKit, FormsAreClosedAndFaceOutwards) {
    ExpectFacingOut(Build(Lathe{.profile = kPawn, .segments = 9, .bevel = 0.03f}), false, "pawn");
    ExpectClosed(Build(Lathe{.profile = kPawn, .segments = 9, .bevel = 0.03f}), "pawn");
    // Open ends get caps.
    const MeshData drum = Build(Lathe{.profile = {{0.5f, 0}, {0.5f, 1}}, .segments = 8});
    ExpectFacingOut(drum, true, "drum");
    ExpectClosed(drum, "drum");
    for (int steps : {0, 1, 3}) {
        const MeshData box = Build(RoundedBox{.size = {2, 1, 0.6f}, .radius = 0.2f, .steps = steps});
        ExpectFacingOut(box, true, "box " + std::to_string(steps));
        ExpectClosed(box, "box " + std::to_string(steps));
        const Bounds b = box.ComputeBounds();
        EXPECT_NEAR(b.Size().x(), 2, 1e-5f);
        EXPECT_NEAR(b.Size().y(), 1, 1e-5f);
        EXPECT_NEAR(b.Size().z(), 0.6f, 1e-5f);
    }
}

TEST(MeshKit, AnExtrusionOfAnyOutlineIsCappedWhole) {
    // A star is concave; an L is concave with a reflex corner; both wound either way.
    std::vector<QVector2D> star, ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? 0.4f : 1.0f, a = float(std::numbers::pi * i / 5);
        star.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    for (auto outline : {star, ell}) {
        for (bool reversed : {false, true}) {
            if (reversed) std::reverse(outline.begin(), outline.end());
            const MeshData flat = Build(Extrusion{.outline = outline, .height = 0.3f, .bevel = 0});
            ExpectFacingOut(flat, false, "flat");
            float area = 0;
            // The shoelace sum gives twice the area, with a sign that follows the winding, hence
            // the abs and the half below. For the L it comes to 6 either way round, so its cap
            // must measure 3.
            for (size_t i = 0; i < outline.size(); ++i)
                area += outline[i].x() * outline[(i + 1) % outline.size()].y() -
                        outline[(i + 1) % outline.size()].x() * outline[i].y();
            EXPECT_NEAR(CapArea(flat, 0.3f), std::abs(area) / 2, 1e-4f);
            // A bevel narrows the top but keeps every facet facing out.
            const MeshData bevelled = Build(Extrusion{.outline = outline, .height = 0.3f, .bevel = 0.05f});
            ExpectFacingOut(bevelled, false, "bevelled");
            EXPECT_LT(CapArea(bevelled, 0.3f), CapArea(flat, 0.3f));
            EXPECT_GT(CapArea(bevelled, 0.3f), 0.5f * CapArea(flat, 0.3f));
        }
    }
}

// The last argument says whether the outline closes on itself. Here it is open: the ends stay, and
// the corner at (1, 0) gives way to a point 0.1 along each of its edges, (0.9, 0) and (1, 0.1).
TEST(MeshKit, ChamferCutsCornersAndKeepsEnds) {
    const auto cut = Chamfer({{0, 0}, {1, 0}, {1, 1}}, 0.1f, false);
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[0], QVector2D(0, 0));
    EXPECT_TRUE(qFuzzyCompare(cut[1], QVector2D(0.9f, 0)));
    EXPECT_TRUE(qFuzzyCompare(cut[2], QVector2D(1, 0.1f)));
    EXPECT_EQ(cut[3], QVector2D(1, 1));
    // A closed square gets eight points; a straight run and a too-short edge stay as they are.
    EXPECT_EQ(Chamfer({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.1f, true).size(), 8u);
    EXPECT_EQ(Chamfer({{0, 0}, {1, 0}, {2, 0}}, 0.1f, false).size(), 3u);
    EXPECT_EQ(Chamfer({{0, 0}, {0.1f, 0}, {0.1f, 1}}, 0.1f, false).size(), 3u);
}

TEST(MeshKit, LatheBandsTakeTheirColours) {
    const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    const MeshData mesh =
        Build(Lathe{.profile = {{0, 0}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0, 1}}, .colours = colours});
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const float y = mesh.positions[i].y();
        // Four profile points make three bands. Where bands meet, at 0.1 and 0.9, a vertex may
        // have either colour, so from there inwards it is compared with itself and passes; the
        // count after the loop covers green.
        const QColor expected = y < 0.1f - 1e-4f ? Qt::red : y > 0.9f + 1e-4f ? Qt::blue : mesh.colours[i];
        EXPECT_EQ(mesh.colours[i], expected) << y;
    }
    EXPECT_TRUE(std::ranges::count(mesh.colours, QColor(Qt::green)) > 0);
}

TEST(MeshKit, AHeightFieldFollowsItsHeightsAndRamp) {
    // Heights belong to grid points, not cells: (2 + 1) * (1 + 1) = 6 values for two cells, each
    // cut into two triangles.
    HeightField field{.size = {4, 2}, .columns = 2, .rows = 1, .heights = {0, 0, 0, 1, 1, 1}};
    field.ramp = {Qt::black, Qt::white};
    const MeshData mesh = Build(field);
    EXPECT_EQ(mesh.TriangleCount(), 4);
    ExpectFacingOut(mesh, false, "field");
    const Bounds b = mesh.ComputeBounds();
    EXPECT_EQ(b.min, QVector3D(-2, 0, -1));
    EXPECT_EQ(b.max, QVector3D(2, 1, 1));
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        // The colour follows the facet's mean height, not the corner's own. Corners stand at 0 or
        // 1, so the means are 1/3 or 2/3, and the ramp from black to white gives a red of about
        // 0.33 or 0.67.
        const float mean = (Corner(mesh, t, 0).y() + Corner(mesh, t, 1).y() + Corner(mesh, t, 2).y()) / 3;
        EXPECT_NEAR(mesh.colours[mesh.indices[size_t(3 * t)]].redF(), mean, 0.01f);
    }
}

TEST(MeshKit, MergingPlacesPartsAndMirroringKeepsThemOutward) {
    const MeshData box = Build(RoundedBox{.size = {1, 1, 1}, .radius = 0.1f});
    MeshData merged;
    QMatrix4x4 right, mirrored;
    right.translate(3, 0, 0);
    // Mirroring turns a triangle's winding round, so Append has to turn it back or the facets
    // would face inwards.
    mirrored.scale(-1, 1, 1);
    merged.Append(box, right);
    merged.Append(box, mirrored);
    EXPECT_EQ(merged.VertexCount(), 2 * box.VertexCount());
    EXPECT_EQ(merged.ComputeBounds().max.x(), 3.5f);
    ExpectClosed(merged, "merged");
    MeshData mirroredOnly;
    // Mirrored alone, because the convex check needs a centre inside the form, and the merged
    // pair's lies in the gap between the boxes.
    mirroredOnly.Append(box, mirrored);
    ExpectFacingOut(mirroredOnly, true, "mirrored");
}

// Boxes, fields and extrusions take their maps from above: x and z span the texture once across the
// form's bounds, least z at the texture's top.
TEST(MeshKit, FlatFormsMapTexturesFromAbove) {
    const std::vector<QVector2D> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::pair<const char*, MeshData> forms[] = {
        {"box", Build(RoundedBox{.size = {2, 1, 4}, .radius = 0.2f})},
        {"field", Build(HeightField{.size = {4, 2}, .columns = 2, .rows = 2, .heights = {0, 1, 0, 1, 2}})},
        {"extrusion", Build(Extrusion{.outline = ell, .height = 0.3f, .bevel = 0.05f})}};
    for (const auto& [name, mesh] : forms) {
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << name;
        const Bounds b = mesh.ComputeBounds();
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const QVector3D& p = mesh.positions[i];
            // Height plays no part, so side walls repeat the texels above them. On the box, x = 0
            // and z = 1 give u = 0.5 and v = (1 + 2) / 4 = 0.75.
            EXPECT_NEAR(mesh.uvs[i].x(), (p.x() - b.min.x()) / b.Size().x(), 1e-5f) << name;
            EXPECT_NEAR(mesh.uvs[i].y(), (p.z() - b.min.z()) / b.Size().z(), 1e-5f) << name;
        }
    }
}

// A lathe's map wraps around and up: u is the turn, v runs from the top down; no facet spans the seam
// backwards, and the caps show the map as seen from above.
TEST(MeshKit, LatheMapsWrapAroundAndUp) {
    const int segments = 8;
    const MeshData drum = Build(Lathe{.profile = {{0.5f, 0}, {0.5f, 2}}, .segments = segments});
    ASSERT_EQ(drum.uvs.size(), drum.positions.size());
    float widest = 0;
    for (int t = 0; t < drum.TriangleCount(); ++t) {
        const size_t a = drum.indices[3 * size_t(t)];
        float lo = 2, hi = -1;
        for (int k = 0; k < 3; ++k) {
            const size_t v = drum.indices[3 * size_t(t) + size_t(k)];
            const QVector2D uv = drum.uvs[v];
            EXPECT_TRUE(uv.x() >= 0 && uv.x() <= 1 && uv.y() >= 0 && uv.y() <= 1) << t;
            lo = std::min(lo, uv.x()), hi = std::max(hi, uv.x());
            // A level normal marks the wall, where v falls from 1 at the foot to 0 at height 2. On
            // a cap x runs from -0.5 to 0.5, hence the added half.
            if (std::abs(drum.normals[a].y()) < 1e-3f)
                EXPECT_NEAR(uv.y(), 1 - drum.positions[v].y() / 2, 1e-5f);
            else  // cap: the disc fills the map
                EXPECT_NEAR(uv.x(), 0.5f + drum.positions[v].x(), 1e-5f);
        }
        // Each wall facet covers an eighth of the turn. One that joined u = 0.875 to 0 instead of
        // 1 at the seam would span 0.875 and show up here.
        if (std::abs(drum.normals[a].y()) < 1e-3f) widest = std::max(widest, hi - lo);
    }
    EXPECT_NEAR(widest, 1.0f / float(segments), 1e-5f);
}

TEST(MeshKit, MergingCarriesTextureCoordinates) {
    const MeshData cell = Build(Extrusion{.outline = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    MeshData untextured;
    untextured.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, Qt::white);
    QMatrix4x4 far;
    far.translate(10, 0, 10);
    MeshData merged;
    merged.Append(untextured);
    merged.Append(cell, far);
    // The comparison below starts at the quad's vertex count, so the quad's vertices need
    // coordinates too. With a shorter list it would read past the end, hence the assert.
    ASSERT_EQ(merged.uvs.size(), merged.positions.size());
    // Each part keeps its own map: the cell's, placed far off, is not stretched over the merged bounds.
    EXPECT_TRUE(std::equal(cell.uvs.begin(), cell.uvs.end(), merged.uvs.begin() + untextured.VertexCount()));
}

TEST(Scatter, PlacementsAreSeededAndKeepTheClearing) {
    const ScatterSettings settings{
        .count = 200, .seed = 5, .area = {-10, -10, 20, 20}, .clearing = {-4, -4, 8, 8}};
    const auto a = Scatter(settings), b = Scatter(settings);
    ASSERT_EQ(a.size(), 200u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_FALSE(settings.clearing.contains(QPointF(a[i].position.x(), a[i].position.z())));
        EXPECT_TRUE(settings.area.contains(QPointF(a[i].position.x(), a[i].position.z())));
    }
    auto other = settings;
    other.seed = 6;
    EXPECT_NE(Scatter(other)[0].position, a[0].position);
    // A clearing that covers the whole area places nothing, and gives up rather than hang.
    other.clearing = other.area.adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(Scatter(other).empty());
}

}  // namespace
