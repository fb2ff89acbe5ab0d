#pragma once
// The home's player badge: its ring glows to and fro for as long as the home is up, and a band of light
// runs across the badge after each second's pause.
#include <QColor>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class HomeScreenAnimation : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Picture _image{this, "image"};
    engine::Tuned<QColor> _color2{this, "glowColor", QColor("#FFF1B0")};
    engine::Tuned<float> _glowChangeDuration{this, "glowChangeDuration", 1.2f};
    engine::ShaderValues _shineMat2P{this, "shineMat", engine::optional};
    engine::Tuned<float> _shineAnimDuration{this, "shineAnimDuration", 1.5f};
};
