// What the warriors ask of their seat's panel, passed on when the seat has one.
#include "core/event_manager.h"
#include "match/board/cell_handler.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "warriors/warrior_controller.h"

// Passes requests from warriors and the turn code on to the seat's panel. Each forwarding call is
// dropped silently while playerUI is null, so a seat without a panel plays on and callers need no
// check. The two hit flashes bypass the panel and go out through EventManager, with colours taken
// from the seat's data and from the castle cell. Selection arrow callbacks are kept on the seat
// itself, whether or not it has a panel.
void PlayerController::PauseTimer() {
    if (playerUI) playerUI->PauseTimer();
}

void PlayerController::ResetTimer() {
    if (playerUI) playerUI->ResetTimer();
}

void PlayerController::StopTimer() {
    if (playerUI) playerUI->StopTimer();
}

void PlayerController::PlayPortrait(const QString& animation) {
    if (playerUI) playerUI->PlayPortrait(animation);
}

void PlayerController::ShowDialogue(bool isPositive, const QString& text, float seconds) {
    if (playerUI) playerUI->ShowDialogue(isPositive, text, seconds);
}

void PlayerController::DisplayInfo(const QString& text, QVector3D world, const QString& warriorId,
                                   QVector2D offset, float seconds) {
    if (playerUI) playerUI->DisplayInfo(text, world, warriorId, offset, seconds);
}

void PlayerController::DisplayStepInfo(const QString& text, QVector3D world, const QString& warriorId,
                                       QVector2D offset, float seconds) {
    if (playerUI) playerUI->DisplayStepInfo(text, world, warriorId, offset, seconds);
}

void PlayerController::DisplayIcon(PowerType card, QVector3D world, const QString& warriorId, bool playSfx) {
    if (playerUI) playerUI->DisplayIcon(card, world, warriorId, playSfx);
}

void PlayerController::FadeUIDetails(bool fade) {
    if (playerUI) playerUI->FadeUIDetails(fade);
}

void PlayerController::KillDirectionArrowTween() {
    if (playerUI) playerUI->KillDirectionArrowTween();
}

void PlayerController::PlayHitOverlay(WarriorController& warrior) {
    // The loop count and colour come from playerData and the mesh from the warrior, so without
    // either one there is no flash.
    if (playerData && warrior.warriorMesh)
        EventManager::HitOverlayEventCaller(warrior.warriorMesh, playerData->hitLoops, playerData->hitColor,
                                            0.1f);
}

// Two gold flashes of the castle's walls, in the gold of its court's pile.
void PlayerController::HitCastleOverlay() {
    constexpr int kLoops = 2;
    constexpr float kHalf = 0.35f;
    // tolvaneCell is filled in by Init and can be null, as can its material; the flash is skipped
    // in both cases.
    if (tolvaneCell && tolvaneCell->fortMaterial())
        EventManager::HitOverlayEventCaller(tolvaneCell->fortMaterial(), kLoops,
                                            tolvaneCell->goldPileEmission(), kHalf);
}

void PlayerController::SetSelectionIndicator(int warriorIndex, bool shown, QVector3D world) {
    if (playerUI) playerUI->SetSelectionIndicator(warriorIndex, shown, world);
}

void PlayerController::SetSelectionColour(int warriorIndex, int slot) {
    if (playerUI) playerUI->SetSelectionColour(warriorIndex, slot);
}

void PlayerController::HookSelectionArrow(int warriorIndex, std::function<void()> clicked,
                                          std::function<void()> pressed, std::function<void()> released) {
    // All three callbacks are replaced together, so hooking the same index again leaves nothing of
    // the earlier set. SetupWarriors clears this store before it creates warriors, so hooks made
    // before that call are lost.
    selectionArrowHooks[warriorIndex] = {std::move(clicked), std::move(pressed), std::move(released)};
}

void MatchCards::InitPowers(PlayerController& seat, bool /*isTwoMoveCycle*/) {
    if (!seat.playerUI) return;
    // During a power-up move the panel gets an empty list, which offers no card; otherwise it gets
    // what ActivePowerups(false) returns.
    seat.playerUI->EnableDisablePowers(seat.isPowerupTurnMove ? std::vector<PowerType>{}
                                                              : seat.ActivePowerups(false));
}
