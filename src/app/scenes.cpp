#include "app/scenes.h"

#include "engine/runtime/scene.h"

void RegisterScenes() {
    engine::SetSceneList({
        {"Demo", "DemoScene"},
        // The kit's own page, until the real screens exist.
        {"Kit", "KitPage"},
    });
}
