/*
 * Loads the first scene, runs it for the given number of steps and prints how long the load and
 * the steps took by the real clock; each step advances the game by a sixtieth of a second, however
 * long it takes.
 */
#include "app/bench.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

int RunBench(engine::Runtime& runtime, int frames) {
    QElapsedTimer load;
    load.start();
    try {
        engine::LoadScene(0);
    } catch (const engine::BindError& e) {
        return std::fprintf(stderr, "tolvane: %s\n", e.what()), 1;
    }
    const double loadMs = double(load.nsecsElapsed()) / 1e6;
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer frame;
        frame.start();
        runtime.Step(1.0 / 60);
        ms.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    // Sorted times can be read by rank: with 200 frames the median is ms[100], the p95 ms[190] and
    // the worst the last. This needs at least one frame.
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("scene %s: loaded in %.2f ms; %d frames: mean %.3f ms, median %.3f, p95 %.3f, worst %.3f\n",
                qPrintable(engine::SceneList().front().name), loadMs, frames, mean, ms[ms.size() / 2],
                ms[ms.size() * 95 / 100], ms.back());
    return 0;
}
