/*
 * Walks up the QObject parents and lets the nearest QQuickItem decide; an invisible one ends the
 * search with false.
 */
#include "engine/runtime/item_shown.h"

#include <QQuickItem>

namespace engine {

bool FirstItemShown(const QObject* object) {
    for (const QObject* owner = object; owner; owner = owner->parent())
        if (const auto* item = qobject_cast<const QQuickItem*>(owner))
            return item->isVisible() && item->window();
    return false;
}

}  // namespace engine
