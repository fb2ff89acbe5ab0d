/*
 * Makes a die show a chosen face by running the throw twice. OnDiceThrow draws a force, rehearses
 * it, reads the face that came up and builds the live run with the matching start turn. Both runs
 * come from MakeRun and read the same force and start fields, so nothing may change those between
 * the two. After that the owner polls CheckStopped, and the pose getters follow the live die, or
 * the start pose when there is none.
 */
#include "dice/dice_physics.h"

namespace Dice3D {

DicePhysics::DicePhysics(DiceRotationValues rotations, ForceValuesSO forces, DiceTray t, engine::Random& r)
    : _diceData(std::move(rotations)), _diceThrowForce(std::move(forces)), tray(t), random(&r) {}

void DicePhysics::SetStartPosition(QVector3D position, float size) {
    _startRotation = QQuaternion();
    _startPos = position;
    _startSize = size;
}

void DicePhysics::ResetStartPosition() {
    // Dropping the run destroys its world, so a pointer taken earlier from LiveWorld must not be
    // used after this.
    live = {};
    _isDiceStopped = false;
}

QVector3D DicePhysics::Position() const {
    return live.die ? live.die.Position() : _startPos;
}

QQuaternion DicePhysics::Rotation() const {
    return live.die ? live.die.Rotation() : _startRotation;
}

QVector3D DicePhysics::Velocity() const {
    return live.die ? live.die.Velocity() : QVector3D();
}

QVector3D DicePhysics::AngularVelocity() const {
    return live.die ? live.die.AngularVelocity() : QVector3D();
}

void DicePhysics::SetDiceForce(size_t index) {
    const DiceThrowForce& f = _diceThrowForce._DiceForceList.at(index);
    _velocity = f.velocity;
    _drag = f.angularDrag;
    // The spin is drawn here, once per throw, and stored; drawing it in MakeRun would give the two
    // runs different spins.
    for (int axis = 0; axis < 3; ++axis)
        angleForce[axis] = random->Range(f.angleForceMin[axis], f.angleForceMax[axis]);
    _mass = f.mass;
    _friction = f.friction;
}

void DicePhysics::SelectRandomForce() {
    // The draw is a whole number from 0 to 9. With thresholds 3 and 9, draws 0 to 3 take the first
    // entry (4 in 10) and 4 to 9 the second.
    const int draw = random->Range(0, 10);
    const auto& list = _diceThrowForce._DiceForceList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].probability >= float(draw)) {
            SetDiceForce(i);
            return;
        }
}

DicePhysics::Run DicePhysics::MakeRun(const QQuaternion& turn) const {
    Run run;
    run.world =
        std::make_unique<engine::PhysicsWorld>(engine::WorldSettings{.stepSeconds = tray.stepSeconds});
    const float floorTop = _startPos.y() - tray.floorDepth, reach = tray.halfWidth, thick = 1;
    const QVector3D centre(_startPos.x(), floorTop, _startPos.z());
    // The floor's friction is 1, so that a contact has the die's own.
    run.world->Add({.shape = engine::BoxShape{{reach + thick, thick / 2, reach + thick}},
                    .position = centre - QVector3D(0, thick / 2, 0),
                    .friction = 1,
                    .restitution = 0.5f,
                    .tag = "Ground"});
    const float h = tray.wallHeight / 2;
    for (QVector3D side :
         {QVector3D(1, 0, 0), QVector3D(-1, 0, 0), QVector3D(0, 0, 1), QVector3D(0, 0, -1)}) {
        const QVector3D half =
            side.x() != 0 ? QVector3D(thick / 2, h, reach + thick) : QVector3D(reach + thick, h, thick / 2);
        // Box sizes are half extents. With reach 2 and thickness 1 a wall is centred 2.5 out and
        // spans 2 to 3, so its inner side is exactly at the reach.
        run.world->Add({.shape = engine::BoxShape{half},
                        .position = centre + side * (reach + thick / 2) + QVector3D(0, h, 0),
                        .friction = 0,  // a die that leans on a wall slides down flat
                        .restitution = 0.5f,
                        .tag = "Wall"});
    }
    const float half = tray.dieHalfSize * _startSize;
    run.die = run.world->Add({.shape = engine::BoxShape{{half, half, half}},
                              .mass = _mass,
                              .position = _startPos,
                              .rotation = _startRotation * turn,
                              .friction = _friction,
                              .restitution = 0.3f,
                              .linearDamping = 0.05f,
                              .angularDamping = _drag});
    // The velocities are not turned along with the die. A turned cube has the same outline, so
    // equal world velocities give it the same path with other faces showing.
    run.die.SetVelocity(_velocity);
    run.die.SetAngularVelocity(angleForce);
    return run;
}

void DicePhysics::CheckDiceFace(const Run& run) {
    // The face whose marker stands highest: every throw reads a face, never the previous throw's.
    PreRollValue = FaceUp(run.die.Rotation());
}

void DicePhysics::OnDiceThrow(int rollValue) {
    roll = rollValue;
    ResetStartPosition();
    SelectRandomForce();
    _isInSimulation = true;
    {
        Run rehearsal = MakeRun(QQuaternion());
        // 300 steps of 1/50 s make 6 simulated seconds, run at once within this call.
        rehearsal.world->Step(DICE_SIM_LENGTH);
        CheckDiceFace(rehearsal);
    }
    _isInSimulation = false;
    // Needs PreRollValue from the rehearsal above. For a wanted index 2 and a rehearsal that came
    // up 4, this takes entry [2][4].
    live = MakeRun(_diceData.faceRelativeRotation.at(size_t(roll)).rotation.at(size_t(PreRollValue)));
    // The handler keeps a pointer to this object, which must therefore stay in place while the run
    // is live.
    live.die.OnCollision([this](const engine::Collision& c) {
        if (onContact) onContact(c);
    });
    _isDiceStopped = false;
    live.world->SetAutoSimulation(true);
}

void DicePhysics::CheckStopped() {
    if (!live.die || _isInSimulation || _isDiceStopped) return;
    // Linear and angular speed count together; the limit on their squares means a combined speed
    // under 0.00001.
    const float speed2 = live.die.Velocity().lengthSquared() + live.die.AngularVelocity().lengthSquared();
    if (speed2 >= 1e-10f) return;
    // Set before the callback, so that onStopped may start a new throw, which clears the flag
    // again, and so that one stop is reported once.
    _isDiceStopped = true;
    if (onStopped) onStopped();
}

}  // namespace Dice3D
