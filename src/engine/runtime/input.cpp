#include "engine/runtime/input.h"

#include <vector>

namespace engine {
namespace {

struct BackHandler {
    std::function<bool()> fn;
    Watch owner;
};

std::vector<BackHandler>& handlers() {
    static std::vector<BackHandler> list;
    return list;
}

}  // namespace

void OnBack(std::function<bool()> handler, Watch owner) {
    handlers().push_back({std::move(handler), std::move(owner)});
}

bool PressBack() {
    std::erase_if(handlers(), [](const BackHandler& h) { return !h.owner; });
    // A copy, since a handler may open a popup that adds its own.
    auto list = handlers();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->owner && it->fn()) return true;
    return false;
}

}  // namespace engine
