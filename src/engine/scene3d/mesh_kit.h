#pragma once
// The mesh kit: chunky low-polygon forms with bevelled edges and vertex colours, from which the board, the
// pieces, the dice and the scenery are built. Builders are pure functions; the QML items wrap them.
// Facets are flat-shaded, so a form reads as carved wood rather than as a smooth shell.
#include <QColor>
#include <QSizeF>
#include <QVector2D>
#include <vector>

#include "engine/scene3d/mesh_data.h"

namespace engine::meshkit {

// Cuts every corner of a polyline into two points `size` apart along its edges; the ends of an open
// line are kept. This is the bevel of the kit: one cut per corner catches the light on every edge.
std::vector<QVector2D> Chamfer(const std::vector<QVector2D>& points, float size, bool closed);

// A body of revolution about the y axis. Profile points are (radius, height), from the bottom up; a point
// at radius 0 closes the form there, an open end gets a flat cap. Band i (from point i to i + 1) takes
// colour i, or the last colour given.
struct Lathe {
    std::vector<QVector2D> profile;
    std::vector<QColor> colours{QColor(0xF7EBCF)};
    int segments = 12;
    float bevel = 0;
};
MeshData Build(const Lathe& lathe);

// An outline in the x-z plane (counter-clockwise seen from above) raised to a height; the top edge is
// bevelled inwards. Any simple polygon will do.
struct Extrusion {
    std::vector<QVector2D> outline;
    float height = 0.2f;
    float bevel = 0.05f;
    QColor side{0x6E1423}, top{0xF29E1F};
};
MeshData Build(const Extrusion& extrusion);

// A box centred on the origin whose edges and corners are rounded by `radius`, in `steps` facets.
struct RoundedBox {
    QVector3D size{1, 1, 1};
    float radius = 0.1f;
    int steps = 2;
    QColor colour{0xF7EBCF};
    std::vector<QColor> faceColours;  // optional, per face: +x, -x, +y, -y, +z, -z
};
MeshData Build(const RoundedBox& box);

// A grid of heights (row by row, `columns` + 1 by `rows` + 1 points) over a size centred on the origin,
// each triangle coloured by its mean height along the colour ramp (stops from low to high).
struct HeightField {
    QSizeF size{10, 10};
    int columns = 8, rows = 8;
    std::vector<float> heights;  // missing heights are 0
    std::vector<QColor> ramp{QColor(0x4C9A3F)};
    float rampLow = 0, rampHigh = 1;
};
MeshData Build(const HeightField& field);

// Triangulates a simple polygon (counter-clockwise); returns index triples into it.
std::vector<uint32_t> Triangulate(const std::vector<QVector2D>& polygon);

}  // namespace engine::meshkit
