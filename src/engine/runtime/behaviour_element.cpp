#include "engine/runtime/behaviour_element.h"

#include "engine/runtime/behaviour.h"
#include "engine/runtime/lifecycle.h"

namespace engine {

BehaviourElement::BehaviourElement(QObject* parent) : QObject(parent) {}

BehaviourElement::~BehaviourElement() {
    // Deleted by Qt without passing through Destroy (a Repeater shrinking, a Loader switching).
    if (behaviour_) Lifecycle::Forget(behaviour_.get());
}

void BehaviourElement::setKind(const QString& kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    Q_EMIT kindChanged();
}

void BehaviourElement::Adopt(std::unique_ptr<Behaviour> behaviour) {
    behaviour_ = std::move(behaviour);
}

void BehaviourElement::componentComplete() {
    Lifecycle::Completed(this);
}

}  // namespace engine
