/*
 * Maps arenas to scene names and build indices and back, relying on `Battlefield` numbering its
 * arenas from 0 without gaps.
 */
#include "levels/level_scenes.h"

std::vector<engine::SceneInfo> LevelScenes() {
    std::vector<engine::SceneInfo> scenes;
    scenes.reserve(kLevelSceneCount);
    for (int i = 0; i < kLevelSceneCount; ++i)
        scenes.push_back(
            {QString::fromUtf8(Name(Battlefield(i)).data(), qsizetype(Name(Battlefield(i)).size())),
             kLevelTemplate});
    return scenes;
}

int LevelSceneIndex(Battlefield arena) {
    const int i = int(arena);
    // Arena 0 gives 3 and arena 7 gives 10; a negative value or 8 and above gives -1.
    return i >= 0 && i < kLevelSceneCount ? kFirstLevelScene + i : -1;
}

Battlefield ArenaOfScene(const QString& sceneName) {
    if (sceneName == kSimulationScene) return Battlefield::Ziruri;
    const Battlefield arena = FromName(kBattlefieldNames, sceneName.toStdString(), Battlefield::NA);
    return LevelSceneIndex(arena) < 0 ? Battlefield::NA : arena;
}
