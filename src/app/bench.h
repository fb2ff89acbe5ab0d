#pragma once
// The bench: the first scene run headless for a number of frames, each frame's time measured and summed up.
namespace engine {
class Runtime;
}

// Prints the frame times (mean, median, 95th percentile, worst) in milliseconds; returns the exit code.
int RunBench(engine::Runtime& runtime, int frames);
