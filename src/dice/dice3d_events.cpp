#include "dice/dice3d_events.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/event_manager.h"
#include "engine/runtime/item_shown.h"
#include "engine/runtime/registry.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"
#include "match/game_controller.h"
#include "roster/collection_directory.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(Dice3dEvents);

namespace {
constexpr float kTopViewHeight = 0.25f;
constexpr float kAsideSeconds = 0.25f;  // the die's step aside and back
constexpr float kHopSeconds = 0.45f;    // to the rest spot
constexpr float kHopHeight = 0.9f;      // over the warriors on the cells between
constexpr float kSettledSpeed = 0.02f;  // units, and radians, a second
constexpr float kFlat = 0.01f;          // how far above lying flat the die may stand
constexpr float kUnlitDepth = 1000;     // where the unlit light hangs, under the board
constexpr int kWarmDrawFrame = 6;       // after the board's first frame, the die drawn under it
constexpr int kWarmDrawFrames = 12;     // for as many frames as a slow window may step between two drawings

// The turn about the upright that lines the sides of a die lying flat up with its frame's axes.
QQuaternion SquareTurn(const QQuaternion& rotation) {
    QVector3D side = rotation.rotatedVector({1, 0, 0});
    if (std::abs(side.y()) > 0.5f) side = rotation.rotatedVector({0, 0, 1});
    const float yaw = std::atan2(side.x(), side.z()) * 180 / std::numbers::pi_v<float>;
    return QQuaternion::fromAxisAndAngle(0, 1, 0, 90 * std::round(yaw / 90) - yaw);
}
}  // namespace

void Dice3dEvents::Awake() {
    Dice3D::DiceTray tray;
    tray.floorDepth = floorDepth;
    tray.halfWidth = trayHalfWidth;
    tray.dieHalfSize = 0.5f;
    physics = std::make_unique<Dice3D::DicePhysics>(Dice3D::DiceRotationValues::FromCubeSymmetries(),
                                                    Dice3D::ForceValuesSO::Load(), tray);
    physics->onContact = [this](const engine::Collision& c) { OnContact(c); };
    physics->onStopped = [this] { OnStopped(); };
    _diceCollisonControl.diceRolledClip = engine::LoadClip(rolledClip->toStdString());
    diceDefaultScale = QVector3D(1, 1, 1) * dieSize;
    physics->SetStartPosition({}, dieSize);
    wallsTransform.SetLocalPosition({0, -floorDepth, 0});
    dice_3D.SetActive(false);
    Light(false);
    warmCountdown = kWarmDrawFrame + kWarmDrawFrames;
    _collisonVfx.SetActive(false);
    _specialVfx.SetActive(false);
    ShowPose();
    SetDefaultDice();
}

// The player's dice skin from the collections gives the faces and pips of every ordinary throw; without a
// player (a bare scene) or a skin the template's own colours stay.
void Dice3dEvents::SetDefaultDice() {
    const engine::Node3D skin(node());
    defaultFace = skin.Get("faceColour").value<QColor>();
    defaultPip = skin.Get("pipColour").value<QColor>();
    defaultOnePip = skin.Get("onePipColour").value<QColor>();
    const UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    const CollectionDirectory::DiceSkins* chosen =
        Collections().Dice(hub->playerSaveData().skinCollections.selectedDiceSkin);
    if (!chosen) return;
    defaultFace = chosen->Mat;
    defaultPip = defaultOnePip = chosen->dotsMat;
}

void Dice3dEvents::OnEnable() {
    EventManager::Throw3dDiceEvent.Subscribe(this, &Dice3dEvents::ThrowDice);
    EventManager::ChangeDiceVisibility.Subscribe(this, &Dice3dEvents::ChangeDiceVisibility);
    EventManager::ChangeDiceParent.Subscribe(this, &Dice3dEvents::ChangeDiceParent);
    EventManager::DiceReRollAnimationComplete.Subscribe(this, &Dice3dEvents::ChangeDiceMat);
    EventManager::DiceResetDiceEvent.Subscribe(this, &Dice3dEvents::ResetDiceMat);
}

void Dice3dEvents::OnDisable() {
    EventManager::Throw3dDiceEvent.Unsubscribe(this, &Dice3dEvents::ThrowDice);
    EventManager::ChangeDiceVisibility.Unsubscribe(this, &Dice3dEvents::ChangeDiceVisibility);
    EventManager::ChangeDiceParent.Unsubscribe(this, &Dice3dEvents::ChangeDiceParent);
    EventManager::DiceReRollAnimationComplete.Unsubscribe(this, &Dice3dEvents::ChangeDiceMat);
    EventManager::DiceResetDiceEvent.Unsubscribe(this, &Dice3dEvents::ResetDiceMat);
}

void Dice3dEvents::ChangeDiceMat() {
    const engine::Node3D skin(node());
    skin.Set("faceColour", reRollFaceColour.get());
    skin.Set("pipColour", reRollPipColour.get());
    skin.Set("onePipColour", reRollPipColour.get());
}

