#pragma once
// The match's 3D die: moves it to the seat on turn, throws it onto a decided face, shows and hides it, and
// keeps the die's node on its physics. The die's template is Dice3d.qml; the requests come over the
// game's event bus.
#include <memory>
#include <optional>

#include "dice/dice_collison_control.h"
#include "dice/dice_physics.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/node3d.h"
#include "engine/time/sequence.h"

class Dice3dEvents : public engine::Behaviour {
public:
    void ThrowDice(int rollValue);
    void ChangeDiceVisibility(bool isVisible);
    void ChangeDiceParent(const engine::Node& newParent);
    // A re-rolled die takes the re-roll faces and pips (its edge stays); the next ordinary throw brings the
    // player's skin back.
    void ChangeDiceMat();
    void ResetDiceMat();
    // A close-up (a capture, a warrior going home) plays on the board: the die shrinks out of the way, its
    // light goes out, and both come back when it is over. A throw always brings the die back whole.
    void StepAside(bool aside);
    bool steppedAside() const { return aside; }
    // Where the die is laid once it has come to rest, in the world: as soon as it lies flat and all but
    // still it hops there, squared to the board, with the face it shows, and stays until it is hidden, so
    // that it hides none of the walk that follows. None leaves it where it fell. Kept for later throws.
    void SetRestSpot(std::optional<QVector3D> world) { restSpot = world; }
    // The die has come to rest where it stays until it is hidden: it is still, and laid at its rest spot.
    bool laidToRest() const;
    // How large the die's look is drawn: 1 whole, 0 stepped aside.
    float lookScale() const { return dieLook.localScale().x(); }

    Dice3D::DicePhysics* dicePhysics() const { return physics.get(); }
    const DiceCollisonControl& collisonControl() const { return _diceCollisonControl; }
    // The face the die's node shows now.
    int FaceShown() const;
    // The visible die, which the re-roll's mace squashes.
    engine::Node3D diceView() const { return dice_3D; }
    // Puts the die's node where its physics is, and notices the stop; every frame, after the physics.
    void Follow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetDefaultDice();
    void ComeBackWhole();
    void Light(bool on);
    void StepWarmDraw();
    bool InSight() const;
    void ShowPose();
    void OnStopped();
    // Lies flat on the tray's floor and has as good as stopped: the face up is the face it rests on.
    bool Settled() const;
    void HopToRest();
    void ForgetRest();
    // Where the die comes to lie, in its frame: the rest spot, or where it fell.
    QVector3D RestPlace() const;
    void OnContact(const engine::Collision& collision);
    // A ring that widens and fades where it stands: the dust of the first contact, the gold of a six.
    void Pulse(const engine::MeshView& ring, QVector3D at, float width, float seconds);

    engine::Node3D dice_3D{this, "die"};
    engine::Node3D dieLook{this, "dieLook"};
    engine::Node3D wallsTransform{this, "walls"};
    engine::Light _diceSpotLight{this, "dieLight"};
    engine::MeshView _collisonVfx{this, "contactPuff"};
    engine::MeshView _specialVfx{this, "sixGlow"};
    engine::Tuned<float> endSize{this, "endSize", 1.25f};
    engine::Tuned<float> dieSize{this, "dieSize", 0.7f};
    engine::Tuned<float> floorDepth{this, "floorDepth", 4};
    engine::Tuned<float> trayHalfWidth{this, "trayHalfWidth", 2.0f};
    engine::Tuned<QColor> reRollFaceColour{this, "reRollFaceColour", QColor(0x1B1440)};
    engine::Tuned<QColor> reRollPipColour{this, "reRollPipColour", QColor(0xF6D06F)};
    engine::Tuned<QString> rolledClip{this, "diceRolledClip", QString("sound/match/dice_land")};

    std::unique_ptr<Dice3D::DicePhysics> physics;
    DiceCollisonControl _diceCollisonControl;
    QVector3D diceDefaultScale{1, 1, 1};
    QColor defaultFace, defaultPip, defaultOnePip;
    engine::Sequence hide;
    engine::Tween asideTween;
    bool aside = false, lightBeforeAside = false, lit = false;
    int warmCountdown = 0;  // frames to the draw under the board, then to its end
    bool warmDrawn = false;
    std::optional<QVector3D> restSpot;
    QVector3D restShift;   // from where the die fell to its rest spot, along the ground
    QQuaternion restTurn;  // the turn about the upright that squares the die with the board
    float hop = 0;         // 0 where it fell, 1 laid at its rest spot
    bool hopped = false;   // this throw's hop has begun
    engine::Tween hopTween;
};
