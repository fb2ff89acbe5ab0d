#include "app/scenes.h"

#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"

void RegisterScenes() {
    std::vector<engine::SceneInfo> scenes{
        {"Boot", "BootScene"},
        {"Splash", "SplashScene"},
        {"Main", "MainScene"},
    };
    for (engine::SceneInfo& level : LevelScenes()) scenes.push_back(level);
    scenes.push_back({"Demo", "DemoScene"});
    // The kit's own page, until the real screens exist.
    scenes.push_back({"Kit", "KitPage"});
    engine::SetSceneList(std::move(scenes));
}
