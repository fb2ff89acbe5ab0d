// Cards that stay on one warrior: Shield, Immune, Fence and Freeze.
#include <algorithm>

#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"
#include "warriors/warrior_tweens.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

// The seat's own EnablePower runs first, then the warrior's, and the power is listed in
// runningPowers, where WarriorSeat::IsPowerRunning looks for it. No duplicate check is made: a
// power added twice is listed twice until std::erase in CleanPowers removes both entries.
void WarriorController::AddPower(PowerType pow) {
    player->EnablePower(pow, true);
    EnablePower(pow, true);
    runningPowers.push_back(pow);
}

// A power without a case, such as Fence, changes nothing on the warrior here, though AddPower
// still lists it in runningPowers.
void WarriorController::EnablePower(PowerType type, bool isEnable) {
    switch (type) {
        case PowerType::Immune: return isEnable ? EnableImmune() : DisableImmune();
        case PowerType::Shield: return isEnable ? EnableShield() : DisableShield();
        case PowerType::Revive:
            if (healVfx) healVfx.SetActive(isEnable);
            return;
        default: return;
    }
}

// The greeting hop in place of a new Shield or Immune; `landed` runs when it touches down.
void WarriorController::HopInPlace(std::function<void()> landed) {
    engine::Node3D model = warriorTransform ? warriorTransform : self();
    // The jump's target is the model's own present position, so it comes down where it started.
    engine::Jump(warrior_tweens::Position(watch(), model), model.position(), _jumpForce, 1, _jumpDuration)
        .Ease(engine::Ease::Linear)
        .OnComplete(std::move(landed));
}

// The card's banner, then the end of the card's move, on real time.
void WarriorController::BannerThenEndMove(PowerType card, float endAfter) {
    // The second delay starts inside the first, so the waits add up: Shield passes 1.5 and ends
    // the move 1.2 + 1.5 = 2.7 seconds after landing, Immune passes 1 and ends it after 2.2.
    engine::Delay(1.2f,
                  [this, card, endAfter] {
                      match()->PlayHelperText(card, 0);
                      engine::Delay(endAfter, [this] { player->OnWarriorMoveComplete(false); },
                                    {.owner = watch()});
                  },
                  {.owner = watch()});
}

void WarriorController::StartShieldSpin() {
    if (_shieldParent)
        engine::Rotate(warrior_tweens::LocalEuler(watch(), _shieldParent), vector, _shieldRotationDuration,
                       engine::RotateMode::Beyond360)
            .Ease(engine::Ease::Linear)
            .Loops(engine::kForever, engine::Loop::Restart);
    // The flat shield's turn is relative and incremental, so a new loop carries on from the angle
    // reached, while the 3D shield's loop restarts.
    if (shield2dParent)
        engine::Rotate(warrior_tweens::LocalEuler(watch(), shield2dParent), vector2d, _shieldRotationDuration,
                       engine::RotateMode::Beyond360)
            .Relative()
            .Ease(engine::Ease::Linear)
            .Loops(engine::kForever, engine::Loop::Incremental);
}

void WarriorController::EnableShield() {
    // A sink from DisableShield may still be running on this object; left alive, it would hide the
    // new shield when it completes.
    if (_shieldParent) engine::KillTweensOf(_shieldParent.object());
    isShield = true;
    shieldTurns = player->numberOfTurnsPlayed;
    if (_shieldParent) {
        // An earlier sink leaves the parent at local height 1 and the spin leaves it at some
        // angle, so both are reset before it shows again.
        _shieldParent.SetLocalPosition(_shieldParentIntialPos);
        _shieldParent.SetLocalEuler({});
    }
    // A rewind or reload restores the shield without the hop, and since this path skips
    // BannerThenEndMove, it does not report a finished move.
    if (match()->isRewind || match()->isReload) {
        if (_shieldParent) _shieldParent.SetActive(true);
        StartShieldSpin();
        return SwitchShield();
    }
    HopInPlace([this] {
        if (_shieldParent) _shieldParent.SetActive(true);
        if (currentCell) currentCell->PlayGroundBlast();
        StartShieldSpin();
        BannerThenEndMove(PowerType::Shield, 1.5f);
        // The 3D parent has just been switched on, so the view must be settled again or both
        // shields would show under the top-down camera.
        SwitchShield();
    });
    // isShield is already true, so the shield shows from the start of the hop, before the landing
    // callback runs.
    SwitchShield();
}

