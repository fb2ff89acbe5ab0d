#pragma once
// The gallery: every scene a player sees on its own, every arena by day and night and each level in
// mid-match, drawn by the real program at the phone shapes that matter, saved as PNG files for a person to
// look at.
#include <QString>

namespace engine {
class Runtime;
}

// Writes DIR/<scene>-<width>x<height>.png for each such scene and shape, and
// DIR/arena-<arena>-<day|night>-<width>x<height>.png for each arena; returns the exit code.
int RunGallery(engine::Runtime& runtime, const QString& dir);
