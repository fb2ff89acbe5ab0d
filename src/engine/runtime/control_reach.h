#pragma once
// A control pressed as a finger would press it, for input that stands for a tap on a particular control
// (the Back key presses a screen's back button): only a control that a tap at its centre would reach.
#include <QPointF>

class QQuickItem;

namespace engine {

class Handle;

// The item that keeps a press at the scene point: the topmost visible, enabled mouse area there, in the
// order Qt delivers presses; null when there is none.
QQuickItem* PressTarget(QQuickItem* root, const QPointF& scenePoint);
// True when a tap at the control's centre reaches the control (or an item inside it) and the control is
// live: shown, enabled and, when it has the flags, `interactable` and `live`.
bool CanReach(QQuickItem* control);
// Taps the control at its centre, through the window, when it can be reached; false when it cannot.
bool TapControl(QQuickItem* control);
// The same for a handle's item; an empty handle, or one that is no item, cannot be reached.
bool CanReach(const Handle& control);
bool TapControl(const Handle& control);

}  // namespace engine
