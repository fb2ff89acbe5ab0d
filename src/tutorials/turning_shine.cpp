#include "tutorials/turning_shine.h"

#include "engine/time/tween.h"

void TurnShine(const engine::Widget& shine, float seconds) {
    engine::KillTweensOf(shine.object());
    shine.TweenRotation(-180, seconds)
        .Relative()
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime();
}
