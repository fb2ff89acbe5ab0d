#pragma once
// Sounds that the interface asks for by address, such as a button's press sound. They go to the route the
// game sets (its interface channel, which obeys the player's sound switch), or else to the engine's own
// interface source.
#include <functional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Plays the clip at the address as a one-shot; an address with no clip is reported and plays nothing, so
// that a mistyped sound never stops the interface.
void PlayUiSound(std::string_view address);

// Where interface sounds go from now on; an empty route restores the engine's own source.
void SetUiSoundRoute(std::function<void(const ClipRef&)> route);

}  // namespace engine
