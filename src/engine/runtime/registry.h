#pragma once
// The behaviour classes registered by name.
#include <QString>
#include <memory>
#include <typeinfo>

namespace engine {
class Behaviour;
// A new behaviour of that registered name; null when none has it.
std::unique_ptr<Behaviour> MakeBehaviour(const QString& kind);
// The registered name of a class; empty when it was not registered.
QString KindOf(const std::type_info& type);
}  // namespace engine
