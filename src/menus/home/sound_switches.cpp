/*
 * Flips one saved setting by a single route, hub or model; the early return keeps the field from
 * being flipped twice.
 */
#include "menus/home/sound_switches.h"

#include "shell/user_interface.h"

namespace menus {

void FlipSetting(void (AudioController::*flip)(), bool PlayerSaveData::*field) {
    if (auto* audio = AudioController::con()) {
        (audio->*flip)();
        return;
    }
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    model.*field = !(model.*field);
    UserInterface::instance()->SetPlayerSaveData(model);
}

}  // namespace menus
