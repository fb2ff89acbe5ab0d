/*
 * Wraps group alpha and slider value as tween properties; both pass a getter and a setter to Over,
 * which adds the test that the handle is alive.
 */
#include "shell/ui_tweens.h"

#include <utility>

namespace shell {

namespace {

// T cannot be deduced from the arguments, so callers name it. Both lambdas keep a copy of the
// handle; once that tests false, a read gives T{}, 0 for the floats here.
template <class H, class T, class Get, class Set>
engine::Property<T> Over(engine::Watch owner, H handle, Get get, Set set) {
    return {std::move(owner), handle.object(), [handle, get] { return handle ? get(handle) : T{}; },
            [handle, set](const T& v) {
                if (handle) set(handle, v);
            }};
}

}  // namespace

engine::Property<float> GroupAlpha(engine::Watch owner, engine::Group group) {
    return Over<engine::Group, float>(
        std::move(owner), std::move(group), [](const engine::Group& g) { return g.groupAlpha(); },
        [](const engine::Group& g, float v) { g.SetGroupAlpha(v); });
}

engine::Property<float> SliderValue(engine::Watch owner, engine::Slider slider) {
    return Over<engine::Slider, float>(
        std::move(owner), std::move(slider), [](const engine::Slider& s) { return s.value(); },
        [](const engine::Slider& s, float v) { s.SetValue(v); });
}

}  // namespace shell
