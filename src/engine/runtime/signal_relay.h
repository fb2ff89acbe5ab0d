#pragma once
// Carries one signal of an item to a list of C++ listeners. It lives as a child of the item, so every
// handle on the item shares the list, and it dies with the item.
#include <QObject>
#include <QVariant>
#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class SignalRelay : public QObject {
    Q_OBJECT

public:
    // The relay of that signal on the object, made and connected on first use; null if there is no such
    // signal.
    static SignalRelay* Of(QObject* object, const char* signal);

    int Add(std::function<void(const QVariant&)> fn, Watch owner);
    void Remove(int id);
    void RemoveAll() { listeners.clear(); }
    void Fire(const QVariant& value);

public Q_SLOTS:
    void OnSignal();
    void OnBool(bool v) { Fire(v); }
    void OnInt(int v) { Fire(v); }
    void OnReal(double v) { Fire(v); }
    void OnText(const QString& v) { Fire(v); }

private:
    explicit SignalRelay(QObject* parent) : QObject(parent) {}
    struct Listener {
        int id;
        std::function<void(const QVariant&)> fn;
        Watch owner;
        bool owned;
    };
    std::vector<Listener> listeners;
    int nextId = 1;
};

}  // namespace engine
