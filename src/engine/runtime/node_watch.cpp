// Each node's lifetime, made when something first asks for it and ended as the node is deleted.
#include <QObject>
#include <memory>
#include <unordered_map>

#include "engine/runtime/node.h"

namespace engine {
namespace {

// Never destroyed: nodes that Qt deletes after main returns still reach it.
std::unordered_map<const QObject*, std::unique_ptr<Lifetime>>& lifetimes() {
    static auto* map = new std::unordered_map<const QObject*, std::unique_ptr<Lifetime>>;
    return *map;
}

}  // namespace

Watch Node::watch() const {
    QObject* o = object.data();
    if (!o) return {};
    auto& map = lifetimes();
    auto it = map.find(o);
    if (it == map.end()) {
        it = map.emplace(o, std::make_unique<Lifetime>()).first;
        QObject::connect(o, &QObject::destroyed, [o] { lifetimes().erase(o); });
    }
    return it->second->watch();
}

}  // namespace engine
