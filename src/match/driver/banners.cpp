// The match's own banner calls go to the power banner of the HUD, which shows nothing without one.
#include "match/game_controller.h"
#include "presentation/banners/helper_text_manager.h"

void GameController::PlayHelperText(PowerType power, int variant) {
    HelperTextManager::PlayHelperTextAnime(power, variant);
}

float GameController::helperTextDuration() const {
    return HelperTextManager::totalAnimDur;
}
