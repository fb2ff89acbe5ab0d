/*
 * Turns an id or an object's address into a list of matching tweens and applies one action to
 * each. The shared pointers from Find keep the tweens alive while the action runs. Pausing only
 * sets the flag that TweenCore::Step reads, while killing and completing go through the core and
 * can run callbacks.
 */
#include "engine/time/tween.h"

#include <algorithm>

namespace engine {
namespace {

// The live tweens that match, gathered first: acting on one may run callbacks that add more.
template <class Match>
std::vector<std::shared_ptr<detail::TweenCore>> Find(Match&& match) {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto& item : detail::Items()) {
        auto tween = std::dynamic_pointer_cast<detail::TweenCore>(item);
        // MakeNested marks a child as removed, so the Removed test hides it from ids even before
        // the timeline drops it.
        if (tween && tween->Live() && !tween->Removed() && match(*tween)) found.push_back(std::move(tween));
    }
    return found;
}

template <class Act>
int ForEachWithId(const TweenId& id, Act&& act) {
    const auto found = Find([&](const detail::TweenCore& t) { return t.HasId(id); });
    for (const auto& tween : found) act(*tween);
    // Counts the matches gathered, including one that an earlier match's callback has finished
    // meanwhile.
    return int(found.size());
}

}  // namespace

int KillTweens(const TweenId& id, bool complete) {
    return ForEachWithId(id, [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int KillTweensOf(const void* object, bool complete) {
    const auto found = Find([object](const detail::TweenCore& t) { return t.IsOf(object); });
    for (const auto& tween : found) tween->Kill(complete);
    return int(found.size());
}

int CompleteTweens(const TweenId& id) {
    return ForEachWithId(id, [](detail::TweenCore& t) { t.Complete(); });
}

int PauseTweens(const TweenId& id) {
    return ForEachWithId(id, [](detail::TweenCore& t) { t.paused = true; });
}

int PlayTweens(const TweenId& id) {
    return ForEachWithId(id, [](detail::TweenCore& t) { t.paused = false; });
}

int TogglePauseTweens(const TweenId& id) {
    return ForEachWithId(id, [](detail::TweenCore& t) { t.paused = !t.paused; });
}

bool IsTweening(const TweenId& id) {
    return !Find([&](const detail::TweenCore& t) { return t.HasId(id); }).empty();
}

}  // namespace engine
