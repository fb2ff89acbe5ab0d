#pragma once
// Throws the die of a loaded stage onto a face and lets it come to rest, by hand: for pictures, which are
// drawn without the frame loop. Kept apart because the scene helpers and the runtime's handles each
// declare a ray of their own.
#include <QVector3D>

class QObject;

namespace dice_test {
struct Rest {
    int face = -1;
    QVector3D position;  // in the stage's world
};
// Steps the live run by hand this many steps (all of a throw's by default).
Rest ThrowAndSettle(QObject* stageRoot, int face, int steps = 300);
}  // namespace dice_test
