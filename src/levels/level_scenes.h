#pragma once
// The eight level scenes, one per arena in the order of `Battlefield`, follow the boot, splash and main
// scenes in the scene list. Each is the one level template; the scene's name is its arena's name, which is
// how the template knows which board, scenery and match to lay out.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/scene.h"

// The build index of the first level scene (Dandak); Devurod's is seven more.
constexpr int kFirstLevelScene = 3;
constexpr int kLevelSceneCount = 8;

// The template every level scene instantiates.
inline constexpr const char* kLevelTemplate = "LevelScene";

// The balancing runs' own scene: Ziruri's level laid out by the same template, listed after the others.
inline constexpr const char* kSimulationScene = "GamePlay_Ziruri_Sim";

// The level scenes' entries in build order.
std::vector<engine::SceneInfo> LevelScenes();

// The build index of an arena's level scene; -1 for `NA`.
int LevelSceneIndex(Battlefield arena);

// The arena whose level scene (or the simulation scene) has this name; `NA` for any other scene.
Battlefield ArenaOfScene(const QString& sceneName);
