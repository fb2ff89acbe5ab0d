#include "engine/scene3d/scatter.h"

namespace engine {
namespace {

// Scenery has a generator of its own, so that moving a tree never changes a match.
struct Draws {
    uint64_t state;
    float Value01() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return float(state >> 40) / float(1 << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value01(); }
};

}  // namespace

std::vector<Placement> Scatter(const ScatterSettings& s) {
    std::vector<Placement> out;
    Draws draw{s.seed * 2654435761ULL + 1};
    // Give up on a spot after a few tries, so that a clearing as large as the area cannot hang the scene.
    for (int tries = 0; int(out.size()) < s.count && tries < s.count * 20; ++tries) {
        const float x = draw.Range(float(s.area.left()), float(s.area.right()));
        const float z = draw.Range(float(s.area.top()), float(s.area.bottom()));
        const float yaw = draw.Range(0, 360), scale = draw.Range(s.minScale, s.maxScale);
        const size_t tint =
            s.tints.empty() ? 0
                            : std::min(size_t(draw.Value01() * float(s.tints.size())), s.tints.size() - 1);
        if (s.clearing.contains(QPointF(x, z))) continue;
        out.push_back({{x, s.ground, z}, yaw, scale, s.tints.empty() ? QColor(Qt::white) : s.tints[tint]});
    }
    return out;
}

}  // namespace engine
