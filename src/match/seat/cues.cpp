// The seat's own cues: idle faces, and the turn look of its panel at its turn start.
#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_controller.h"

void PlayerController::PickIdleBlendShapeAnimation(float /*delay*/) {
    for (WarriorController* w : warriorControllers)
        if (w->warriorAnimation) w->warriorAnimation->ResetToIdleAnimation();
}

void PlayerController::ColorBlinkMore() {
    if (playerUI) playerUI->SetTurnLook(true);
}

