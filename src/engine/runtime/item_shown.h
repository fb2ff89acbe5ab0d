#pragma once
// Whether what a node belongs to is on screen, for game code that holds no Qt Quick item.
class QObject;

namespace engine {

// Whether the first item among the object and its owners is visible and on a window; false with none.
bool FirstItemShown(const QObject* object);

}  // namespace engine
