#pragma once
// The re-roll's mace: it appears over the die, winds back, smashes down, squashes the die flat and dissolves,
// then tells the dice to throw again (DiceReRollAnimationComplete). The current seat's turn timer stands
// still meanwhile.
#include <QVector3D>
#include <utility>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"

class DiceReRollAnimation : public engine::Behaviour {
public:
    static inline bool isRerollAnimActive = false;
    engine::Tuned<float> pullBackRotDuration{this, "pullBackRotDuration", 0.35f};
    engine::Tuned<float> pauseDuration{this, "pauseDuration", 0.15f};
    engine::Tuned<float> smashRotDuration{this, "smashRotDuration", 0.12f};
    engine::Tuned<float> gadaDissovleDuration{this, "gadaDissovleDuration", 0.35f};
    static constexpr float kAppearDelay = 0.1f, kSquash = 0.25f, kPullBack = -40, kSmash = 95;

    // The die it smashes; the mace stands beside the dice, not on the tumbling die.
    void Attach(engine::Node3D die) { this->die = std::move(die); }
    void AnimateReRoll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Node3D mace, die;
};
