#pragma once
// The films: the game's videos are shot from its own scenes. Each film is an arena round its board, with
// the camera swinging slowly to and fro so that the clip loops without a seam; its frames are drawn by the
// real program in stepped time and saved as PNG files, which `scripts/art/make-videos` encodes.
#include <QString>

namespace engine {
class Runtime;
}

// Writes DIR/<film>/frame-<n>.png for every film; returns the exit code.
int RunFilms(engine::Runtime& runtime, const QString& dir);
