/*
 * Works out which turn of a cube brings one face to the place of another, and which face of a
 * turned die is up. The table is found by searching the list of cube turns instead of being typed
 * in. Both the search and FaceUp rest on FaceAxis, so a change to the axes carries through to
 * both, but the die's model has to agree with them.
 */
#include "dice/dice_rotation_values.h"

#include <fmt/format.h>

#include <cmath>

namespace Dice3D {

QVector3D FaceAxis(int face) {
    // Index i and index 5 - i point in opposite directions.
    static const std::array<QVector3D, kFaceCount> axes = {QVector3D(0, 1, 0),  QVector3D(1, 0, 0),
                                                           QVector3D(0, 0, 1),  QVector3D(0, 0, -1),
                                                           QVector3D(-1, 0, 0), QVector3D(0, -1, 0)};
    return axes.at(size_t(face));
}

const std::vector<QQuaternion>& CubeSymmetries() {
    // Closes the identity under quarter turns about x and y, which generate the whole group.
    static const std::vector<QQuaternion> group = [] {
        const QQuaternion generators[] = {QQuaternion::fromAxisAndAngle(1, 0, 0, 90),
                                          QQuaternion::fromAxisAndAngle(0, 1, 0, 90)};
        auto same = [](const QQuaternion& a, const QQuaternion& b) {
            // A quaternion and its negative are the same turn, hence the absolute value. Two
            // different turns of the cube give at most about 0.71, far from the limit.
            return std::abs(QQuaternion::dotProduct(a, b)) > 0.999f;
        };
        std::vector<QQuaternion> found{QQuaternion()};
        // The list grows while it is walked, so it is indexed afresh; the loop ends once no
        // product is new.
        for (size_t next = 0; next < found.size(); ++next)
            for (const QQuaternion& g : generators) {
                const QQuaternion turn = (g * found[next]).normalized();
                if (std::none_of(found.begin(), found.end(),
                                 [&](const QQuaternion& q) { return same(q, turn); }))
                    found.push_back(turn);
            }
        return found;
    }();
    return group;
}

int FaceUp(const QQuaternion& rotation) {
    int best = 0;
    // Lower than any height a unit axis can have, so face 0 is taken first; on a tie the lower
    // index stays.
    float highest = -2;
    for (int face = 0; face < kFaceCount; ++face) {
        const float height = rotation.rotatedVector(FaceAxis(face)).y();
        if (height > highest) highest = height, best = face;
    }
    return best;
}

DiceRotationValues DiceRotationValues::FromCubeSymmetries() {
    DiceRotationValues table;
    for (int wanted = 0; wanted < kFaceCount; ++wanted) {
        auto& entry = table.faceRelativeRotation[size_t(wanted)];
        entry.element = fmt::format("Face {}", wanted + 1);
        for (int landed = 0; landed < kFaceCount; ++landed) {
            float bestScalar = -1;
            for (const QQuaternion& turn : CubeSymmetries()) {
                if ((turn.rotatedVector(FaceAxis(wanted)) - FaceAxis(landed)).length() > 1e-3f) continue;
                // The scalar is the cosine of half the angle, so the largest one is the smallest
                // turn. A face onto itself gives 1, the unturned cube. For opposite faces the
                // candidates are half turns with a scalar near 0, which still beats the starting
                // -1.
                if (std::abs(turn.scalar()) > bestScalar) {
                    bestScalar = std::abs(turn.scalar());
                    entry.rotation[size_t(landed)] = turn;
                }
            }
        }
    }
    return table;
}

}  // namespace Dice3D
