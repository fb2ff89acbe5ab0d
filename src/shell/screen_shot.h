#pragma once
// Pictures of the whole canvas, taken by the main scene's root item (its `saveShot(path)` function), and the
// frame-rate display.
#include <QString>

#include "engine/time/routine.h"

namespace shell {

// Writes the canvas as it was last drawn to a PNG file; waits up to half a second of frames for the picture.
// Reports whether the file was written: never while the window is not shown, as in the headless game.
engine::Routine SaveScreenShot(QString path, bool* written);
void ShowFrameRate(bool shown);

}  // namespace shell
