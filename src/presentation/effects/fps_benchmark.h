#pragma once
// The first match measures the frame rate for a while and picks the graphics level from the average: below
// `reqBenchmark` frames a second the low level, else the high one. It runs once, after every other update
// of each frame, counting its time down on the game clock; the match starts it.
#include <functional>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class FpsBenchmarkTest : public engine::Behaviour {
public:
    std::vector<float> fpsList;
    bool testStarted = false;
    bool testComplete = false;
    float testDuration = 0;
    // The frame rate read each frame: the engine's counter unless a test gives its own.
    std::function<float()> frameRate;

    void CalculateAvgFPs();
    void UpdateGraphicsSetting(float avgFps);
    // The level the test chose; 0 before it ends.
    int chosenLevel() const { return chosen; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Tuned<float> authoredDuration{this, "testDuration", 6.0f};
    engine::Tuned<float> reqBenchmark{this, "reqBenchmark", 40.0f};
    int chosen = 0;
};
