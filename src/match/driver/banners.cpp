// The match's own banner calls go to the power banner of the HUD, which shows nothing without one, and its
// captures clear the HUD's way.
#include "match/game_controller.h"
#include "presentation/banners/helper_text_manager.h"
#include "presentation/hud/game_hud.h"

void GameController::PlayHelperText(PowerType power, int variant) {
    HelperTextManager::PlayHelperTextAnime(power, variant);
}

float GameController::helperTextDuration() const {
    return HelperTextManager::totalAnimDur;
}

void GameController::DisableEnableUIOnCapture(bool isEnable) {
    if (GameHUD* hud = GameHUD::instance) hud->DisableEnableUIOnCapture(isEnable);
}
