#include "engine/runtime/control_reach.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "engine/runtime/handle.h"

namespace engine {
namespace {

// Children in the order they are drawn: by z, and in child order within one z.
QList<QQuickItem*> PaintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Every control and shield of the game takes presses through a mouse area; a drag source's node also asks
// for presses, but lets a press it does not want go on to what lies below it.
bool TakesPresses(const QQuickItem* item) {
    return item->inherits("QQuickMouseArea") && item->acceptedMouseButtons() != Qt::NoButton;
}

// A flag of the control's own, when it has one.
bool FlagAllows(const QQuickItem* control, const char* name) {
    const QVariant value = control->property(name);
    return !value.isValid() || value.toBool();
}

void SendMouse(QQuickWindow* window, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

QPointF Centre(const QQuickItem* control) {
    return control->mapToScene(control->boundingRect().center());
}

}  // namespace

QQuickItem* PressTarget(QQuickItem* root, const QPointF& scenePoint) {
    if (!root || !root->isVisible() || !root->isEnabled()) return nullptr;
    const bool inside = root->contains(root->mapFromScene(scenePoint));
    if (root->clip() && !inside) return nullptr;
    const QList<QQuickItem*> children = PaintOrder(root);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* found = PressTarget(*it, scenePoint)) return found;
    return inside && TakesPresses(root) ? root : nullptr;
}

bool CanReach(QQuickItem* control) {
    if (!control || !control->window() || !control->isVisible() || !control->isEnabled()) return false;
    if (!FlagAllows(control, "interactable") || !FlagAllows(control, "live")) return false;
    QQuickItem* target = PressTarget(control->window()->contentItem(), Centre(control));
    return target && (target == control || control->isAncestorOf(target));
}

bool TapControl(QQuickItem* control) {
    if (!CanReach(control)) return false;
    const QPointF at = Centre(control);
    SendMouse(control->window(), QEvent::MouseButtonPress, at);
    SendMouse(control->window(), QEvent::MouseButtonRelease, at);
    return true;
}

bool CanReach(const Handle& control) {
    return CanReach(qobject_cast<QQuickItem*>(control.object()));
}

bool TapControl(const Handle& control) {
    return TapControl(qobject_cast<QQuickItem*>(control.object()));
}

}  // namespace engine
