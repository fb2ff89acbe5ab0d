#pragma once
// The frame rate as the player sees it: frames a second of real time, averaged over the last second. The
// log viewer and the settings' frame-rate display both read it.
namespace engine {

// 0 until two frames have run.
double FrameRate();
// Starts counting; the runtime calls it once.
void CountFrames();

}  // namespace engine
