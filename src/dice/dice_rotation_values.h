#pragma once
// The faces of the die and the rotation table of the pre-simulated throw. Face index i (the face showing
// i + 1 pips) points along FaceAxis(i) of the die; opposite faces add up to 7. Entry [t][l] of the table is
// a turn of the cube onto itself that moves face t to where face l sits at the start, so that a throw which
// came up l, replayed from that turn, comes up t.
#include <QQuaternion>
#include <QVector3D>
#include <array>
#include <string>
#include <vector>

namespace Dice3D {

constexpr int kFaceCount = 6;

QVector3D FaceAxis(int face);
// The 24 turns that map a cube onto itself, the unturned one first.
const std::vector<QQuaternion>& CubeSymmetries();
// The face whose marker stands highest for a die turned so.
int FaceUp(const QQuaternion& rotation);

struct FaceRelativeRotation {
    std::string element;                           // "Face 1" .. "Face 6"
    std::array<QQuaternion, kFaceCount> rotation;  // by the face that came up
};

struct DiceRotationValues {
    std::array<FaceRelativeRotation, kFaceCount> faceRelativeRotation;  // by the wanted face

    // The table of the cube: for each pair, the smallest turn of the cube that does the move.
    static DiceRotationValues FromCubeSymmetries();
};

}  // namespace Dice3D
