#include "presentation/effects/shine_swipe_shader.h"

#include "engine/core/clock.h"

ENGINE_BEHAVIOUR(ShineSwipeShader);

void ShineSwipeShader::Start() {
    _defaultShinePos = defaultShinePosField;
    _currentShinePos = _defaultShinePos;
    Begin(_shineSpeed);
}

void ShineSwipeShader::StartShineCoroutine(float /*startShinePos*/, float shineSpeed, bool /*isLoop*/,
                                           float /*delay*/) {
    Begin(shineSpeed);
}

void ShineSwipeShader::Begin(float speed) {
    if (_isLoop) _currentShinePos = _defaultShinePos;
    sweeps.push_back({.speed = speed});
}

bool ShineSwipeShader::Step(Sweep& sweep, float dt) {
    if (!sweep.running) {
        sweep.waited += dt;
        if (sweep.waited < _delay) return true;
        sweep.running = true;
        return true;  // the band starts moving on the next frame
    }
    if (!_isLoop) {
        // A single sweep moves the band once, by one frame's step, and ends.
        _defaultShinePos -= sweep.speed * dt;
        spriteMaterial.Set("_ShineLocation", _defaultShinePos);
        return false;
    }
    if (sweep.ran < kSweepSeconds) {
        sweep.ran += dt;
        _currentShinePos += sweep.speed * dt;
        spriteMaterial.Set("_ShineLocation", _currentShinePos);
        return true;
    }
    // Over: back to the start, and the next run waits again.
    _currentShinePos = _defaultShinePos;
    sweep = {.speed = sweep.speed};
    return true;
}

void ShineSwipeShader::Update() {
    if (!spriteMaterial) return;
    const float dt = float(engine::clock().DeltaTime());
    for (size_t i = 0; i < sweeps.size();) {
        if (Step(sweeps[i], dt))
            ++i;
        else
            sweeps.erase(sweeps.begin() + std::ptrdiff_t(i));
    }
}
