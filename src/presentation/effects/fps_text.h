#pragma once
// The frame-rate text that the player switches on in the settings: once a second it shows how many frames
// a second were drawn over that second, as "60 FPS". It stands in for the menus' corner line meanwhile.
#include <QString>
#include <optional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

// Frames counted over real seconds; a new text once per polling period.
struct FpsCount {
    double pollingTime = 1;
    int frameCount = 0;
    double time = 0;

    // One more frame of that many seconds: the new text when a period is complete.
    std::optional<QString> Frame(double seconds);
};

class FpsText : public engine::Behaviour {
protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    FpsCount count;
    engine::Label fpsText{this, "fpsText"};
};
