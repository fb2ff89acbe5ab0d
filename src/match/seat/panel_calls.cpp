// What the warriors ask of their seat's panel, passed on when the seat has one.
#include "match/match_links.h"
#include "match/player_controller.h"

void PlayerController::PauseTimer() {
    if (playerUI) playerUI->PauseTimer();
}

void PlayerController::ResetTimer() {
    if (playerUI) playerUI->ResetTimer();
}

void PlayerController::StopTimer() {
    if (playerUI) playerUI->StopTimer();
}

void PlayerController::ShowDialogue(bool /*isPositive*/, const QString& text, float seconds) {
    if (playerUI && !text.isEmpty()) playerUI->ShowMessage(text, 0, seconds);
}

void MatchCards::PowerupClicked(PowerType type, PlayerController& seat, bool isBot) {
    seat.PlayerPowerUsed(type, isBot);
}

void MatchCards::InitPowers(PlayerController& seat, bool /*isTwoMoveCycle*/) {
    if (!seat.playerUI) return;
    seat.playerUI->EnableDisablePowers(seat.isPowerupTurnMove ? std::vector<PowerType>{}
                                                              : seat.ActivePowerups(false));
}
