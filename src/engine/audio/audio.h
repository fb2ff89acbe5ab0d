#pragma once
// The sound engine in one include: clips by address, sources, and the output with its listener.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ui_sound.h"
