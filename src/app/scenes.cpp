#include "app/scenes.h"

#include "engine/runtime/scene.h"

void RegisterScenes() {
    engine::SetSceneList({
        {"Demo", "DemoScene"},
    });
}
