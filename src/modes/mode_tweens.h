#pragma once
// Tweenable values of the story and jigsaw screens that the handles do not offer: a shader value of an effect
// and a plain number property of an item (the page leaf's turn). Each write checks that the item still lives.
#include "engine/runtime/controls.h"
#include "engine/time/tween_value.h"

inline engine::Property<float> ShaderFloat(engine::Watch owner, const engine::ShaderValues& shader,
                                           const char* name) {
    return {std::move(owner), shader.object(), [shader, name] { return shader ? shader.GetFloat(name) : 0; },
            [shader, name](const float& v) {
                if (shader) shader.Set(name, v);
            }};
}

inline engine::Property<float> ItemFloat(engine::Watch owner, const engine::Widget& item, const char* name) {
    return {std::move(owner), item.object(),
            [item, name] { return item ? item.object()->property(name).toFloat() : 0; },
            [item, name](const float& v) {
                if (item) item.object()->setProperty(name, v);
            }};
}
