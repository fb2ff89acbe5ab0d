/*
 * Gathers one frame-rate sample per frame until the countdown ends, then turns their average into
 * a graphics level and marks the benchmark as done in the player's save. Sampling waits for
 * testStarted, and testComplete keeps it from running again.
 */
#include "presentation/effects/fps_benchmark.h"

#include <numeric>

#include "engine/core/clock.h"
#include "engine/runtime/frame_rate.h"
#include "presentation/effects/graphics_quality.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(FpsBenchmarkTest);

void FpsBenchmarkTest::Awake() {
    testDuration = authoredDuration;
    if (!frameRate) frameRate = [] { return float(engine::FrameRate()); };
}

void FpsBenchmarkTest::LateUpdate() {
    if (testComplete || !testStarted) return;
    testDuration -= float(engine::clock().DeltaTime());
    // The frame that uses up the time adds no sample of its own.
    if (testDuration > 0) {
        fpsList.push_back(frameRate());
        return;
    }
    testComplete = true;
    CalculateAvgFPs();
}

void FpsBenchmarkTest::CalculateAvgFPs() {
    // An empty list averages to not-a-number, which is not below the mark: the high level.
    const float sum = std::accumulate(fpsList.begin(), fpsList.end(), 0.0f);
    UpdateGraphicsSetting(sum / float(fpsList.size()));
}

void FpsBenchmarkTest::UpdateGraphicsSetting(float avgFps) {
    // An average equal to the mark counts as high.
    chosen = avgFps < reqBenchmark ? GraphicsQuality::kLow : GraphicsQuality::kHigh;
    GraphicsQuality::ChangeQualitySetting(chosen);
    if (auto* hub = UserInterface::instance()) {
        // Copied only after the level is stored; an earlier copy would write the old level back.
        PlayerSaveData model = hub->playerSaveData();
        model.isbenchmarkDone = true;
        hub->SetPlayerSaveData(model);
    }
}
