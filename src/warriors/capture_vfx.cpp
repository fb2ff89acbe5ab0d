#include "warriors/capture_vfx.h"

#include "engine/time/tween.h"
#include "warriors/warrior_tweens.h"

ENGINE_BEHAVIOUR(CaptureVfx);

void CaptureVfx::Show(bool shown) const {
    engine::Node3D(node()).SetActive(shown);
}

// A weapon raised on its pivot beside the head swings across the face down onto it.
engine::Tween CaptureVfx::Swing(float raised, float struck, engine::Ease ease) {
    strike.SetLocalEuler({0, 0, raised});
    return engine::To(warrior_tweens::LocalEuler(watch(), strike), QVector3D(0, 0, struck), strikeDuration)
        .Ease(ease);
}

// The trident drops point first from above the head.
engine::Tween CaptureVfx::Thrust() {
    if (!rest) rest = strike.localPosition();
    strike.SetLocalPosition(*rest + QVector3D(0, 0.6f, 0));
    return engine::To(warrior_tweens::LocalPosition(watch(), strike), *rest, strikeDuration)
        .Ease(engine::Ease::OutExpo);
}

engine::Tween CaptureVfx::Burst(float grow) {
    strike.SetLocalScale({0.05f, 0.05f, 0.05f});
    return engine::To(warrior_tweens::LocalScale(watch(), strike), QVector3D(grow, grow, grow),
                      strikeDuration)
        .Ease(engine::Ease::OutBack);
}

engine::Sequence CaptureVfx::AnimateGada(WarriorController* enemy) {
    (void)enemy;
    engine::Sequence s(watch());
    if (!strike) return s;
    strike.SetActive(true);
    switch (weaponType()) {
        case WeaponType::Gada:
        case WeaponType::Axe: s.Append(Swing(-20, 55, engine::Ease::InBack)); break;
        case WeaponType::Sword: s.Append(Swing(-60, 70, engine::Ease::OutCubic)); break;
        case WeaponType::Trident: s.Append(Thrust()); break;
        case WeaponType::Fire: s.Append(Burst(1.2f)); break;
        default: s.Append(Burst(1.6f)); break;
    }
    s.AppendInterval(0.6f);
    return s;
}
