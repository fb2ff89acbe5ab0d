#include "app/scenes.h"

#include "engine/runtime/scene.h"

void RegisterScenes() {
    engine::SetSceneList({
        {"Boot", "BootScene"},
        {"Splash", "SplashScene"},
        {"Main", "MainScene"},
        {"Demo", "DemoScene"},
        // The kit's own page, until the real screens exist.
        {"Kit", "KitPage"},
        {"Thar", "TharLevel"},
        {"GamePlay_TestScene_FTUE(Short)", "TutorialLevel"},
    });
}
