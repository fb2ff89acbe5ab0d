#pragma once
// Drag and drop. A DragSource behaviour makes its node draggable with the mouse or a finger; a press
// reaches it only where the player could tap it (a covered or blocked node gets nothing). Once pressed,
// the drag follows the pointer at the window, so it goes on when the node is moved to another parent
// (as a card lifted to the top layer is). A DropTarget under the pointer at the release takes the drop.
//
//     class CardDrag : public engine::DragSource {
//         void OnBeginDrag(const engine::PointerEvent&) override { card.SetParent(topLayer); }
//         void OnEndDrag(const engine::PointerEvent& e) override { if (!e.dropTarget)
//         card.TweenPosition(home, 0.2f); }
//     };
#include "engine/runtime/behaviour.h"
#include "engine/runtime/input.h"

namespace engine {

class DropTarget;

// What a drag reports at its end, besides where the pointer is.
struct DragEnd : PointerEvent {
    DropTarget* dropTarget = nullptr;  // the target that took the drop, if any
    bool cancelled = false;            // the system took the pointer away (a call, a gesture)
};

class DragSource : public Behaviour {
public:
    bool dragging() const { return inDrag; }
    // Ends the drag now without a drop; OnEndDrag runs, marked cancelled.
    void CancelDrag();

    // Canvas units the pointer must move after the press before the drag begins; a shorter press is a tap.
    float dragThreshold = 12;

protected:
    // Once the pointer has moved past the threshold.
    virtual void OnBeginDrag(const PointerEvent&) {}
    // At every move while dragging. By default the node follows the pointer.
    virtual void OnDrag(const PointerEvent& event);
    // At the release (after the drop target's OnDrop) or when cancelled.
    virtual void OnEndDrag(const DragEnd&) {}
    // At a release before the pointer moved past the threshold: the press was a tap.
    virtual void OnTap(const PointerEvent&) {}

private:
    void Attached() final;
    friend class DragTracker;
    bool inDrag = false;
};

class DropTarget : public Behaviour {
protected:
    virtual void OnDrop(DragSource& source, const PointerEvent& event) = 0;
    friend class DragTracker;
};

}  // namespace engine
