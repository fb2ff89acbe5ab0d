/*
 * Turns plain descriptions of forms (a profile, an outline, a box, a grid of heights) into
 * coloured vertices and triangles. Each Build first brings its input into a known state, clamping
 * sizes or turning an outline to positive area, and then emits facets through shared helpers. The
 * winding of the triangles rests on that preparation. A lathe or extrusion with too few points
 * gives an empty mesh, not an error. Nothing is kept between calls except a constant fallback
 * colour, so a result depends on its argument alone.
 */
#include "engine/scene3d/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::meshkit {
namespace {

// Positive where b turns left of a, 0 where they are parallel. The tests for turn, straightness
// and inside all read its sign or size.
float Cross(const QVector2D& a, const QVector2D& b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Shoelace formula, the last corner paired with the first. The square (0,0), (1,0), (1,1), (0,1)
// sums to 0 + 1 + 1 + 0 = 2, halved to 1; in reverse order it gives -1.
float SignedArea(const std::vector<QVector2D>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area / 2;
}

// An index past the end takes the last colour, so a short list covers any number of bands. The
// result may refer into `colours`, which must outlive it.
const QColor& Pick(const std::vector<QColor>& colours, size_t i) {
    static const QColor fallback(0xF7EBCF);
    return colours.empty() ? fallback : colours[std::min(i, colours.size() - 1)];
}

// Chamfers the corners and records, for each new point, the index of the point it came from.
std::vector<QVector2D> ChamferWithSources(const std::vector<QVector2D>& points, float size, bool closed,
                                          std::vector<size_t>* sources) {
    std::vector<QVector2D> out;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const bool end = !closed && (i == 0 || i + 1 == n);
        const QVector2D p = points[i];
        const QVector2D prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
        const QVector2D in = p - prev, outDir = next - p;
        // A straight run or a corner too short to cut stays one point.
        const bool straight = std::abs(Cross(in.normalized(), outDir.normalized())) < 1e-3f;
        // Each end of an edge can lose `size`, so an edge must be at least twice that long for its
        // two cuts not to cross. With size 0.1, an edge of 0.15 leaves the corners at both its
        // ends whole.
        if (end || size <= 0 || straight || in.length() < 2 * size || outDir.length() < 2 * size) {
            out.push_back(p);
            if (sources) sources->push_back(i);
            continue;
        }
        out.push_back(p - in.normalized() * size);
        out.push_back(p + outDir.normalized() * size);
        // Both halves of a cut corner name the same source, which keeps `sources` as long as the
        // result.
        if (sources) sources->insert(sources->end(), {i, i});
    }
    return out;
}

// Angle 0 lies on +x and the turn goes towards -z, counter-clockwise seen from above: radius 2 at
// a quarter turn lands on z = -2. Facets and caps rely on this direction for their winding.
QVector3D OnRing(const QVector2D& profilePoint, float angle) {
    return {profilePoint.x() * std::cos(angle), profilePoint.y(), -profilePoint.x() * std::sin(angle)};
}

// The flat facet between two rings, as a quad or, where a ring closes on the axis, a triangle. Textures
// wrap around and up: u is the turn (0 to 1), v the height within the profile (0 at the top).
struct LatheBand {
    QVector2D low, high;
    float vLow, vHigh;
};
// The corners run low a0, low a1, high a1, high a0, which faces outwards when a1 > a0 and the
// profile climbs. Facets do not share vertices, so each keeps its own flat normal.
void AddLatheFacet(MeshData& mesh, const LatheBand& band, float a0, float a1, const QColor& colour) {
    const float turn = float(2 * std::numbers::pi);
    const QVector2D uv0(a0 / turn, band.vLow), uv1(a1 / turn, band.vLow), uv2(a1 / turn, band.vHigh),
        uv3(a0 / turn, band.vHigh);
    const QVector3D p0 = OnRing(band.low, a0), p1 = OnRing(band.low, a1), p2 = OnRing(band.high, a1),
                    p3 = OnRing(band.high, a0);
    auto triangle = [&](const QVector3D& a, QVector2D ua, const QVector3D& b, QVector2D ub,
                        const QVector3D& c, QVector2D uc) {
        const QVector3D n = QVector3D::normal(a, b, c);
        mesh.AddTriangle(mesh.AddVertex(a, n, colour, ua), mesh.AddVertex(b, n, colour, ub),
                         mesh.AddVertex(c, n, colour, uc));
    };
    // On the axis p0 and p1 are the same point, and a normal taken from both would be zero; this
    // triangle leaves p1 out.
    if (band.low.x() <= 0) {
        triangle(p0, uv0, p2, uv2, p3, uv3);
    } else if (band.high.x() <= 0) {
        triangle(p0, uv0, p1, uv1, p2, uv2);
    } else {
        // The low and high edges are parallel chords, so all four corners lie in one plane and
        // three of them give the normal.
        const QVector3D n = QVector3D::normal(p0, p1, p2);
        const uint32_t i = mesh.AddVertex(p0, n, colour, uv0);
        mesh.AddVertex(p1, n, colour, uv1);
        mesh.AddVertex(p2, n, colour, uv2);
        mesh.AddVertex(p3, n, colour, uv3);
        mesh.AddTriangle(i, i + 1, i + 2);
        mesh.AddTriangle(i, i + 2, i + 3);
    }
}

// A flat cap of a lathe's open end: a fan facing down at the bottom or up at the top. A texture lies on
// it as seen from above, the disc filling it.
void AddLatheCap(MeshData& mesh, const QVector2D& rim, int segments, bool up, const QColor& colour) {
    const QVector3D n(0, up ? 1 : -1, 0);
    const uint32_t centre = mesh.AddVertex({0, rim.y(), 0}, n, colour, {0.5f, 0.5f});
    const uint32_t first = uint32_t(mesh.VertexCount());
    for (int s = 0; s < segments; ++s) {
        const QVector3D p = OnRing(rim, float(2 * std::numbers::pi * s / segments));
        // Dividing by the diameter takes -r..r to 0..1, so the rim needs a radius above 0; Build
        // checks that before it asks for a cap.
        mesh.AddVertex(p, n, colour, {0.5f + p.x() / (2 * rim.x()), 0.5f + p.z() / (2 * rim.x())});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = first + uint32_t(s), b = first + uint32_t((s + 1) % segments);
        up ? mesh.AddTriangle(centre, a, b) : mesh.AddTriangle(centre, b, a);
    }
}

// The polygon moved inwards by `distance`, corner by corner (mitred).
std::vector<QVector2D> Inset(const std::vector<QVector2D>& polygon, float distance) {
    // One point comes out for each that goes in, in the same order, because AddWall joins two
    // outlines index by index.
    std::vector<QVector2D> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const QVector2D prev = polygon[(i + n - 1) % n], p = polygon[i], next = polygon[(i + 1) % n];
        const QVector2D d1 = (p - prev).normalized(), d2 = (next - p).normalized();
        const QVector2D n1(-d1.y(), d1.x()), n2(-d2.y(), d2.x());  // inward for a positive area
        // Scales the summed normals so that both edges move by `distance`: a right angle has dot 0
        // and moves by (1, 1) * distance along its normals, a straight run has dot 1 and moves by
        // distance. At a needle-sharp corner the divisor nears 0, and the floor of 0.2 holds the
        // shift to about 3.2 times the distance.
        const float miter = 1 + QVector2D::dotProduct(n1, n2);
        out.push_back(p + (n1 + n2) * (distance / std::max(miter, 0.2f)));
    }
    return out;
}

