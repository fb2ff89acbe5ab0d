#pragma once
// The capture effect of one weapon skin, played on a captured warrior. A weapon (mace, sword, axe or
// trident) materialises out of a flash over the warrior, draws back, holds, strikes and dissolves again;
// fire and the blast burst round the warrior's feet instead. Each warrior carries one effect per weapon; the
// player's weapon skin picks which plays, and the Crush card always uses the mace.
//
// The motion runs on game time, the sounds and the enemy's cry on real time from the strike's start, so at
// the match's speed the blow lands a little before its sound, and in the Crush card's slow motion after.
#include <QString>
#include <QVector3D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/time/sequence.h"
#include "shell/model/skin_types.h"

class WarriorController;

class CaptureVfx : public engine::Behaviour {
public:
    WeaponType weaponType() const { return WeaponType(int(weapon)); }
    void Show(bool shown) const;
    // The strike on the enemy; the sequence runs on its own and is returned for the caller to wait on.
    engine::Sequence AnimateGada(WarriorController* enemy);

    // How far the weapon has dissolved: 1 hidden, 0 whole.
    float dissolve() const;
    // Seconds of game time the strike takes, lead-in and dissolve included.
    float strikeLength() const;

protected:
    void Awake() override;

private:
    bool Burns() const { return weaponType() == WeaponType::Fire || weaponType() == WeaponType::Blast; }
    bool Thrusts() const { return weaponType() == WeaponType::Trident; }
    engine::Sequence Strike(WarriorController* enemy);
    engine::Sequence Burst(WarriorController* enemy);
    void SetPose(QVector3D pose) const;
    engine::Tween PoseTo(QVector3D pose, float duration, int ease) const;
    engine::Tween DissolveTo(float value, float duration) const;
    void SetDissolve(float value) const;
    void Appear() const;
    void CryLater(WarriorController* enemy, float seconds, const QString& sound);

    engine::Tuned<int> weapon{this, "weapon", 0};
    // The weapon's pose: a turn of its pivot for the swinging weapons, a local position for the trident.
    engine::Tuned<QVector3D> startPose{this, "startPose", QVector3D()};
    engine::Tuned<QVector3D> pullBackPose{this, "pullBackPose", QVector3D()};
    engine::Tuned<float> pullBackDuration{this, "pullBackDuration", 0.25f};
    engine::Tuned<int> pullBackEase{this, "pullBackEase", int(engine::Ease::OutQuad)};
    engine::Tuned<float> pauseDuration{this, "pauseDuration", 0.1f};
    engine::Tuned<QVector3D> smashPose{this, "smashPose", QVector3D()};
    engine::Tuned<float> smashDuration{this, "smashDuration", 0.15f};
    engine::Tuned<int> smashEase{this, "smashEase", int(engine::Ease::InQuad)};
    engine::Tuned<float> dissolveDuration{this, "dissolveDuration", 0.5f};
    engine::Tuned<QString> thunderSfx{this, "thunderSfx", QString("sound/cards/thunder")};
    engine::Tuned<QString> swingSfx{this, "swingSfx", QString("sound/cards/swing")};
    engine::Tuned<QString> smashSfx{this, "smashSfx", QString("sound/cards/smash")};
    engine::Tuned<float> swingSfxDelay{this, "swingSfxDelay", 0.3f};
    engine::Tuned<float> smashSfxDelay{this, "smashSfxDelay", 0.55f};
    // Fire and blast: the wait before the flames show, and how long they burn before the sequence ends.
    engine::Tuned<float> startDelay{this, "startDelay", 0.1f};
    engine::Tuned<float> endDelay{this, "endDelay", 1.2f};
    engine::Node3D strike{this, "strike"};  // the weapon on its pivot, or the flames
    engine::Node3D flash{this, "flash"};    // the burst the weapon materialises out of
};
