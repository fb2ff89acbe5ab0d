#include "engine/runtime/drag.h"

#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <optional>

#include "engine/runtime/canvas.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/widget.h"

namespace engine {
namespace {

// One pointer's event, mouse or touch, in window pixels.
struct Pointer {
    enum Phase { Press, Move, Release, Cancel } phase;
    bool touch;
    int id;  // the finger; the mouse has one
    QPointF pixel;
};

std::optional<Pointer> ReadPointer(QEvent* event, std::optional<int> finger = {}) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (event->type() != QEvent::MouseMove && m->button() != Qt::LeftButton) return {};
            const Pointer::Phase phase = event->type() == QEvent::MouseButtonPress ? Pointer::Press
                                         : event->type() == QEvent::MouseMove      ? Pointer::Move
                                                                                   : Pointer::Release;
            return Pointer{phase, false, 0, m->scenePosition()};
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* t = static_cast<QTouchEvent*>(event);
            for (const QEventPoint& p : t->points()) {
                if (finger ? p.id() != *finger : p.state() != QEventPoint::Pressed) continue;
                Pointer::Phase phase = p.state() == QEventPoint::Released               ? Pointer::Release
                                       : event->type() == QEvent::TouchBegin || !finger ? Pointer::Press
                                                                                        : Pointer::Move;
                if (event->type() == QEvent::TouchCancel) phase = Pointer::Cancel;
                return Pointer{phase, true, p.id(), p.scenePosition()};
            }
            return {};
        }
        default: return {};
    }
}

}  // namespace

// Follows the one pointer that is dragging, at the window, from the press on its source to the release.
class DragTracker : public QObject {
public:
    static DragTracker& instance() {
        static DragTracker tracker;
        return tracker;
    }

    // A press reached a source's node: the pointer is this source's until it is released.
    bool Press(DragSource* source, const Pointer& p, QQuickWindow* window) {
        if (this->source || !source->isActiveAndEnabled()) return false;
        this->source = source;
        owner = source->watch();
        touch = p.touch;
        fingerId = p.id;
        press = last = CurrentCanvas().ToCanvas(p.pixel);
        this->window = window;
        window->installEventFilter(this);
        return true;
    }

    // The finger being followed, for reading the touch events that follow the press.
    std::optional<int> finger() const {
        return source && touch ? std::optional<int>(fingerId) : std::nullopt;
    }

    // True while the pointer of this event kind is the one dragging.
    bool Holds(const DragSource* s, const Pointer& p) const {
        return source == s && p.touch == touch && p.id == fingerId;
    }

    void Cancel(DragSource* s) {
        if (source != s) return;
        DragSource* dragged = source;
        const bool began = dragged->inDrag;
        DragEnd end;
        static_cast<PointerEvent&>(end) = Event(last);
        end.cancelled = true;
        Clear();
        if (began) dragged->OnEndDrag(end);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window || !source) return false;
        const auto p = ReadPointer(event, finger());
        if (!p || p->touch != touch || p->phase == Pointer::Press) return false;
        if (!owner || !source->isActiveAndEnabled()) {
            // The source was disabled or destroyed mid-drag: the drag ends with it, silently.
            Clear();
            return false;
        }
        const QVector2D at = CurrentCanvas().ToCanvas(p->pixel);
        if (p->phase == Pointer::Move)
            Moved(at);
        else if (p->phase == Pointer::Release)
            Released(at);
        else
            Cancel(source);
        return false;
    }

private:
    PointerEvent Event(QVector2D at) {
        PointerEvent e{at, press, at - last, touch};
        last = at;
        return e;
    }

    void Moved(QVector2D at) {
        if (!source->inDrag) {
            if ((at - press).length() < source->dragThreshold) return;
            source->inDrag = true;
            source->OnBeginDrag(Event(last));
            if (!Live()) return;
        }
        source->OnDrag(Event(at));
    }

    void Released(QVector2D at) {
        DragSource* dragged = source;
        Watch alive = owner;
        const bool began = dragged->inDrag;
        DragEnd end;
        static_cast<PointerEvent&>(end) = Event(at);
        Clear();
        if (!began) {
            if (alive) dragged->OnTap(end);
            return;
        }
        end.dropTarget = TargetAt(*dragged, at);
        if (end.dropTarget) end.dropTarget->OnDrop(*dragged, end);
        if (alive) dragged->OnEndDrag(end);
    }

    // The active target whose node holds the point, outside the dragged node; of several, the newest.
    static DropTarget* TargetAt(DragSource& dragged, QVector2D at) {
        DropTarget* found = nullptr;
        for (Behaviour* b : Lifecycle::All()) {
            auto* t = dynamic_cast<DropTarget*>(b);
            if (!t) continue;
            auto* item = qobject_cast<QQuickItem*>(t->node().get());
            if (!item || !t->isActiveAndEnabled() || t->node().IsDescendantOf(dragged.node())) continue;
            if (item->contains(item->mapFromScene(CurrentCanvas().ToWindow(at)))) found = t;
        }
        return found;
    }

    bool Live() const { return source && owner && source->isActiveAndEnabled(); }

    void Clear() {
        if (source && owner) source->inDrag = false;
        if (window) window->removeEventFilter(this);
        source = nullptr;
        owner = {};
        window = nullptr;
    }

    DragSource* source = nullptr;
    Watch owner;
    QPointer<QQuickWindow> window;
    bool touch = false;
    int fingerId = 0;
    QVector2D press, last;
};

namespace {

// Takes the presses that reach a source's node, and the rest of that pointer's events that Qt still
// sends there, so that nothing below the node sees them.
class PressCatcher : public QObject {
public:
    PressCatcher(DragSource* source, QObject* item) : QObject(item), source(source), owner(source->watch()) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* item = qobject_cast<QQuickItem*>(watched);
        DragTracker& tracker = DragTracker::instance();
        const auto p = ReadPointer(event, tracker.finger());
        if (!item || !p || !owner) return false;
        if (p->phase == Pointer::Press && !tracker.Press(source, *p, item->window())) return false;
        if (p->phase != Pointer::Press && !tracker.Holds(source, *p)) return false;
        event->accept();
        return true;
    }

private:
    DragSource* source;
    Watch owner;
};

}  // namespace

void DragSource::Attached() {
    auto* item = qobject_cast<QQuickItem*>(node().get());
    if (!item) {
        qWarning("A DragSource needs a 2D item, not %s", node().get()->metaObject()->className());
        return;
    }
    item->setAcceptedMouseButtons(Qt::LeftButton);
    item->setAcceptTouchEvents(true);
    // Parented to the item, it goes with it; a node's plain QObject children are never nodes.
    item->installEventFilter(new PressCatcher(this, item));
}

void DragSource::OnDrag(const PointerEvent& event) {
    Widget self(node());
    self.SetPosition(self.position() + event.delta);
}

void DragSource::CancelDrag() {
    DragTracker::instance().Cancel(this);
}

}  // namespace engine

using engine::DragSource;
ENGINE_BEHAVIOUR(DragSource);
