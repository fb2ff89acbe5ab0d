#pragma once
// A shine that sweeps across a picture by moving its effect's "_ShineLocation": after a wait, the band runs
// for a second and a half at its speed and, when looping, starts over. Every sweep started runs beside the
// others, for as long as the behaviour lives.
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class ShineSwipeShader : public engine::Behaviour {
public:
    // A further sweep at this speed. The start position, loop flag and wait are the behaviour's own.
    void StartShineCoroutine(float startShinePos, float shineSpeed, bool isLoop, float delay);

    float currentShinePos() const { return _currentShinePos; }
    size_t sweepsRunning() const { return sweeps.size(); }

    // Seconds the band runs in each sweep.
    static constexpr float kSweepSeconds = 1.5f;

protected:
    void Start() override;
    void Update() override;

private:
    struct Sweep {
        float speed = 0;
        float waited = 0;
        float ran = 0;
        bool running = false;
    };
    // Advances one sweep by a frame; false when it has ended.
    bool Step(Sweep& sweep, float dt);
    void Begin(float speed);

    engine::ShaderValues spriteMaterial{this, "spriteMaterial"};
    engine::Tuned<float> _delay{this, "delay", 2.5f};
    engine::Tuned<bool> _isLoop{this, "isLoop", true};
    engine::Tuned<float> _shineSpeed{this, "shineSpeed", 1};
    engine::Tuned<float> defaultShinePosField{this, "defaultShinePos", 1};
    float _defaultShinePos = 1;
    float _currentShinePos = 1;
    std::vector<Sweep> sweeps;
};
