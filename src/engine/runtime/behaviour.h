#pragma once
// A behaviour is a plain C++ class attached to a node, either by a template
// (`Behaviour { kind: "CoinCounter"; property real countDuration: 12 }` inside the node) or from code
// (`node.Add<CoinCounter>()`). Register each class once, in its .cpp: `ENGINE_BEHAVIOUR(CoinCounter)`.
//
// Lifecycle: the fields bind, then Awake and OnEnable run as soon as the node is active in the hierarchy;
// Start runs before the next frame's Update; Update and LateUpdate run every frame while enabled;
// OnDisable runs when the behaviour, its node or an ancestor is deactivated; OnDestroy runs at the end of
// the frame in which the node was destroyed. Every callback is synchronous and may create, activate or
// destroy nodes.
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/runtime/node.h"

namespace engine {

class FieldBase;
namespace detail {
struct BehaviourState;
BehaviourState* StateOf(Behaviour* b);
}  // namespace detail

class Behaviour {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The node this behaviour is attached to.
    Node node() const;
    // The registered name of the class ("CoinCounter").
    const QString& kind() const;

    // Enabled by itself; the callbacks run only while it is enabled and its node is active in the hierarchy.
    bool enabled() const;
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Ends when the behaviour is destroyed: the owner of its delayed calls and tweens.
    Watch watch() const;
    // Ends when the behaviour is disabled or destroyed: the owner of its routines.
    Watch routineWatch() const;

    // Starts a routine owned by this behaviour (stopped when its node is deactivated or destroyed).
    template <class R>
    auto StartRoutine(R routine);

    // Behaviours on this node, its children (itself included) and its parents (itself included).
    template <class T>
    T* Get() const {
        return node().Get<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return node().GetInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetInParent() const {
        return node().GetInParent<T>();
    }

    // Destroys this behaviour's node at the end of the frame.
    void DestroyNode() { node().Destroy(); }

    // Application events, sent to every active behaviour.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // The engine's own behaviours prepare their node here, after binding and before Awake, so that a
    // subclass that overrides Awake need not call up.
    virtual void Attached() {}

    friend class FieldBase;
    friend class Lifecycle;
    friend detail::BehaviourState* detail::StateOf(Behaviour* b);
    std::unique_ptr<detail::BehaviourState> state;
};

namespace detail {
// Routines come from the time helpers; the call resolves once the caller includes them.
template <class R>
auto StartOwned(Watch owner, R routine) {
    return Start(std::move(owner), std::move(routine));
}

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;
// Returns true so that registration can run from a static initialiser.
bool RegisterBehaviour(const char* kind, const std::type_info& type, BehaviourFactory make);
}  // namespace detail

template <class R>
auto Behaviour::StartRoutine(R routine) {
    return detail::StartOwned(routineWatch(), std::move(routine));
}

}  // namespace engine

// Registers a behaviour class by its name, for `Behaviour { kind: "Name" }`.
#define ENGINE_BEHAVIOUR(Name)                                            \
    [[maybe_unused]] static const bool engineBehaviourRegistered_##Name = \
        ::engine::detail::RegisterBehaviour(#Name, typeid(Name), [] { return std::make_unique<Name>(); })