// The second coordinate becomes z, which flips the facing: triangles with positive area in the
// outline face down once lifted.
QVector3D Lift(const QVector2D& p, float y) {
    return {p.x(), y, p.y()};
}

// A polygon in the plane y, facing up (x-z points with positive area seen with z down the page).
void AddCap(MeshData& mesh, const std::vector<QVector2D>& polygon, float y, const QColor& colour) {
    const uint32_t base = uint32_t(mesh.VertexCount());
    for (const QVector2D& p : polygon) mesh.AddVertex(Lift(p, y), {0, 1, 0}, colour);
    const auto triangles = Triangulate(polygon);
    // Triangulate returns triples wound for positive area; swapping the last two indices makes
    // them face up after Lift.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        mesh.AddTriangle(base + triangles[t], base + triangles[t + 2], base + triangles[t + 1]);
}

// The wall between two copies of a closed outline at two heights.
void AddWall(MeshData& mesh, const std::vector<QVector2D>& low, float y0, const std::vector<QVector2D>& high,
             float y1, const QColor& colour) {
    const size_t n = low.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Runs from j back to i along the bottom, which faces outwards for an outline with
        // positive area.
        mesh.AddQuad(Lift(low[j], y0), Lift(low[i], y0), Lift(high[i], y1), Lift(high[j], y1), colour);
    }
}

QColor RampColour(const HeightField& field, float height) {
    if (field.ramp.size() < 2) return Pick(field.ramp, 0);
    // The floor avoids a division by zero: equal or reversed limits give a hard step at rampLow.
    const float range = std::max(field.rampHigh - field.rampLow, 1e-6f);
    const float t = std::clamp((height - field.rampLow) / range, 0.0f, 1.0f) * float(field.ramp.size() - 1);
    // With three stops over 0 to 1, a height of 0.75 gives t = 1.5: half way from stop 1 to stop
    // 2. At the top t = 2, and the cap on i keeps i + 1 within the list while f becomes 1.
    const size_t i = std::min(size_t(t), field.ramp.size() - 2);
    const float f = t - float(i);
    const QColor &a = field.ramp[i], &b = field.ramp[i + 1];
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f);
}

}  // namespace

