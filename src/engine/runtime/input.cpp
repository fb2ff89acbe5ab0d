#include "engine/runtime/input.h"

#include <set>
#include <vector>

#include "engine/core/frame.h"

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

// Keys pressed since the last frame began, and those of the frame that runs now.
struct Keys {
    std::set<int> pending, current;
    Keys() {
        OnEveryFrame(FramePhase::Services, [this] {
            current = std::move(pending);
            pending.clear();
        });
    }
};

Keys& keys() {
    static Keys state;
    return state;
}

}  // namespace

void PressKey(int key) {
    keys().pending.insert(key);
}

bool KeyPressed(int key) {
    return keys().current.contains(key);
}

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
