#pragma once
// Dresses an arena for the light setting the player chose: the sky, moon, stars and clouds, the torches,
// the lights' strengths and the colour of the seats' home-direction arrows. Set once, when the level
// starts; the tutorial sets the sky itself through AnimateSkyBox.
#include <QColor>
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"

class SkyManager : public engine::Behaviour {
public:
    enum class LightSetting { Day, Night };

    // Called by the match before the level starts: the player's choice, and whether a tutorial runs it.
    // Left uncalled, the arena's own night flag is the setting.
    void Configure(LightSetting setting, bool tutorial);
    // Where the seats take their arrow colour from (each seat's SetHomeDirectionArrowColor).
    std::function<void(QColor)> setHomeDirectionArrowColor;

    void AnimateSkyBox();
    float skyRotation() const { return sky.Get(_skyBoxParam).toFloat(); }
    void MakeEnviromentMatChanges();

    LightSetting lightSetting() const { return setting; }
    // The arrows' colour for the setting: the arena's scenery authors its own pair; these fields are the
    // fallback for a view without scenery.
    QColor arrowsColor() const;

protected:
    void Start() override;

private:
    void TurnSky();
    bool night() const { return setting == LightSetting::Night; }

    engine::Handle arena{this, "arena"};
    engine::Handle sky{this, "sky"};
    engine::Tuned<float> dayLightIntensityReduction{this, "dayLightIntensityReduction", 0};
    engine::Tuned<QColor> arrowsColorDay{this, "arrowsColorDay", QColor("#F6D06F")};
    engine::Tuned<QColor> arrowsColorNight{this, "arrowsColorNight", QColor("#F7EBCF")};
    // The night sky turns slowly, a whole turn in this many seconds; by day it rests at its start value.
    engine::Tuned<float> skyTurnSeconds{this, "skyTurnSeconds", 480};
    engine::Tuned<float> _skyBoxStartValue{this, "skyBoxStartValue", 0};
    static constexpr const char* _skyBoxParam = "rotation";  // the sky's "_Rotation"

    LightSetting setting = LightSetting::Day;
    bool tutorial = false;
    bool configured = false;
};
