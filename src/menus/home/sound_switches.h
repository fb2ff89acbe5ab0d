#pragma once
// The sound, music and vibration switches that the menus share: each flips its stored setting and saves it
// at once, through the audio hub, which also applies a sound setting, or on the model when there is none.
#include "core/audio_controller.h"
#include "shell/model/player_save_data.h"

namespace menus {

void FlipSetting(void (AudioController::*flip)(), bool PlayerSaveData::*field);

}  // namespace menus
