/*
 * Starts an endless rotation of a widget after stopping the earlier one, so repeated calls do not
 * stack turns.
 */
#include "tutorials/turning_shine.h"

#include "engine/time/tween.h"

void TurnShine(const engine::Widget& shine, float seconds, const std::optional<engine::TweenId>& id) {
    if (id)
        engine::KillTweens(*id);
    else
        engine::KillTweensOf(shine.object());
    // Each loop adds another -180 degrees to the last, so the rays never jump back.
    auto turn = shine.TweenRotation(-180, seconds)
                    .Relative()
                    .Ease(engine::Ease::Linear)
                    .Loops(engine::kForever, engine::Loop::Incremental)
                    .RealTime();
    if (id) turn.Id(*id);
}
