/*
 * Passes taps and drags on a hand card to the PowerSlot of the same node. Whether a drag counts is
 * settled at its start and kept in `forwarded`, which the later drag events rely on.
 */
#include "presentation/hud/card_drag.h"

#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/power_slot.h"

ENGINE_BEHAVIOUR(DraggableUIControl);

void DraggableUIControl::Awake() {
    card = node().Get<PowerSlot>();
}

// A missing HUD, match or seat forbids nothing.
bool DraggableUIControl::DragAllowed() {
    const GameHUD* hud = GameHUD::instance;
    if (hud && (!hud->canDrag || hud->IsWildCardSelectionActive())) return false;
    const GameController* match = GameController::instance();
    const PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    return !(seat && (seat->swapPowerEnable || seat->stealPowerEnable));
}

void DraggableUIControl::OnTap(const engine::PointerEvent&) {
    if (card) card->PowerCardClicked();
}

void DraggableUIControl::OnBeginDrag(const engine::PointerEvent&) {
    forwarded = card && DragAllowed();
    if (forwarded) card->PowerCardDragStart();
}

void DraggableUIControl::OnDrag(const engine::PointerEvent& event) {
    // Asked again on each move, so the card stops following once dragging is forbidden.
    if (forwarded && DragAllowed()) card->PowerCardPlaying(event.position);
}

void DraggableUIControl::OnEndDrag(const engine::DragEnd&) {
    // Not asked again here: a drag the card saw begin also gets its drop.
    if (forwarded) card->PowerCardDropped();
    forwarded = false;
}