std::vector<QVector2D> Chamfer(const std::vector<QVector2D>& points, float size, bool closed) {
    return ChamferWithSources(points, size, closed, nullptr);
}

MeshData Build(const Lathe& lathe) {
    MeshData mesh;
    // The top cap counts on this check too: its profile.size() - 2 would wrap round for a shorter
    // profile.
    if (lathe.profile.size() < 2 || lathe.segments < 3) return mesh;
    std::vector<size_t> sources;
    const auto profile = ChamferWithSources(lathe.profile, lathe.bevel, false, &sources);
    const int segments = lathe.segments;
    // The extremes are searched for because a profile may dip, as a bowl does, so that its ends
    // are not its lowest and highest points.
    const auto [lowest, highest] = std::minmax_element(
        profile.begin(), profile.end(), [](const QVector2D& a, const QVector2D& b) { return a.y() < b.y(); });
    const float bottom = lowest->y(), height = std::max(highest->y() - bottom, 1e-6f);
    auto v = [&](const QVector2D& p) { return 1 - (p.y() - bottom) / height; };
    for (size_t band = 0; band + 1 < profile.size(); ++band) {
        // A cut corner adds a band, so colours go by the source of the band's second point. For
        // three points with the middle one cut, the sources are 0, 1, 1, 2 and the bands take
        // colours 0, 0, 1: the bevel wears the colour of the band before it.
        const QColor& colour = Pick(lathe.colours, sources[band + 1] > 0 ? sources[band + 1] - 1 : 0);
        if (profile[band].x() <= 0 && profile[band + 1].x() <= 0) continue;
        const LatheBand ring{profile[band], profile[band + 1], v(profile[band]), v(profile[band + 1])};
        for (int s = 0; s < segments; ++s) {
            const float a0 = float(2 * std::numbers::pi * s / segments);
            const float a1 = float(2 * std::numbers::pi * (s + 1) / segments);
            AddLatheFacet(mesh, ring, a0, a1, colour);
        }
    }
    // Chamfering leaves the ends of the profile alone, so front and back are still the points as
    // given.
    if (profile.front().x() > 0) AddLatheCap(mesh, profile.front(), segments, false, Pick(lathe.colours, 0));
    if (profile.back().x() > 0)
        AddLatheCap(mesh, profile.back(), segments, true, Pick(lathe.colours, lathe.profile.size() - 2));
    return mesh;
}

MeshData Build(const Extrusion& extrusion) {
    MeshData mesh;
    if (extrusion.outline.size() < 3) return mesh;
    std::vector<QVector2D> outline = extrusion.outline;
    // The walls, the inset and the cap expect a positive area, so an outline given the other way
    // round is turned here.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    // The bevel drops and insets by the same amount, a 45 degree slope. With height 0.2 and bevel
    // 0.05 the wall ends at 0.15 and the slope climbs to 0.2. No face is made for the underside.
    const float bevel = std::clamp(extrusion.bevel, 0.0f, extrusion.height);
    const float wallTop = extrusion.height - bevel;
    AddWall(mesh, outline, 0, outline, wallTop, extrusion.side);
    std::vector<QVector2D> top = outline;
    if (bevel > 0) {
        top = Inset(outline, bevel);
        AddWall(mesh, outline, wallTop, top, extrusion.height, extrusion.top.darker(112));
    }
    AddCap(mesh, top, extrusion.height, extrusion.top);
    mesh.ProjectUVsFromAbove();
    return mesh;
}

