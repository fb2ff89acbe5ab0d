#pragma once
// Seeded placement of scenery repeats over an area, keeping a clearing free (the board's own ground).
#include <QColor>
#include <QRectF>
#include <QVector3D>
#include <cstdint>
#include <vector>

namespace engine {

struct ScatterSettings {
    int count = 0;
    uint64_t seed = 1;
    QRectF area{-10, -10, 20, 20};  // x and z
    QRectF clearing;                // x and z; nothing is placed inside
    float ground = 0;               // y of every placement
    float minScale = 0.8f, maxScale = 1.2f;
    std::vector<QColor> tints{Qt::white};
};

struct Placement {
    QVector3D position;
    float yaw = 0;  // degrees
    float scale = 1;
    QColor tint;
};

// The same settings give the same placements on every machine.
std::vector<Placement> Scatter(const ScatterSettings& settings);

}  // namespace engine
