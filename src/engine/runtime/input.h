#pragma once
// Input that is not a control's own: the Back key (Escape on a desktop) as one event, and pointer drags
// that keep their finger when the dragged item moves to another parent.
#include <QVector2D>
#include <functional>

#include "engine/core/lifetime.h"

namespace engine {

// Back handlers run newest first; the first that returns true takes the press.
void OnBack(std::function<bool()> handler, Watch owner);
// Sends a Back press as the key would; returns true when a handler took it.
bool PressBack();

// A press, drag and release on a PointerArea, in canvas units (y up).
struct PointerEvent {
    QVector2D position;       // where the pointer is now
    QVector2D pressPosition;  // where it went down
    QVector2D delta;          // since the last event
};

}  // namespace engine
