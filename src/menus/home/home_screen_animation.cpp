/*
 * Runs two effects side by side on the badge: the glow is requested through EventManager, while
 * the shine is a looped sequence built here.
 */
#include "menus/home/home_screen_animation.h"

#include "core/event_manager.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "presentation/effects/common_vfx_effect.h"

ENGINE_BEHAVIOUR(HomeScreenAnimation);

void HomeScreenAnimation::Start() {
    EventManager::GlowAnimationEventCaller(_image, _color2, _glowChangeDuration);
    // The shine material is optional; without it only the glow runs.
    if (!_shineMat2P) return;
    engine::KillTweensOf(_shineMat2P.object());
    CommonVfxEffect::SetCustomMatPara(_shineMat2P, "_ShineLocation", 0);
    // With the default duration one round takes 1 + 1.5 = 2.5 seconds.
    engine::Sequence(watch())
        .AppendInterval(1)
        .Append(engine::To(CommonVfxEffect::MatPara(_shineMat2P, "_ShineLocation"), 1.0f, _shineAnimDuration)
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .Id(this);
}

void HomeScreenAnimation::OnDestroy() {
    engine::KillTweensOf(_image.object());
    // The sequence carries `this` as its id.
    engine::KillTweensOf(this);
}