void Dice3dEvents::ResetDiceMat() {
    const engine::Node3D skin(node());
    skin.Set("faceColour", defaultFace);
    skin.Set("pipColour", defaultPip);
    skin.Set("onePipColour", defaultOnePip);
}

void Dice3dEvents::ChangeDiceParent(const engine::Node& newParent) {
    // The die, its tray and its light travel together: their frame is the seat's anchor.
    engine::Node3D(node()).SetParent(engine::Node3D(newParent), true);
    engine::Node3D(node()).SetLocalPosition({});
    engine::Node3D(node()).SetLocalRotation({});
    hide.Kill();
    ComeBackWhole();
    ForgetRest();
    physics->SetStartPosition({}, dieSize);
    physics->ResetStartPosition();
    dice_3D.SetLocalScale(diceDefaultScale);
    ShowPose();
}

void Dice3dEvents::ThrowDice(int rollValue) {
    if (rollValue < 0 || rollValue >= Dice3D::kFaceCount) return;
    hide.Kill();
    ComeBackWhole();
    ForgetRest();
    dice_3D.SetLocalScale(diceDefaultScale);
    dice_3D.SetActive(true);
    Light(false);
    // The whole throw is rehearsed inside this call; its contacts reach nobody. The live run's do.
    physics->OnDiceThrow(rollValue);
    _diceCollisonControl.Arm(rollValue == 5);
    ShowPose();
}

void Dice3dEvents::StepAside(bool stepAside) {
    if (stepAside == aside) return;
    aside = stepAside;
    asideTween.Kill();
    auto scale =
        engine::Property<QVector3D>{watch(), dieLook.object(), [this] { return dieLook.localScale(); },
                                    [this](const QVector3D& s) { dieLook.SetLocalScale(s); }};
    if (aside) {
        lightBeforeAside = lit;
        Light(false);
        asideTween = engine::To(scale, QVector3D(), kAsideSeconds).Ease(engine::Ease::InBack);
        return;
    }
    Light(lightBeforeAside && dice_3D.activeSelf());
    asideTween = engine::To(scale, QVector3D(1, 1, 1), kAsideSeconds).Ease(engine::Ease::OutBack);
}

// The light never leaves the scene, nor goes dark (a dark light counts as none): one coming or going
// changes the lights that every lit material in view is drawn with, and each would build its shaders anew,
// a long frame on a slow renderer. Off, it shines straight down from far under the board, on nothing.
void Dice3dEvents::Light(bool on) {
    lit = on;
    if (!on) _diceSpotLight.SetLocalPosition({0, -kUnlitDepth, 0});
    _diceSpotLight.SetLocalEuler({90, 0, 0});
}

void Dice3dEvents::ComeBackWhole() {
    asideTween.Kill();
    aside = false;
    dieLook.SetLocalScale({1, 1, 1});
}

void Dice3dEvents::ChangeDiceVisibility(bool isVisible) {
    hide.Kill();
    if (isVisible) return;  // the throw shows the die
    auto scale =
        engine::Property<QVector3D>{watch(), dice_3D.object(), [this] { return dice_3D.localScale(); },
                                    [this](const QVector3D& s) { dice_3D.SetLocalScale(s); }};
    hide = engine::Sequence(watch())
               .Append(engine::To(scale, diceDefaultScale * endSize, 0.2f))
               .Append(engine::To(scale, QVector3D(), 0.2f))
               .OnComplete([this] {
                   _diceCollisonControl.isValue6 = false;
                   dice_3D.SetActive(false);
                   Light(false);
                   physics->ResetStartPosition();
                   ForgetRest();
                   dice_3D.SetLocalScale(diceDefaultScale);
                   ShowPose();
               });
}

void Dice3dEvents::LateUpdate() {
    Follow();
    if (warmCountdown > 0 && InSight()) StepWarmDraw();
}

// Whether the 3D view that holds the die is shown: the first item among its owners.
bool Dice3dEvents::InSight() const {
    return engine::FirstItemShown(node().get());
}

// What the die is drawn with (its lacquer, the shadow it casts, the rings' unlit glow) has its shaders built
// soon after the board's first frame, far under the board where nothing shows, rather than on the first
// throw, which building them would stall on a slow renderer. It stays there for some frames: a window
// that draws slowly steps the game more than once between two drawings.
void Dice3dEvents::StepWarmDraw() {
    --warmCountdown;
    const QVector3D under{0, -kUnlitDepth, 0};
    const bool idle = !physics->Thrown() && !dice_3D.activeSelf();
    if (warmCountdown == kWarmDrawFrames && idle) {
        dice_3D.SetActive(true);
        dice_3D.SetLocalPosition(under);
        for (const engine::MeshView& ring : {_collisonVfx, _specialVfx}) {
            ring.SetActive(true);
            ring.SetLocalPosition(under);
            ring.SetMaterialValue("opacity", 1);
        }
        warmDrawn = true;
    } else if (warmCountdown == 0 && std::exchange(warmDrawn, false)) {
        // A throw in between has taken the die and the rings over.
        if (physics->Thrown()) return;
        dice_3D.SetActive(false);
        ShowPose();
        for (const engine::MeshView& ring : {_collisonVfx, _specialVfx}) {
            ring.SetActive(false);
            ring.SetMaterialValue("opacity", 0);
        }
    }
}