// Without a shield this returns before touching either node, so a camera change during
// DisableShield's sink leaves the sinking model as it is.
void WarriorController::SwitchShield() {
    if (!isShield) return;
    const bool flat = match()->isCameraToggled;
    if (shield2dParent) shield2dParent.SetActive(flat);
    if (_shieldParent) _shieldParent.SetActive(!flat);
}

// The flag drops at once, while the model stays visible until its move to local height 1 ends.
void WarriorController::DisableShield() {
    isShield = false;
    if (!_shieldParent) return;
    engine::To(engine::AxisOf(warrior_tweens::LocalPosition(watch(), _shieldParent), engine::Axis::Y), 1.0f,
               _shieldDisableDuration)
        .Ease(engine::Ease::InOutSine)
        .OnComplete([this] {
            // The spin loops forever on this same object, so it has to be killed explicitly once
            // the sink is done.
            engine::KillTweensOf(_shieldParent.object());
            _shieldParent.SetActive(false);
            if (shield2dParent) shield2dParent.SetActive(false);
        });
}

// The flag is set before the hop, so the warrior counts as immune at once, while the bubble forms
// only on landing.
void WarriorController::EnableImmune() {
    isImmune = true;
    HopInPlace([this] {
        if (immuneGameObject) {
            immuneGameObject.SetActive(true);
            FadeImmune(minDissolve, maxDissolve);
        }
        warrior_sounds::Play(Channel::Extra1, warrior_sounds::kImmuneBubble);
        if (currentCell) currentCell->PlayGroundBlast();
        BannerThenEndMove(PowerType::Immune, 1);
    });
}

// The bubble's material runs between its two ends over a second.
void WarriorController::FadeImmune(float from, float to) {
    engine::MeshView bubble(immuneGameObject.node());
    // The bubble's range runs from -1 (not yet formed) to 1 (whole); the material dissolves from 1 to 0.
    engine::Value<float>(watch(), from, to, 1, [bubble](const float& v) {
        // Maps the bubble's range onto the material's: v = -1 gives 1, v = 0 gives 0.5 and v = 1
        // gives 0.
        bubble.SetMaterialValue("dissolve", (1 - v) / 2);
    }).Ease(engine::Ease::Linear);
}

void WarriorController::DisableImmune() {
    isImmune = false;
    if (!immuneGameObject || !immuneGameObject.activeSelf()) return;
    FadeImmune(maxDissolve, minDissolve);
    // The wait equals FadeImmune's one second, so the bubble is hidden as its fade ends; change
    // both durations together.
    engine::Delay(1, [this] { immuneGameObject.SetActive(false); },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

// Acts on the seat's isDisable flags but does not clear them, so another call with a flag still
// set repeats that branch. Erasing a power that is not listed does nothing.
void WarriorController::CleanPowers() {
    if (player->isDisableImmune) {
        player->EnablePower(PowerType::Immune, false);
        EnablePower(PowerType::Immune, false);
        std::erase(runningPowers, PowerType::Immune);
        player->ImmuneTurn = 0;
    }
    if (player->isDisableFence) {
        player->EnablePower(PowerType::Fence, false);
        std::erase(runningPowers, PowerType::Fence);
        player->FenceTurn = 0;
    }
    if (player->isDisableShield) {
        EnablePower(PowerType::Shield, false);
        std::erase(runningPowers, PowerType::Shield);
        player->ShieldTurn = 0;
    }
}
