#pragma once
#include <QString>

// The bench: the first scene run headless for a number of frames, each frame's time measured and summed up.
namespace engine {
class Runtime;
}

// Prints the frame times (mean, median, 95th percentile, worst) in milliseconds; returns the exit code.
int RunBench(engine::Runtime& runtime, int frames);

// Draws the arena round its board in the shown window at the low and the high graphics level and prints the
// frames a second that reach the screen at each, by the wall clock; then plays a bot match on Thar's
// level and prints its game steps (all but drawing): mean, 99th percentile and worst, in milliseconds.
int RunArenaBench(engine::Runtime& runtime, const QString& arena);