void Dice3dEvents::Follow() {
    if (!physics->Thrown()) return;
    physics->CheckStopped();
    if (restSpot && !hopped && (physics->_isDiceStopped || Settled())) HopToRest();
    ShowPose();
}

bool Dice3dEvents::Settled() const {
    const float flat = -floorDepth + dieSize / 2;
    return _diceCollisonControl.hasCollided && physics->Position().y() < flat + kFlat &&
           physics->Velocity().length() < kSettledSpeed &&
           physics->AngularVelocity().length() < kSettledSpeed;
}

// The die keeps its physics, which has all but stopped; only the view hops, over the board and round the
// upright, so the face up stays the face played.
void Dice3dEvents::HopToRest() {
    hopped = true;
    restShift = RestPlace() - physics->Position();
    restShift.setY(0);
    restTurn = SquareTurn(physics->Rotation());
    hopTween = engine::To(engine::Field(watch(), &hop), 1.0f, kHopSeconds).Ease(engine::Ease::InOutSine);
}

void Dice3dEvents::ForgetRest() {
    hopTween.Kill();
    hop = 0;
    hopped = false;
    restShift = {};
    restTurn = {};
}

QVector3D Dice3dEvents::RestPlace() const {
    QVector3D at = physics->Position();
    if (!restSpot) return at;
    const QVector3D spot = engine::Node3D(node()).InverseTransformPoint(*restSpot);
    return {spot.x(), at.y(), spot.z()};
}

bool Dice3dEvents::laidToRest() const {
    return physics->Thrown() && physics->_isDiceStopped && (!restSpot || hop >= 1);
}

// Seen from straight above, a die high in its throw would come close to the camera and look huge: the top
// view shows its height over its resting place a quarter as high, which from above only keeps it in scale.
void Dice3dEvents::ShowPose() {
    QVector3D at = physics->Position();
    QQuaternion turn = physics->Rotation();
    if (hop > 0) {
        at += restShift * hop + QVector3D(0, kHopHeight * std::sin(std::numbers::pi_v<float> * hop), 0);
        turn = QQuaternion::slerp({}, restTurn, hop) * turn;
    }
    // The light stays a unit above the die at rest, pointing straight down.
    if (lit && physics->_isDiceStopped) _diceSpotLight.SetLocalPosition(at + QVector3D(0, 1 + dieSize, 0));
    const GameController* match = GameController::instance();
    if (match && match->isCameraToggled) {
        const float resting = -floorDepth + dieSize / 2;
        at.setY(resting + std::max(0.0f, at.y() - resting) * kTopViewHeight);
    }
    dice_3D.SetLocalPosition(at);
    dice_3D.SetLocalRotation(turn);
}

void Dice3dEvents::OnContact(const engine::Collision& collision) {
    if (!_diceCollisonControl.hasCollided) {
        const float floor = -floorDepth + 0.02f;
        Pulse(_collisonVfx, {collision.point.x(), floor, collision.point.z()}, 2.2f * dieSize, 0.5f);
    }
    _diceCollisonControl.OnContact(collision, watch());
}

void Dice3dEvents::Pulse(const engine::MeshView& ring, QVector3D at, float width, float seconds) {
    engine::KillTweensOf(ring.object());
    ring.SetActive(true);
    ring.SetLocalPosition(at);
    ring.SetLocalScale(QVector3D(0.3f, 1, 0.3f) * width);
    ring.SetMaterialValue("opacity", 0.9);
    auto scale = engine::Property<QVector3D>{watch(), ring.object(), [ring] { return ring.localScale(); },
                                             [ring](const QVector3D& s) { ring.SetLocalScale(s); }};
    auto opacity = engine::Property<float>{watch(), ring.object(),
                                           [ring] { return ring.materialValue("opacity").toFloat(); },
                                           [ring](const float& o) { ring.SetMaterialValue("opacity", o); }};
    engine::Sequence(watch())
        .Append(engine::To(scale, QVector3D(1, 1, 1) * width, seconds))
        .Join(engine::To(opacity, 0.0f, seconds))
        .OnComplete([ring] { ring.SetActive(false); })
        .Id(ring.object());
}

void Dice3dEvents::OnStopped() {
    if (physics->roll == 5)
        Pulse(_specialVfx, RestPlace() + QVector3D(0, -0.5f * dieSize + 0.03f, 0), 3 * dieSize, 0.9f);
    // The light comes to rest above the die (ShowPose keeps it there), pointing straight down.
    Light(true);
}

int Dice3dEvents::FaceShown() const {
    return Dice3D::FaceUp(dice_3D.localRotation());
}
