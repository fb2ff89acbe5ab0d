#pragma once
// The engine's side of behaviours: waking, activation, the per-frame calls and destruction at the end of
// the frame. Game code uses Behaviour and Node; this is what they call.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/runtime/behaviour.h"

namespace engine {

class BehaviourElement;
class FieldBase;

namespace detail {
struct BehaviourState {
    BehaviourElement* element = nullptr;
    QPointer<QObject> host;
    QString kind;
    std::vector<FieldBase*> fields;
    Lifetime life;
    std::unique_ptr<Lifetime> routines = std::make_unique<Lifetime>();
    bool enabled = true;     // the behaviour's own flag
    bool awake = false;      // Awake has run
    bool live = false;       // OnEnable has run without a matching OnDisable
    bool started = false;    // Start has run
    bool destroyed = false;  // OnDestroy has run or is running
};
}  // namespace detail

class Lifecycle {
public:
    // A Behaviour element finished loading: wakes it now, or at the end of the creation around it, or, in a
    // copy made ahead of its use, when the copy is taken.
    static void Completed(BehaviourElement* element);
    // Elements that complete inside a batch wait for WakeBatch.
    static void BeginBatch();
    static void EndBatch();
    // Makes and binds the behaviours waiting under root, then wakes them in tree order. Throws BindError,
    // after forgetting every behaviour of the batch, when a field does not bind.
    static void WakeBatch(QObject* root);
    // The elements waiting under a tree made ahead of its use, taken out of the wait until they are given
    // back, so that the wake of another tree leaves them asleep.
    static std::vector<QPointer<BehaviourElement>> HoldWaiting(QObject* root);
    static void ReleaseWaiting(const std::vector<QPointer<BehaviourElement>>& elements);
    // Makes a behaviour for an element made from code, and wakes it.
    static Behaviour* WakeOne(BehaviourElement* element);

    // Brings every behaviour in the subtree to the state its node's activity asks for.
    static void Refresh(QObject* root);
    static void RefreshOne(Behaviour* b);
    // Marks a subtree for destruction at the end of the frame.
    static void Destroy(QObject* node);
    static bool Destroying(QObject* node);
    // Runs OnDisable and OnDestroy for a behaviour whose element Qt deletes by itself.
    static void Forget(Behaviour* b);

    // Every live behaviour, in creation order.
    static std::vector<Behaviour*> All();
    // Destroys what was marked now (the end of the frame does this).
    static void FlushDestroyed();

    static void RunStarts();
    // The next pass of Starts waits a frame, so that a tree woken whole in this frame starts in the next;
    // what its Starts make starts in the frame after that, and `then` runs once those have started.
    static void HoldStartsOneFrame(std::function<void()> then);
    // Ends a hold at once, as the runtime goes.
    static void ReleaseHeldStarts();
    static void RunUpdates(bool late);

    static void Send(void (*call)(Behaviour&, bool), bool value);

private:
    static void Create(BehaviourElement* element);
    static void StartPass(size_t most);
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
};

// Behaviours attached to a node (QObject children that are Behaviour elements), in order.
std::vector<BehaviourElement*> ElementsOf(QObject* node);
// Calls fn for the node and every node below it, a node before its children, in sibling order.
void ForEachNode(QObject* root, const std::function<void(QObject*)>& fn);
// The parent node: the parent item, or for the top of a 3D scene the view that shows it.
QObject* ParentNode(QObject* node);
std::vector<QObject*> ChildNodes(QObject* node);

}  // namespace engine
