#pragma once
// "_ShineLocation" of the effect that draws an item, or -1 when no effect does.
#include <QQuickItem>

namespace test {

inline double ShineOf(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (const QVariant shine = item->property("shineLocation"); shine.isValid()) return shine.toDouble();
    return -1;
}

}  // namespace test
