#include "shell/signin/shine.h"

#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"

namespace signin {

void StartShine(const engine::Watch& owner, const engine::ShaderValues& effect, float delay, float duration,
                const QString& id, float from, float to) {
    if (!effect) return;
    engine::KillTweensOf(effect.object());
    effect.Set("_ShineLocation", from);
    engine::Property<float> location{owner, effect.object(),
                                     [effect] { return effect ? effect.GetFloat("_ShineLocation") : 0; },
                                     [effect](const float& v) {
                                         if (effect) effect.Set("_ShineLocation", v);
                                     }};
    engine::Sequence sequence(owner);
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.Append(engine::To(location, to, duration).Ease(engine::Ease::Linear)).Loops(engine::kForever);
    if (!id.isEmpty()) sequence.Id(id);
}

}  // namespace signin
