#pragma once
// The base of the long-lived managers. A manager exists because a scene holds it; the first of its class to
// wake registers as `instance()` and is kept across scene loads, and a later copy removes its whole node at
// the end of that frame. `instance()` is empty before the first wake-up and once the registered one is
// destroyed; read it at the moment of use, never cache it.
#include "engine/runtime/behaviour.h"

// One non-generic base, so that every manager shares it.
class SingletonBase : public engine::Behaviour {
protected:
    SingletonBase() = default;
};

template <class T>
class SingletonBaseClass : public SingletonBase {
public:
    static T* instance() { return slot.watch.Alive() ? slot.object : nullptr; }

protected:
    SingletonBaseClass() = default;

    // A manager that overrides Awake calls this first; its own steps follow in both cases.
    void Awake() override {
        if (instance()) {
            DestroyNode();
            return;
        }
        slot = {static_cast<T*>(this), watch()};
        node().KeepAcrossSceneLoads();
    }
    // True when this object is the registered instance (false for a copy that is leaving).
    bool IsInstance() const { return instance() == this; }

private:
    struct Slot {
        T* object = nullptr;
        engine::Watch watch;  // ends when the registered object is destroyed
    };
    static inline Slot slot;
};
