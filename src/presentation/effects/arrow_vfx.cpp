/*
 * Awake notes where the arrows rest and hides the whole volley object. FireArrow shows it, puts
 * each arrow back in its place and gathers the flights into one sequence, which it also returns to
 * the caller. Each arrow hides itself on arrival, and the object follows when the sequence
 * completes.
 */
#include "presentation/effects/arrow_vfx.h"

#include "engine/data/random.h"
#include "engine/time/tween.h"
#include "engine/time/tween_kinds.h"
#include "warriors/warrior_tweens.h"

ENGINE_BEHAVIOUR(ArrowVFX);

void ArrowVFX::Awake() {
    // One entry per arrow in list order, because ResetArrow looks the place up by the arrow's
    // index.
    for (const engine::Node3D& arrow : arrows) rests.push_back(arrow.localPosition());
    engine::Node3D(node()).SetActive(false);
}

// Back at its own height and spread, at the depth of the source, pointing at the warrior.
void ArrowVFX::ResetArrow(engine::Node3D& arrow, size_t index) {
    arrow.SetActive(true);
    if (index < rests.size()) arrow.SetLocalPosition(rests[index]);
    const QVector3D at = arrow.position();
    // Depth is set in world space, so it has to come after the local position, which would
    // overwrite it.
    arrow.SetPosition({at.x(), at.y(), sourcePoistion ? sourcePoistion.position().z() : at.z()});
    if (destination) {
        const QVector3D towards = destination.position() - arrow.position();
        // An arrow already at the warrior has no direction to look in and keeps its rotation.
        if (towards.lengthSquared() > 1e-8f) arrow.SetRotation(engine::LookRotation(towards.normalized()));
    }
}

engine::Sequence ArrowVFX::FireArrow(std::function<void()> landed) {
    engine::Node3D(node()).SetActive(true);
    engine::Sequence volley(watch());
    const std::vector<float>& times = durations.get();
    for (size_t i = 0; i < arrows.size(); ++i) {
        engine::Node3D& arrow = arrows[i];
        if (!arrow) continue;
        ResetArrow(arrow, i);
        // With the default times a flight lasts 1.2 or 1.4 seconds; an empty list gives 1 second.
        const float pick = times.empty() ? 0 : times[size_t(engine::looks().Range(0, int(times.size())))];
        const QVector3D target = destination ? destination.position() : arrow.position();
        volley.Insert(0, engine::To(warrior_tweens::Position(watch(), arrow), target, pick + 1)
                             .Ease(engine::Ease::Linear)
                             .OnComplete([arrow] {
                                 if (arrow) arrow.SetActive(false);
                             }));
    }
    volley.OnComplete([this, landed = std::move(landed)] {
        if (landed) landed();
        engine::Node3D(node()).SetActive(false);
    });
    return volley;
}
