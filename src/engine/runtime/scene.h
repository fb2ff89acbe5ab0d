#pragma once
// Scenes are templates listed by build index (the game's list lives in src/app). One is loaded singly,
// replacing what was loaded, or additively beside it; loads may run asynchronously with progress and
// held activation. Each scene's Lifetime ends when it unloads: the default owner of delayed calls. A scene's
// root bears the scene's name as its object name; one loaded asynchronously bears it while it is made.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/runtime/node.h"

namespace engine {

enum class LoadMode { Single, Additive };

struct SceneInfo {
    QString name;          // the name game code loads it by
    QString templateName;  // its QML file's name
};

// Sets the list of scenes; a scene's build index is its place in the list.
void SetSceneList(std::vector<SceneInfo> scenes);
const std::vector<SceneInfo>& SceneList();

class Scene {
public:
    Scene() = default;
    bool valid() const;
    explicit operator bool() const { return valid(); }
    QString name() const;
    int buildIndex() const;
    Node root() const;
    Watch watch() const;
    bool operator==(const Scene& other) const { return id == other.id; }

private:
    friend struct SceneAccess;
    explicit Scene(int id) : id(id) {}
    int id = 0;
};

// Loads at once; behaviours wake before it returns. Throws BindError for an unknown scene.
Scene LoadScene(const QString& name, LoadMode mode = LoadMode::Single);
Scene LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);

// An asynchronous load, compiled and created a little each frame.
class SceneLoad {
public:
    // 0 to 0.9 while loading; it stays at 0.9 while activation is held, and reaches 1 once active.
    float progress() const;
    bool isDone() const;
    // While false, the loaded scene waits, created but not shown and not awake.
    void SetAllowActivation(bool allow);
    Scene scene() const;
    // Called once the scene is active.
    void OnDone(std::function<void(Scene)> fn);

    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

private:
    std::shared_ptr<State> state;
};

SceneLoad LoadSceneAsync(const QString& name, LoadMode mode = LoadMode::Single);
// Destroys a scene at the end of the frame.
void UnloadScene(const Scene& scene);
// Gives up the loads still under way, with what they made so far: the program is ending.
void AbandonSceneLoads();

// The scene loaded last singly, the one that owns new nodes and delayed calls.
Scene ActiveScene();
void SetActiveScene(const Scene& scene);
std::vector<Scene> LoadedScenes();
// The owner of delayed calls that name none (the runtime hands it to the timeline): the active scene,
// else the application.
Watch SceneOwner();

}  // namespace engine
