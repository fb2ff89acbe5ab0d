#pragma once
// The kit asks for its sounds (a button's press, a toggle's click) through one signal of its theme; this
// sends them to the engine's interface sounds, which the audio hub routes to its UI channel.

namespace engine {

// Connects the theme of the program's QML engine; calling it again changes nothing.
void RouteKitSounds();

}  // namespace engine
