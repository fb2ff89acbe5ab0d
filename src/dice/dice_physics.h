#pragma once
// The die's physics: a throw is first run to its end by hand, in a world of its own; the face that came up
// is read; then the same throw is replayed live, in a fresh world, from the start pose turned by the cube
// symmetry that brings the wanted face to where the face that came up began. Both runs start from the
// same place with the same velocities and step by the same constant step, and the die is alone in its
// world with the floor and the walls, so the replay repeats the first run turned by that symmetry and the
// wanted face comes up. The first run has no contact handler: its contacts are silent.
#include <QQuaternion>
#include <QVector3D>
#include <functional>
#include <memory>

#include "dice/dice_rotation_values.h"
#include "dice/dice_throw_force.h"
#include "engine/data/random.h"
#include "engine/scene3d/physics.h"

namespace Dice3D {

// The tray the die is thrown into, in the frame of the die's anchor: a floor below the start and four
// walls around it, so that every throw comes to rest in view.
struct DiceTray {
    float floorDepth = 4;      // the top of the floor, below the anchor
    float halfWidth = 2.0f;    // from the anchor to the inside of each wall
    float wallHeight = 12;     // above the floor
    float dieHalfSize = 0.5f;  // of the die's collider at scale 1
    double stepSeconds = 1.0 / 50;
};

class DicePhysics {
public:
    static constexpr int DICE_SIM_LENGTH = 300;  // steps of a pre-simulation

    DicePhysics(DiceRotationValues rotations, ForceValuesSO forces, DiceTray tray = {},
                engine::Random& random = engine::looks());

    // The die's start pose: here, unturned, at this size.
    void SetStartPosition(QVector3D position, float size);
    // Back to the start pose; the live run, if any, ends.
    void ResetStartPosition();
    // Throws the die onto face index rollValue (0..5): pre-simulates, then starts the live replay, which
    // advances with game time.
    void OnDiceThrow(int rollValue);
    // Notices the stop of the live run; call once a frame.
    void CheckStopped();

    bool Thrown() const { return bool(live.die); }
    QVector3D Position() const;
    QQuaternion Rotation() const;
    QVector3D Velocity() const;
    QVector3D AngularVelocity() const;
    // The live run's world while the die is thrown, else null.
    engine::PhysicsWorld* LiveWorld() const { return live.world.get(); }
    const DiceTray& Tray() const { return tray; }

    // Contacts of the live run (never of the pre-simulation), and the stop of the die.
    std::function<void(const engine::Collision&)> onContact;
    std::function<void()> onStopped;

    // The throw in use.
    QVector3D _velocity, angleForce;
    float _drag = 0, _mass = 1, _friction = 0.6f;
    bool _isDiceStopped = false;
    bool _isInSimulation = true;
    int roll = 0;
    int PreRollValue = 0;  // the face that came up in the pre-simulation
    QQuaternion _startRotation;
    QVector3D _startPos;
    float _startSize = 1;

    // Draws one of the forces; with no qualifying entry the previous throw's values stay.
    void SelectRandomForce();
    void SetDiceForce(size_t index);

private:
    struct Run {
        std::unique_ptr<engine::PhysicsWorld> world;
        engine::RigidBody die;
    };
    // A fresh world with the tray and the die at its start, turned so, with the throw's velocities.
    Run MakeRun(const QQuaternion& turn) const;
    void CheckDiceFace(const Run& run);

    DiceRotationValues _diceData;
    ForceValuesSO _diceThrowForce;
    DiceTray tray;
    engine::Random* random;
    Run live;
};

}  // namespace Dice3D
