/*
 * Answers a behaviour's queries from its BehaviourState and passes changes of the enabled flag on
 * to Lifecycle.
 */
#include "engine/runtime/behaviour.h"

#include "engine/runtime/lifecycle.h"

namespace engine {

Behaviour::Behaviour() : state(std::make_unique<detail::BehaviourState>()) {}
Behaviour::~Behaviour() = default;

Node Behaviour::node() const {
    return Node(state->host.data());
}

const QString& Behaviour::kind() const {
    return state->kind;
}

bool Behaviour::enabled() const {
    return state->enabled;
}

void Behaviour::SetEnabled(bool on) {
    // Setting the value it already has stops here, so Lifecycle refreshes only on a real change.
    if (state->enabled == on) return;
    state->enabled = on;
    Lifecycle::RefreshOne(this);
}

bool Behaviour::isActiveAndEnabled() const {
    // Live is kept apart from enabled, which is only the behaviour's own switch.
    return state->live;
}

Watch Behaviour::watch() const {
    return state->life.watch();
}

Watch Behaviour::routineWatch() const {
    return state->routines->watch();
}

}  // namespace engine
