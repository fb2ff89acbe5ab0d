#pragma once
// The capture effect of one weapon skin, played on a captured warrior: a mace or an axe swings down on it,
// a sword slashes, a trident thrusts, fire bursts or a blast goes off. Each warrior carries one per weapon;
// the player's weapon skin picks which plays, and the Crush card always uses the mace.
#include <optional>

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

private:
    engine::Tween Swing(float raised, float struck, engine::Ease ease);
    engine::Tween Thrust();
    engine::Tween Burst(float grow);
    void ScheduleSounds(WarriorController* enemy);

    engine::Tuned<int> weapon{this, "weapon", 0};
    engine::Tuned<float> strikeDuration{this, "strikeDuration", 0.35f};
    engine::Node3D strike{this, "strike"};  // the part that moves: the weapon on its pivot, or the flames
    std::optional<QVector3D> rest;          // where the strike stands when it has struck
};
