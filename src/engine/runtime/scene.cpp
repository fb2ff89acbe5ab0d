#include "engine/runtime/scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/memory.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene_roots.h"
#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "engine/scene3d/staged_reveal.h"
#include "engine/scene3d/view_release.h"
#include "engine/time/timeline.h"

namespace engine {

struct SceneAccess {
    static Scene Make(int id) { return Scene(id); }
    static int Id(const Scene& s) { return s.id; }
};

namespace {

struct LoadedScene {
    int id = 0;
    int buildIndex = -1;
    QString name;
    QPointer<QObject> root;
    std::unique_ptr<Lifetime> life = std::make_unique<Lifetime>();
};

struct Scenes {
    std::vector<SceneInfo> list;
    std::vector<LoadedScene> loaded;
    std::vector<QPointer<QObject>> kept;
    std::vector<std::shared_ptr<SceneLoad::State>> loads;
    int nextId = 1;
    int activeId = 0;
};

Scenes& scenes() {
    static Scenes s;
    return s;
}

LoadedScene* Find(int id) {
    // A scene whose tree waits to be deleted over the next frames went with the frame that unloaded it.
    for (auto& s : scenes().loaded)
        if (s.id == id && s.root && !AwaitsDeletion(s.root.data())) return &s;
    return nullptr;
}

int IndexOf(const QString& name) {
    auto& list = scenes().list;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

const SceneInfo& InfoOf(int buildIndex) {
    auto& list = scenes().list;
    if (buildIndex < 0 || buildIndex >= int(list.size()))
        throw BindError(QString("There is no scene with build index %1").arg(buildIndex).toStdString());
    return list[size_t(buildIndex)];
}

QQuickItem* Canvas() {
    Runtime* r = Runtime::instance();
    return r ? r->canvasRoot() : nullptr;
}

// A scene's root fills the canvas, whatever the window's shape.
void FillCanvas(QObject* root) {
    auto* item = qobject_cast<QQuickItem*>(root);
    QQuickItem* canvas = Canvas();
    if (!item || !canvas) return;
    item->setSize(canvas->size());
    QObject::connect(canvas, &QQuickItem::widthChanged, item,
                     [item, canvas] { item->setWidth(canvas->width()); });
    QObject::connect(canvas, &QQuickItem::heightChanged, item,
                     [item, canvas] { item->setHeight(canvas->height()); });
}

// Before a single load: the old scenes go at the end of the frame, but what was kept stays.
void UnloadAll() {
    for (auto& kept : scenes().kept)
        if (kept && Canvas()) Node(kept.data()).SetParent(Node(Canvas()), true);
    for (auto& s : scenes().loaded) UnloadScene(SceneAccess::Make(s.id));
}

Scene Register(int buildIndex, QObject* root) {
    auto& all = scenes();
    std::erase_if(all.loaded, [](const LoadedScene& s) { return !s.root; });
    LoadedScene s;
    s.id = all.nextId++;
    s.buildIndex = buildIndex;
    s.name = InfoOf(buildIndex).name;
    s.root = root;
    root->setObjectName(s.name);
    all.loaded.push_back(std::move(s));
    if (!Find(all.activeId)) all.activeId = all.loaded.back().id;
    return SceneAccess::Make(all.loaded.back().id);
}

void PumpLoads();

void RegisterFrameStep() {
    static bool done = false;
    if (done) return;
    done = true;
    OnEveryFrame(FramePhase::Services, [] { PumpLoads(); });
}

}  // namespace

void SetSceneList(std::vector<SceneInfo> list) {
    scenes().list = std::move(list);
}

const std::vector<SceneInfo>& SceneList() {
    return scenes().list;
}

bool Scene::valid() const {
    return Find(id) != nullptr;
}
QString Scene::name() const {
    auto* s = Find(id);
    return s ? s->name : QString();
}
int Scene::buildIndex() const {
    auto* s = Find(id);
    return s ? s->buildIndex : -1;
}
Node Scene::root() const {
    auto* s = Find(id);
    return Node(s ? s->root.data() : nullptr);
}
Watch Scene::watch() const {
    auto* s = Find(id);
    return s ? s->life->watch() : Watch();
}

Scene LoadScene(int buildIndex, LoadMode mode) {
    const SceneInfo& info = InfoOf(buildIndex);
    if (mode == LoadMode::Single) UnloadAll();
    Node root = Instantiate(info.templateName, Node(Canvas()));
    FillCanvas(root.get());
    Scene scene = Register(buildIndex, root.get());
    if (mode == LoadMode::Single) SetActiveScene(scene);
    return scene;
}

Scene LoadScene(const QString& name, LoadMode mode) {
    const int index = IndexOf(name);
    if (index < 0) throw BindError(QString("There is no scene named %1").arg(name).toStdString());
    return LoadScene(index, mode);
}

void UnloadScene(const Scene& scene) {
    auto* s = Find(SceneAccess::Id(scene));
    if (!s) return;
    s->life->End();
    Node(s->root.data()).Destroy();
    ReturnFreedMemorySoon();
    if (scenes().activeId == s->id) scenes().activeId = 0;
}

Scene ActiveScene() {
    if (Find(scenes().activeId)) return SceneAccess::Make(scenes().activeId);
    for (auto& s : scenes().loaded)
        if (s.root && !Node(s.root.data()).destroying()) return SceneAccess::Make(s.id);
    return {};
}

void SetActiveScene(const Scene& scene) {
    if (scene) scenes().activeId = SceneAccess::Id(scene);
}

std::vector<Scene> LoadedScenes() {
    std::vector<Scene> out;
    for (auto& s : scenes().loaded)
        if (s.root && !Node(s.root.data()).destroying()) out.push_back(SceneAccess::Make(s.id));
    return out;
}

Watch SceneOwner() {
    if (Scene s = ActiveScene()) return s.watch();
    return ApplicationOwner();
}

std::vector<QObject*> SceneRootObjects() {
    std::vector<QObject*> out;
    for (auto& s : scenes().loaded)
        if (s.root && !AwaitsDeletion(s.root.data())) out.push_back(s.root.data());
    for (auto& k : scenes().kept)
        if (k && std::find(out.begin(), out.end(), k.data()) == out.end()) out.push_back(k.data());
    return out;
}

void KeepNode(QObject* node) {
    if (!node) return;
    for (auto& k : scenes().kept)
        if (k == node) return;
    scenes().kept.emplace_back(node);
}

// ---- Asynchronous loads ----

struct SceneLoad::State : QQmlIncubator {
    State() : QQmlIncubator(QQmlIncubator::Asynchronous) {}
    // A load given up half made is dropped, rather than left in the engine's hands to be finished.
    ~State() override { clear(); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    int buildIndex = -1;
    LoadMode mode = LoadMode::Single;
    QQmlComponent* component = nullptr;
    bool creating = false, done = false, allow = true, prepared = false;
    float progress = 0;
    Scene scene;
    std::vector<std::function<void(Scene)>> onDone;

    void setInitialState(QObject* object) override {
        // Named before its tree is made, so that a template laid out for several scenes makes the one it
        // is loaded as at once.
        object->setObjectName(InfoOf(buildIndex).name);
        // Made hidden under the canvas, so bindings to the parent hold, and shown on activation.
        object->setProperty("engineInactive", true);
        object->setProperty("visible", false);
        if (QQuickItem* canvas = Canvas()) {
            if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(canvas);
            object->setParent(canvas);
        }
    }
};

namespace {

void Activate(SceneLoad::State& load) {
    QObject* root = load.object();
    if (load.mode == LoadMode::Single) UnloadAll();
    FillCanvas(root);
    load.scene = Register(load.buildIndex, root);
    if (load.mode == LoadMode::Single) SetActiveScene(load.scene);
    root->setProperty("engineInactive", QVariant());
    root->setProperty("visible", true);
    WakeOrDiscard(root);
    // Waking a scene is a frame's work: its behaviours start in the next, and what they make (taking the
    // copies made ahead) in the one after.
    Lifecycle::HoldStartsOneFrame(DropUntakenCopies);
    RevealViewsInStages(root);
    load.done = true;
    load.progress = 1;
    for (auto& fn : load.onDone) fn(load.scene);
}

void Advance(SceneLoad::State& load) {
    if (!load.creating) {
        if (load.component->isLoading()) {
            load.progress = 0.5f * float(load.component->progress());
            return;
        }
        ThrowIfBroken(load.component);
        load.creating = true;
        load.progress = 0.5f;
        Lifecycle::BeginBatch();
        load.component->create(load, QmlEngine().rootContext());
        Lifecycle::EndBatch();
    }
    if (load.isLoading()) {
        Lifecycle::BeginBatch();
        QmlEngine().incubationController()->incubateFor(8);
        Lifecycle::EndBatch();
        load.progress = 0.6f;
    }
    if (load.isError()) {
        QString why;
        for (const auto& e : load.errors()) why += e.toString() + "\n";
        throw BindError(why.trimmed().toStdString());
    }
    if (load.isReady()) {
        load.progress = 0.9f;
        // What the scene asks to be made ahead is made before it wakes.
        if (!std::exchange(load.prepared, true)) {
            PrepareMadeScene(InfoOf(load.buildIndex).templateName, load.object());
            if (BuildFirstShadersBeforeWaking(load.object())) return;
        }
        if (MakingAhead()) return;
        if (load.allow) Activate(load);
    }
}

// A load held at its activation that no handle can release any more (whoever held it has gone) would
// wait for good, and hold up every load after it.
bool NobodyCanRelease(const std::shared_ptr<SceneLoad::State>& load) {
    return !load->allow && load.use_count() == 1;
}

// Gives the load up with what it made: a tree half made goes with its incubation, a made one (and the
// copies being made ahead under it) is destroyed.
void GiveUp(SceneLoad::State& load) {
    if (!load.isReady()) return;
    QObject* made = load.object();
    ForgetMadeAheadIn(made);
    Node(made).Destroy();
}

// What templates make over frames by themselves (an asynchronous loader's content) goes on a little each
// frame while no scene loads; while a copy is made ahead of its use, as much as the making's budget.
constexpr int kOwnIncubationMs = 4;

void PumpLoads() {
    auto& loads = scenes().loads;
    std::erase_if(loads, [](const auto& load) {
        if (!NobodyCanRelease(load)) return false;
        GiveUp(*load);
        return true;
    });
    // One load at a time, in the order asked, as a phone would; a frame that wakes one makes nothing more.
    if (!loads.empty()) {
        auto load = loads.front();
        Advance(*load);
        if (load->done) loads.erase(loads.begin());
        return;
    }
    const int budget = CopyMakingBudget().value_or(kOwnIncubationMs);
    if (QQmlIncubationController* incubation = QmlEngine().incubationController();
        incubation && incubation->incubatingObjectCount() > 0 && budget > 0)
        incubation->incubateFor(budget);
}

// Incubation runs only when the frame loop asks it to: a scene's load, then what templates make over frames.
class FrameIncubation : public QQmlIncubationController {};

}  // namespace

void IncubateOverFrames() {
    RegisterFrameStep();
    if (!QmlEngine().incubationController()) QmlEngine().setIncubationController(new FrameIncubation);
}

void AbandonSceneLoads() {
    scenes().loads.clear();
}

SceneLoad LoadSceneAsync(const QString& name, LoadMode mode) {
    const int index = IndexOf(name);
    if (index < 0) throw BindError(QString("There is no scene named %1").arg(name).toStdString());
    IncubateOverFrames();
    auto state = std::make_shared<SceneLoad::State>();
    state->buildIndex = index;
    state->mode = mode;
    // Local files compile quickly and in step with the frames; creation is what is spread over them.
    state->component = TemplateComponent(InfoOf(index).templateName, false);
    scenes().loads.push_back(state);
    return SceneLoad(state);
}

float SceneLoad::progress() const {
    return state->progress;
}
bool SceneLoad::isDone() const {
    return state->done;
}
void SceneLoad::SetAllowActivation(bool allow) {
    state->allow = allow;
}
Scene SceneLoad::scene() const {
    return state->scene;
}
void SceneLoad::OnDone(std::function<void(Scene)> fn) {
    if (state->done)
        fn(state->scene);
    else
        state->onDone.push_back(std::move(fn));
}

}  // namespace engine
