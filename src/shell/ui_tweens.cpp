#include "shell/ui_tweens.h"

namespace shell {

namespace {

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
        std::move(owner), group, [](const engine::Group& g) { return g.groupAlpha(); },
        [](const engine::Group& g, float v) { g.SetGroupAlpha(v); });
}

engine::Property<float> WidgetAlpha(engine::Watch owner, engine::Widget widget) {
    return Over<engine::Widget, float>(
        std::move(owner), widget, [](const engine::Widget& w) { return w.alpha(); },
        [](const engine::Widget& w, float v) { w.SetAlpha(v); });
}

engine::Property<float> AnchoredX(engine::Watch owner, engine::Widget widget) {
    return Over<engine::Widget, float>(
        std::move(owner), widget, [](const engine::Widget& w) { return w.anchoredPosition().x(); },
        [](const engine::Widget& w, float v) {
            w.SetAnchoredPosition({v, w.anchoredPosition().y()});
        });
}

engine::Property<float> AnchoredY(engine::Watch owner, engine::Widget widget) {
    return Over<engine::Widget, float>(
        std::move(owner), widget, [](const engine::Widget& w) { return w.anchoredPosition().y(); },
        [](const engine::Widget& w, float v) {
            w.SetAnchoredPosition({w.anchoredPosition().x(), v});
        });
}

engine::Property<float> Rotation(engine::Watch owner, engine::Widget widget) {
    return Over<engine::Widget, float>(
        std::move(owner), widget, [](const engine::Widget& w) { return w.localRotation(); },
        [](const engine::Widget& w, float v) { w.SetLocalRotation(v); });
}

engine::Property<float> Scale(engine::Watch owner, engine::Widget widget) {
    return Over<engine::Widget, float>(
        std::move(owner), widget, [](const engine::Widget& w) { return w.localScale().x(); },
        [](const engine::Widget& w, float v) { w.SetLocalScale(v); });
}

engine::Property<float> SliderValue(engine::Watch owner, engine::Slider slider) {
    return Over<engine::Slider, float>(
        std::move(owner), slider, [](const engine::Slider& s) { return s.value(); },
        [](const engine::Slider& s, float v) { s.SetValue(v); });
}

engine::Property<QColor> PictureColor(engine::Watch owner, engine::Picture picture) {
    return Over<engine::Picture, QColor>(
        std::move(owner), picture, [](const engine::Picture& p) { return p.color(); },
        [](const engine::Picture& p, const QColor& v) { p.SetColor(v); });
}

}  // namespace shell
