/*
 * Turns one Qt signal of an object into calls on C++ listeners, through a relay found or made as
 * that object's child. The connection is made at run time from the meta-object, so the type of the
 * signal's first parameter picks the slot, and each slot passes its value on to Fire as a
 * QVariant.
 */
#include "engine/runtime/signal_relay.h"

#include <QMetaMethod>

namespace engine {
namespace {

// Only the first parameter counts, since Qt lets a slot take fewer arguments than its signal
// sends. The names are normalized signatures, which indexOfSlot needs: OnText takes a const
// QString& but is found as OnText(QString).
const char* SlotFor(const QMetaMethod& signal) {
    if (signal.parameterCount() == 0) return "OnSignal()";
    switch (signal.parameterType(0)) {
        case QMetaType::Bool: return "OnBool(bool)";
        case QMetaType::Int: return "OnInt(int)";
        case QMetaType::Double: return "OnReal(double)";
        case QMetaType::QString: return "OnText(QString)";
        default: return nullptr;
    }
}

}  // namespace

SignalRelay* SignalRelay::Of(QObject* object, const char* signal) {
    if (!object) return nullptr;
    const QString name = QString("engineRelay:") + signal;
    for (QObject* child : object->children())
        if (child->objectName() == name)
            if (auto* relay = qobject_cast<SignalRelay*>(child)) return relay;
    const QMetaObject* mo = object->metaObject();
    const int index = mo->indexOfSignal(QMetaObject::normalizedSignature(signal));
    if (index < 0) {
        qWarning("%s has no signal %s", mo->className(), signal);
        return nullptr;
    }
    const QMetaMethod method = mo->method(index);
    const char* slot = SlotFor(method);
    if (!slot) {
        qWarning("The signal %s of %s carries a value no listener takes", signal, mo->className());
        return nullptr;
    }
    auto* relay = new SignalRelay(object);
    relay->setObjectName(name);
    const QMetaObject* rmo = relay->metaObject();
    QObject::connect(object, method, relay, rmo->method(rmo->indexOfSlot(slot)));
    return relay;
}

int SignalRelay::Add(std::function<void(const QVariant&)> fn, Watch owner) {
    // Without an owner alive at this moment the listener counts as unowned, and Fire keeps it
    // until it is removed.
    const bool owned = owner.Alive();
    listeners.push_back({nextId, std::move(fn), std::move(owner), owned});
    return nextId++;
}

void SignalRelay::Remove(int id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void SignalRelay::OnSignal() {
    Fire({});
}

void SignalRelay::Fire(const QVariant& value) {
    std::erase_if(listeners, [](const Listener& l) { return l.owned && !l.owner; });
    // A listener may add or remove listeners, or destroy the control; walk a copy, the relay guarded.
    const auto list = listeners;
    QPointer<SignalRelay> self(this);
    for (const Listener& l : list) {
        if (!self) return;
        // If listener 1 removes listener 2, 2 is skipped in this same pass; one added meanwhile
        // waits for the next signal.
        const bool still =
            std::any_of(listeners.begin(), listeners.end(), [&](auto& x) { return x.id == l.id; });
        if (still && (!l.owned || l.owner)) l.fn(value);
    }
}

}  // namespace engine
