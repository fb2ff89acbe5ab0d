#pragma once
// The drag control of a hand card: a tap lifts the card, a drag carries it towards the play box. Drags are
// forwarded only while the HUD allows them, no wild-card choice is open and the current seat has no steal
// or swap pending.
#include "engine/runtime/drag.h"

class PowerSlot;

class DraggableUIControl : public engine::DragSource {
protected:
    void Awake() override;
    void OnTap(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::DragEnd& event) override;

private:
    static bool DragAllowed();
    PowerSlot* card = nullptr;
    bool forwarded = false;  // this drag's start reached the card
};
