#pragma once
// Fits a camera to the screen's shape once, when it starts: a perspective camera keeps its horizontal
// field of view, an orthographic one its width of the scene.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"

class ResolutionHandler : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Tuned<float> horizontalFoV{this, "horizontalFoV", 43};
    engine::Tuned<float> sceneWidth{this, "sceneWidth", 800};
    engine::Tuned<bool> isPrespectiveView{this, "isPrespectiveView", true};
};
