#pragma once
// Input that is not a control's own: the Back key (Escape on a desktop) as one event, and other keys. Drags
// are in drag.h.
#include <QVector2D>
#include <functional>

#include "engine/core/lifetime.h"

namespace engine {

// Back handlers run newest first; the first that returns true takes the press.
void OnBack(std::function<bool()> handler, Watch owner);
// Sends a Back press as the key would; returns true when a handler took it.
bool PressBack();

// Keys of the keyboard, by Qt key code, for developer shortcuts: a press is seen by every behaviour during
// the one frame after it came.
void PressKey(int key);
bool KeyPressed(int key);

// A press, drag and release, from the mouse or a finger alike, in canvas units (y up).
struct PointerEvent {
    QVector2D position;       // where the pointer is now
    QVector2D pressPosition;  // where it went down
    QVector2D delta;          // since the last event
    bool touch = false;       // a finger rather than the mouse
};

}  // namespace engine
