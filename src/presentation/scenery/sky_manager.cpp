#include "presentation/scenery/sky_manager.h"

#include <QObject>
#include <QVariant>

#include "engine/time/tween.h"

ENGINE_BEHAVIOUR(SkyManager);

void SkyManager::Configure(LightSetting chosen, bool inTutorial) {
    setting = chosen;
    tutorial = inTutorial;
    configured = true;
}

void SkyManager::Start() {
    if (!configured) setting = arena.Get("night").toBool() ? LightSetting::Night : LightSetting::Day;
    if (!tutorial) AnimateSkyBox();
    MakeEnviromentMatChanges();
}

QColor SkyManager::arrowsColor() const {
    const char* name = night() ? "arrowsColorNight" : "arrowsColorDay";
    if (const auto* scenery = arena.Get("scenery").value<QObject*>()) {
        const QColor authored = scenery->property(name).value<QColor>();
        if (authored.isValid()) return authored;
    }
    return night() ? arrowsColorNight : arrowsColorDay;
}

// The sky's backcloth follows the setting; the clouds stay in both, the sun's beam only by day.
void SkyManager::AnimateSkyBox() {
    sky.Set("night", night());
    sky.Set("cloudsShown", true);
    sky.Set("moonShown", night());
    engine::KillTweensOf(sky.object());
    if (night()) {
        sky.Set("sunBeamShown", false);
        TurnSky();
    } else {
        sky.Set(_skyBoxParam, double(_skyBoxStartValue));
    }
}

// A whole turn after another, each going on from where the last ended.
void SkyManager::TurnSky() {
    if (!sky || skyTurnSeconds <= 0) return;
    QObject* object = sky.object();
    engine::Property<float> turn{
        sky.node().watch(), object, [object] { return object->property(_skyBoxParam).toFloat(); },
        [object](const float& degrees) { object->setProperty(_skyBoxParam, double(degrees)); }};
    engine::To(std::move(turn), 360, skyTurnSeconds)
        .Relative()
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental);
}

// The scenery's torches and the light rig's colours follow the arena's night flag; the key light's
// strength is set here, from the arena's two authored strengths.
void SkyManager::MakeEnviromentMatChanges() {
    arena.Set("night", night());
    if (night()) {
        arena.Set("keyBrightness", arena.Get("nightLightBrightness"));
    } else {
        sky.Set("starsShown", false);
        if (!tutorial) {
            const float day = arena.Get("dayLightBrightness").toFloat() + dayLightIntensityReduction;
            arena.Set("dayLightBrightness", day);
            arena.Set("nightLightBrightness", day);
        }
        arena.Set("keyBrightness", arena.Get("dayLightBrightness"));
    }
    if (setHomeDirectionArrowColor) setHomeDirectionArrowColor(arrowsColor());
}
