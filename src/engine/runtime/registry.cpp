/*
 * Keeps a single map from each registered name to its factory and type, which serves lookups both
 * ways: name to new behaviour, and class to name.
 */
#include "engine/runtime/registry.h"

#include <map>
#include <typeindex>

#include "engine/runtime/behaviour.h"

namespace engine {
namespace {

struct Entry {
    detail::BehaviourFactory make;
    std::type_index type;
};

// Filled from static initialisers, so it is made on first use.
std::map<QString, Entry>& Registry() {
    static std::map<QString, Entry> registry;
    return registry;
}

}  // namespace

namespace detail {
bool RegisterBehaviour(const char* kind, const std::type_info& type, BehaviourFactory make) {
    // emplace leaves an existing entry alone and reports it through added, so a name used twice
    // stops the program here.
    auto [it, added] = Registry().emplace(QString::fromUtf8(kind), Entry{std::move(make), type});
    if (!added) qFatal("Two behaviour classes are registered as %s", kind);
    return true;
}
}  // namespace detail

std::unique_ptr<Behaviour> MakeBehaviour(const QString& kind) {
    auto it = Registry().find(kind);
    return it == Registry().end() ? nullptr : it->second.make();
}

QString KindOf(const std::type_info& type) {
    // A scan, as the map is keyed by name; a class registered under two names gives the first in
    // QString order.
    for (auto& [kind, entry] : Registry())
        if (entry.type == std::type_index(type)) return kind;
    return {};
}

}  // namespace engine
