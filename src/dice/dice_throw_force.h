#pragma once
// The throws the die may be given, from data/dice/throw_forces.csv. An entry is taken when its
// `probability` is at least a draw of 0 to 9, walking the list in order, so the values are cumulative
// thresholds; the last one is at least 9, so that every draw finds a throw.
#include <QVector3D>
#include <string>
#include <string_view>
#include <vector>

namespace Dice3D {

struct DiceThrowForce {
    std::string name;
    float probability = 9;
    QVector3D velocity;
    float angularDrag = 0.3f;
    float mass = 1;
    float friction = 0.6f;
    QVector3D angleForceMin, angleForceMax;  // bounds of the spin, radians a second about each axis
};

struct ForceValuesSO {
    std::vector<DiceThrowForce> _DiceForceList;

    // A malformed table stops the start with its file, line and reason.
    static ForceValuesSO Load(std::string_view file = "dice/throw_forces.csv");
    static ForceValuesSO Parse(std::string_view text, std::string file);
};

}  // namespace Dice3D
