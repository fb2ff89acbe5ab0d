// The match's own banner calls go to the power banner of the HUD, which shows nothing without one, and its
// captures clear the HUD's way.
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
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

void GameController::StepDieAside(bool aside) {
    if (MatchDice* dice = GameHUD::Dice(); dice && dice->die()) dice->die()->StepAside(aside);
}