MeshData Build(const RoundedBox& box) {
    MeshData mesh;
    const QVector3D half = box.size / 2;
    // With a radius beyond half the shortest side, opposite roundings would overlap and `inner`
    // would turn negative.
    const float radius = std::clamp(box.radius, 0.0f, std::min({half.x(), half.y(), half.z()}));
    const int steps = radius > 0 ? std::max(box.steps, 1) : 0;
    const QVector3D inner = half - QVector3D(radius, radius, radius);
    // Samples along one face axis: through the rounded edge, across the flat, through the other edge.
    auto samples = [&](float h) {
        // For h = 0.5, radius 0.1 and 2 steps this gives -0.5, -0.45, -0.4, 0.4, 0.45, 0.5; the
        // flat is a single span.
        std::vector<float> s;
        for (int k = 0; k <= steps; ++k) s.push_back(-h + radius * float(k) / float(std::max(steps, 1)));
        for (int k = steps; k >= 0; --k) s.push_back(h - radius * float(k) / float(std::max(steps, 1)));
        if (steps == 0) s = {-h, h};
        return s;
    };
    // Each face: its normal axis and sign, and two tangent axes in a right-handed order.
    struct Face {
        int axis, u, v;
        float sign;
    };
    // The order is that of faceColours. On the negative sides u and v change places, so that u
    // cross v points out of the box and one winding serves all faces.
    const Face faces[6] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                           {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const Face& face = faces[f];
        const QColor& colour = box.faceColours.empty() ? box.colour : Pick(box.faceColours, size_t(f));
        const auto us = samples(half[face.u]), vs = samples(half[face.v]);
        const uint32_t base = uint32_t(mesh.VertexCount());
        for (float v : vs)
            for (float u : us) {
                QVector3D p;
                p[face.axis] = face.sign * half[face.axis];
                p[face.u] = u;
                p[face.v] = v;
                // Takes the nearest point of the inner box and goes out from it by the radius.
                // With size 1 and radius 0.1, (0.5, 0.5, 0.4) has its core at (0.4, 0.4, 0.4) and
                // lands on (0.471, 0.471, 0.4). Points on the flat stay where they are.
                QVector3D core(std::clamp(p.x(), -inner.x(), inner.x()),
                               std::clamp(p.y(), -inner.y(), inner.y()),
                               std::clamp(p.z(), -inner.z(), inner.z()));
                QVector3D n = (p - core).normalized();
                // Without a radius p and core coincide and give no direction, so the normal comes
                // from the face.
                if (radius <= 0) n = QVector3D(), n[face.axis] = face.sign;
                mesh.AddVertex(core + n * radius, n, colour);
            }
        const uint32_t row = uint32_t(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < row; ++i) {
                const uint32_t a = base + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
                mesh.AddTriangle(a, b, c);
                mesh.AddTriangle(a, c, d);
            }
    }
    mesh.ProjectUVsFromAbove();
    return mesh;
}

MeshData Build(const HeightField& field) {
    MeshData mesh;
    const int cols = std::max(field.columns, 1), rows = std::max(field.rows, 1);
    auto point = [&](int i, int j) {
        // A row holds cols + 1 points: with 8 columns, point (0, 1) reads height 9.
        const size_t k = size_t(j) * size_t(cols + 1) + size_t(i);
        const float y = k < field.heights.size() ? field.heights[k] : 0;
        return QVector3D(float(field.size.width() * (double(i) / cols - 0.5)), y,
                         float(field.size.height() * (double(j) / rows - 0.5)));
    };
    // Each triangle has three vertices of its own, so that one normal and one colour fill it.
    auto facet = [&](const QVector3D& a, const QVector3D& b, const QVector3D& c) {
        const QVector3D n = QVector3D::normal(a, b, c);
        const QColor colour = RampColour(field, (a.y() + b.y() + c.y()) / 3);
        mesh.AddTriangle(mesh.AddVertex(a, n, colour), mesh.AddVertex(b, n, colour),
                         mesh.AddVertex(c, n, colour));
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Alternate the diagonal, so that slopes do not all lean one way.
            const QVector3D a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1),
                            d = point(i, j + 1);
            // Odd cells are cut from a to c, even ones from b to d. Both branches list corners
            // counter-clockwise seen from above, so the ground faces up.
            if ((i + j) % 2)
                facet(a, d, c), facet(a, c, b);
            else
                facet(a, d, b), facet(b, d, c);
        }
    mesh.ProjectUVsFromAbove();
    return mesh;
}

// Only the working list of indices is reversed, so the result still refers to the caller's order
// whichever way the polygon runs. A polygon of n points gives at most n - 2 triangles; fewer than
// three points give none.
std::vector<uint32_t> Triangulate(const std::vector<QVector2D>& polygon) {
    std::vector<uint32_t> result;
    std::vector<uint32_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = uint32_t(i);
    if (SignedArea(polygon) < 0) std::reverse(left.begin(), left.end());
    // A point on the edge of a candidate counts as inside: a reflex corner touching the cut spoils the ear.
    auto inside = [&](const QVector2D& p, const QVector2D& a, const QVector2D& b, const QVector2D& c) {
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    // Ear clipping: cut off a convex corner that holds no other point, until one triangle is left.
    while (left.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const QVector2D &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            // Only a left turn can be an ear; a straight or reflex corner waits until cuts beside
            // it change its angle.
            if (Cross(b - a, c - b) <= 0) continue;
            const bool empty = std::none_of(left.begin(), left.end(), [&](uint32_t k) {
                return k != ia && k != ib && k != ic && inside(polygon[k], a, b, c);
            });
            if (!empty) continue;
            result.insert(result.end(), {ia, ib, ic});
            // A cut changes the corners on both sides of it, so the search starts again from the
            // first.
            left.erase(left.begin() + long(i));
            cut = true;
        }
        if (!cut) break;  // not a simple polygon: leave the rest open rather than loop
    }
    // After an early break more than three corners are left, and nothing is added for them.
    if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

}  // namespace engine::meshkit
