#include "engine/runtime/lifecycle.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/frame.h"
#include "engine/runtime/behaviour_element.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/registry.h"
#include "engine/scene3d/loads_in_tree.h"
#include "engine/scene3d/view_release.h"

namespace engine {
namespace {

struct World {
    std::vector<Behaviour*> all;  // creation order; null where one was destroyed
    std::vector<Behaviour*> toStart;
    std::vector<QPointer<BehaviourElement>> waiting;  // completed inside a batch
    std::vector<QPointer<QObject>> toDestroy;
    std::unordered_set<QObject*> destroying;
    int batchDepth = 0;
    // A tree woken whole starts in the frame after its wake, and what its Starts make in the one after that.
    enum class Held { No, Woken, Starting, Made } startsHeld = Held::No;
    std::function<void()> afterHeldStarts;
};

World& world() {
    static World w;
    return w;
}

detail::BehaviourState& S(Behaviour* b) {
    return *detail::StateOf(b);
}

bool Wanted(Behaviour* b) {
    auto& s = S(b);
    return !s.destroyed && s.enabled && s.host && Node(s.host).activeInHierarchy() &&
           !Lifecycle::Destroying(s.host.data());
}

void Remove(Behaviour* b) {
    for (auto& slot : world().all)
        if (slot == b) slot = nullptr;
    std::erase(world().toStart, b);
}

void RegisterFrameSteps() {
    static bool done = false;
    if (done) return;
    done = true;
    OnEveryFrame(FramePhase::Start, [] { Lifecycle::RunStarts(); });
    OnEveryFrame(FramePhase::Update, [] { Lifecycle::RunUpdates(false); });
    OnEveryFrame(FramePhase::LateUpdate, [] { Lifecycle::RunUpdates(true); });
    OnEveryFrame(FramePhase::EndOfFrame, [] { Lifecycle::FlushDestroyed(); });
}

}  // namespace

namespace detail {
BehaviourState* StateOf(Behaviour* b) {
    return b->state.get();
}
}  // namespace detail

void Lifecycle::Completed(BehaviourElement* element) {
    if (world().batchDepth > 0 || InMadeAheadHolder(element->host())) {
        world().waiting.emplace_back(element);
        return;
    }
    // Made by QML on its own (a Repeater, a Loader): a bad field is reported, never thrown through Qt.
    try {
        WakeOne(element);
    } catch (const BindError& e) {
        qCritical("%s", e.what());
    }
}

void Lifecycle::BeginBatch() {
    ++world().batchDepth;
}

void Lifecycle::EndBatch() {
    --world().batchDepth;
}

void Lifecycle::Create(BehaviourElement* element) {
    RegisterFrameSteps();
    const QString kind = element->kind();
    BindSite site(element, kind);
    auto behaviour = MakeBehaviour(kind);
    if (!behaviour) site.Fail("kind", QString("names no behaviour class \"%1\"").arg(kind));
    auto& s = S(behaviour.get());
    s.element = element;
    s.host = element->host();
    s.kind = kind;
    Behaviour* b = behaviour.get();
    element->Adopt(std::move(behaviour));
    for (FieldBase* field : s.fields) field->Bind(site);
    world().all.push_back(b);
}

Behaviour* Lifecycle::WakeOne(BehaviourElement* element) {
    try {
        Create(element);
    } catch (...) {
        if (Behaviour* b = element->behaviour()) {
            Remove(b);
            S(b).destroyed = true;
        }
        throw;
    }
    RefreshOne(element->behaviour());
    return element->behaviour();
}

std::vector<QPointer<BehaviourElement>> Lifecycle::HoldWaiting(QObject* root) {
    std::unordered_set<BehaviourElement*> under;
    ForEachNode(root, [&under](QObject* node) {
        for (BehaviourElement* e : ElementsOf(node)) under.insert(e);
    });
    std::vector<QPointer<BehaviourElement>> held;
    std::erase_if(world().waiting, [&](const QPointer<BehaviourElement>& e) {
        if (!e || !under.count(e.data())) return false;
        held.push_back(e);
        return true;
    });
    return held;
}

void Lifecycle::ReleaseWaiting(const std::vector<QPointer<BehaviourElement>>& elements) {
    for (const auto& e : elements)
        if (e) world().waiting.push_back(e);
}

void Lifecycle::WakeBatch(QObject* root) {
    std::unordered_set<BehaviourElement*> waiting;
    for (auto& e : world().waiting)
        if (e) waiting.insert(e.data());
    std::vector<BehaviourElement*> batch;
    ForEachNode(root, [&](QObject* node) {
        for (BehaviourElement* e : ElementsOf(node))
            if (waiting.count(e)) batch.push_back(e);
    });
    std::erase_if(world().waiting, [&](const QPointer<BehaviourElement>& e) {
        return !e || std::find(batch.begin(), batch.end(), e.data()) != batch.end();
    });
    try {
        for (BehaviourElement* e : batch) Create(e);
    } catch (...) {
        for (BehaviourElement* e : batch)
            if (Behaviour* b = e->behaviour()) {
                Remove(b);
                S(b).destroyed = true;
            }
        throw;
    }
    std::vector<QPointer<BehaviourElement>> guarded(batch.begin(), batch.end());
    for (auto& e : guarded)
        if (e && e->behaviour()) RefreshOne(e->behaviour());
}

void Lifecycle::Enable(Behaviour* b) {
    auto& s = S(b);
    if (!s.awake) {
        s.awake = true;
        b->Attached();
        b->Awake();
        // Awake may have deactivated or destroyed what it woke on.
        if (!Wanted(b)) return;
    }
    s.live = true;
    b->OnEnable();
    if (!s.started && s.live) world().toStart.push_back(b);
}

void Lifecycle::Disable(Behaviour* b) {
    auto& s = S(b);
    s.live = false;
    s.routines->End();
    s.routines = std::make_unique<Lifetime>();
    b->OnDisable();
}

void Lifecycle::RefreshOne(Behaviour* b) {
    if (!b) return;
    const bool want = Wanted(b);
    if (want && !S(b).live)
        Enable(b);
    else if (!want && S(b).live)
        Disable(b);
}

void Lifecycle::Refresh(QObject* root) {
    std::vector<QPointer<BehaviourElement>> elements;
    ForEachNode(root, [&](QObject* node) {
        for (BehaviourElement* e : ElementsOf(node)) elements.emplace_back(e);
    });
    // Each is checked when its turn comes, since an earlier callback may have changed its node.
    for (auto& e : elements)
        if (e && e->behaviour() && !S(e->behaviour()).destroyed) RefreshOne(e->behaviour());
}

void Lifecycle::Destroy(QObject* node) {
    if (!node || world().destroying.count(node)) return;
    // A template without behaviours may be the first thing destroyed.
    RegisterFrameSteps();
    world().destroying.insert(node);
    // Deleted another way first (with a parent that Qt deletes), it must not leave its address marked.
    QObject::connect(node, &QObject::destroyed, [node] { world().destroying.erase(node); });
    world().toDestroy.emplace_back(node);
}

bool Lifecycle::Destroying(QObject* node) {
    if (world().destroying.empty()) return false;
    for (QObject* n = node; n; n = ParentNode(n))
        if (world().destroying.count(n)) return true;
    return false;
}

void Lifecycle::Forget(Behaviour* b) {
    auto& s = S(b);
    if (s.destroyed) return;
    if (s.live) Disable(b);
    s.destroyed = true;
    Remove(b);
    if (s.awake) b->OnDestroy();
    s.life.End();
}

void Lifecycle::FlushDestroyed() {
    auto& w = world();
    // OnDestroy may destroy more; those go in this same flush.
    while (!w.toDestroy.empty()) {
        QPointer<QObject> root = w.toDestroy.front();
        w.toDestroy.erase(w.toDestroy.begin());
        if (!root) continue;
        std::vector<QPointer<QObject>> subtree;
        std::vector<Behaviour*> behaviours;
        ForEachNode(root, [&](QObject* node) {
            subtree.emplace_back(node);
            for (BehaviourElement* e : ElementsOf(node))
                if (e->behaviour() && !S(e->behaviour()).destroyed) behaviours.push_back(e->behaviour());
        });
        for (Behaviour* b : behaviours)
            if (S(b).live) Disable(b);
        for (Behaviour* b : behaviours) Forget(b);
        StopLoadsInTree(subtree);
        // A tree with a view that draws stays marked until it is deleted over the next frames.
        if (DeleteViewTreeOverFrames(subtree)) continue;
        w.destroying.erase(root.data());
        for (auto& node : subtree) w.destroying.erase(node.data());
        // Deleting the root takes its QObject children; nodes only parented visually go after it.
        for (auto& node : subtree) delete node.data();
    }
    std::erase(w.all, nullptr);
}

std::vector<Behaviour*> Lifecycle::All() {
    std::vector<Behaviour*> live;
    for (Behaviour* b : world().all)
        if (b) live.push_back(b);
    return live;
}

void Lifecycle::HoldStartsOneFrame(std::function<void()> then) {
    auto& w = world();
    w.startsHeld = World::Held::Woken;
    // A tree woken while another's Starts are held waits with it.
    w.afterHeldStarts = [before = std::move(w.afterHeldStarts), then = std::move(then)] {
        if (before) before();
        if (then) then();
    };
}

void Lifecycle::ReleaseHeldStarts() {
    world().startsHeld = World::Held::No;
    if (auto then = std::exchange(world().afterHeldStarts, nullptr)) then();
}

void Lifecycle::RunStarts() {
    auto& w = world();
    const World::Held held = std::exchange(w.startsHeld, World::Held::No);
    if (held == World::Held::Woken) {
        w.startsHeld = World::Held::Starting;
        return;
    }
    if (held == World::Held::Starting) w.startsHeld = World::Held::Made;
    StartPass(held == World::Held::Starting ? w.toStart.size() : std::numeric_limits<size_t>::max());
    if (held == World::Held::Made) ReleaseHeldStarts();
}

void Lifecycle::StartPass(size_t most) {
    auto& w = world();
    // Behaviours made by a Start start in this same pass, unless it starts at most a number of them.
    for (size_t i = 0; i < most && !w.toStart.empty(); ++i) {
        Behaviour* b = w.toStart.front();
        w.toStart.erase(w.toStart.begin());
        auto& s = S(b);
        if (s.started || !s.live) continue;
        s.started = true;
        b->Start();
    }
}

void Lifecycle::RunUpdates(bool late) {
    auto& w = world();
    // Index, so that behaviours made during the pass wait for the next frame.
    const size_t count = w.all.size();
    for (size_t i = 0; i < count && i < w.all.size(); ++i) {
        Behaviour* b = w.all[i];
        if (!b) continue;
        auto& s = S(b);
        if (!s.live || !s.started || Lifecycle::Destroying(s.host.data())) continue;
        if (late)
            b->LateUpdate();
        else
            b->Update();
    }
}

void Lifecycle::Send(void (*call)(Behaviour&, bool), bool value) {
    for (Behaviour* b : All())
        if (S(b).live) call(*b, value);
}

}  // namespace engine
