/*
 * Builds the scene list in index order and hands it to the engine before the level views are set
 * up; Boot stays first because the program starts with LoadScene(0).
 */
#include "app/scenes.h"

#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "levels/level_views_ahead.h"

void RegisterScenes() {
    std::vector<engine::SceneInfo> scenes{
        {"Boot", "BootScene"},
        {"Splash", "SplashScene"},
        {"Main", "MainScene"},
    };
    // Three scenes stand before them, so the first level gets index 3.
    for (engine::SceneInfo& level : LevelScenes()) scenes.push_back(level);
    scenes.push_back({"Demo", "DemoScene"});
    // The kit's own page, until the real screens exist.
    scenes.push_back({"Kit", "KitPage"});
    scenes.push_back({"GamePlay_TestScene_FTUE(Short)", "TutorialLevel"});
    scenes.push_back({kSimulationScene, kLevelTemplate});
    engine::SetSceneList(std::move(scenes));
    MakeLevelViewsAheadOnLoad();
}
