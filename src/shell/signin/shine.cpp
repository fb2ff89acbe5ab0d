/*
 * Sweeps a shader's "_ShineLocation" linearly without end. StartButtonShine and StartShine just
 * fill a ShineLoop; StartShineLoop does the work for both.
 */
#include "shell/signin/shine.h"

#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"

namespace signin {

void StartShineLoop(const engine::Watch& owner, const engine::ShaderValues& effect, const ShineLoop& loop) {
    if (!effect) return;
    // The earlier tween goes before the start value is written, or its next step could overwrite
    // that value.
    engine::KillTweensOf(effect.object());
    effect.Set("_ShineLocation", loop.from);
    // Getter and setter hold their own copy of the handle and test it at each call, so once the
    // effect is gone a read gives 0 and a write is skipped.
    engine::Property<float> location{owner, effect.object(),
                                     [effect] { return effect ? effect.GetFloat("_ShineLocation") : 0; },
                                     [effect](const float& v) {
                                         if (effect) effect.Set("_ShineLocation", v);
                                     }};
    engine::Sequence sequence(owner);
    if (loop.delay > 0) sequence.AppendInterval(loop.delay);
    sequence.Append(engine::To(location, loop.to, loop.duration).Ease(engine::Ease::Linear))
        .Loops(engine::kForever);
    if (loop.realTime) sequence.RealTime();
    if (!loop.id.isEmpty()) sequence.Id(loop.id);
}

void StartButtonShine(const engine::Watch& owner, const engine::ShaderValues& effect, const char* id) {
    // This also ends tweens that share the id on another effect, which StartShineLoop, clearing by
    // object, would leave running.
    engine::KillTweens(id);
    StartShineLoop(owner, effect, {.delay = 1, .duration = 1, .id = id, .realTime = true});
}

void StartShine(const engine::Watch& owner, const engine::ShaderValues& effect, float delay, float duration,
                const QString& id, float from, float to) {
    StartShineLoop(owner, effect, {.from = from, .to = to, .delay = delay, .duration = duration, .id = id});
}

}  // namespace signin
