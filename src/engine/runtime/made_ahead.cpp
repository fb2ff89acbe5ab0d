#include "engine/runtime/made_ahead.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQuick3D/QQuick3DObject>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/runtime/behaviour_element.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/world3d.h"

namespace engine {
namespace {

// Marks the holder of one MadeCopy.
constexpr const char* kCopyHolder = "engineMadeCopyHolder";

// A copy being made under its holder; once made, its behaviours wait with it until it is taken.
struct Incubation : QQmlIncubator {
    explicit Incubation(QObject* holder) : QQmlIncubator(QQmlIncubator::Asynchronous), holder(holder) {}
    // A copy given up half made is dropped, rather than left in the engine's hands to be finished.
    ~Incubation() override { clear(); }
    Incubation(const Incubation&) = delete;
    Incubation& operator=(const Incubation&) = delete;
    void setInitialState(QObject* object) override {
        if (auto* node = qobject_cast<QQuick3DObject*>(object)) Reparent3D(node, holder, true);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            if (auto* holderItem = qobject_cast<QQuickItem*>(holder.data())) item->setParentItem(holderItem);
        object->setParent(holder);
    }
    QPointer<QObject> holder;
};

struct Made {
    QPointer<QObject> copy;
    std::vector<QPointer<BehaviourElement>> waiting;
};

struct Ahead {
    std::map<QString, std::function<void(QObject*)>> preparations;  // by scene template
    std::vector<std::pair<QUrl, std::unique_ptr<Incubation>>> making;
    std::map<QUrl, std::vector<Made>> made;  // by template, in the order they were made
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

int copyBudgetMs = 10;
constexpr int kHurriedTimes = 3;
int copiesMaking = 0, copiesHurried = 0;

// A hidden item the size of the parent, so that the copy's bindings to its parent hold while it is made.
QQuickItem* MakeHolder(QObject* parent) {
    auto* holder = new QQuickItem;
    holder->setObjectName("madeAhead");
    holder->setProperty(kCopyHolder, true);
    holder->setProperty("engineInactive", true);
    holder->setVisible(false);
    if (auto* parentItem = qobject_cast<QQuickItem*>(parent)) {
        holder->setParentItem(parentItem);
        holder->setSize(parentItem->size());
    }
    holder->setParent(parent);
    return holder;
}

// Copies that are made go to the made lists, their behaviours out of the waiting ones; a copy that failed
// is dropped, and the template is made afresh when asked for.
void CollectMade() {
    Ahead& a = ahead();
    std::erase_if(a.making, [&a](auto& entry) {
        Incubation& making = *entry.second;
        if (making.isLoading() || making.isNull()) return making.isNull();
        if (making.isReady() && making.holder) {
            QObject* copy = making.object();
            a.made[entry.first].push_back({copy, Lifecycle::HoldWaiting(copy)});
        } else if (making.isReady()) {
            delete making.object();
        }
        return true;
    });
}

void DropMadeAhead() {
    for (auto& [url, copies] : ahead().made)
        for (Made& made : copies) delete made.copy.data();
    ahead().made.clear();
}

// Whether a copy asked for under the holder is still being made.
bool MakingUnder(const QObject* holder) {
    CollectMade();
    return std::ranges::any_of(ahead().making,
                               [holder](const auto& entry) { return entry.second->holder == holder; });
}

// Stops making the copies asked for under the holder, before it goes with what they made so far.
void ForgetMakingUnder(const QObject* holder) {
    std::erase_if(ahead().making, [holder](const auto& entry) { return entry.second->holder == holder; });
}

// The copies a template's root names in its `makesAhead` map, template name to count: what its behaviours
// will instantiate when they wake, made under the same holder meanwhile.
void MakeWhatItNames(QObject* root, QObject* holder) {
    const QVariantMap names = root->property("makesAhead").toMap();
    for (auto it = names.begin(); it != names.end(); ++it) MakeAhead(it.key(), it.value().toInt(), holder);
}

// Deletes the holder at the start of the frame after the next one: the next frame runs the Start of what
// was woken in this one.
void DropAfterNextFrame(const QPointer<QObject>& holder) {
    if (!holder) return;
    QueueToNextFrame([holder] { QueueToNextFrame([holder] { delete holder.data(); }); });
}

}  // namespace

void OnSceneMade(const QString& sceneTemplate, std::function<void(QObject* root)> prepare) {
    ahead().preparations[sceneTemplate] = std::move(prepare);
}

void PrepareMadeScene(const QString& sceneTemplate, QObject* root) {
    const auto found = ahead().preparations.find(sceneTemplate);
    if (found != ahead().preparations.end()) found->second(root);
}

void MakeAhead(const QString& templateName, int count, QObject* holder) {
    QQmlComponent* component = TemplateComponent(templateName, false);
    ThrowIfBroken(component);
    for (int i = 0; i < count; ++i) {
        auto making = std::make_unique<Incubation>(holder);
        Lifecycle::BeginBatch();
        component->create(*making, QmlEngine().rootContext());
        Lifecycle::EndBatch();
        ahead().making.emplace_back(component->url(), std::move(making));
    }
    CollectMade();
}

bool MakingAhead() {
    if (ahead().making.empty()) return false;
    Lifecycle::BeginBatch();
    QmlEngine().incubationController()->incubateFor(8);
    Lifecycle::EndBatch();
    CollectMade();
    return !ahead().making.empty();
}

void DropUntakenCopies() {
    DropMadeAhead();
}

void ForgetMadeAheadIn(QObject* root) {
    const auto within = [root](QObject* holder) {
        for (QObject* at = holder; at; at = ParentNode(at))
            if (at == root) return true;
        return false;
    };
    std::erase_if(ahead().making, [&](const auto& entry) { return within(entry.second->holder.data()); });
}

void AbandonMadeAhead() {
    ahead().making.clear();
    DropMadeAhead();
}

bool InMadeAheadHolder(QObject* node) {
    for (QObject* at = node; at; at = ParentNode(at))
        if (at->property(kCopyHolder).isValid()) return true;
    return false;
}

void SetCopyMakingBudget(int ms) {
    copyBudgetMs = ms;
}

std::optional<int> CopyMakingBudget() {
    if (copiesMaking == 0 && ahead().making.empty()) return std::nullopt;
    return copiesHurried > 0 ? kHurriedTimes * copyBudgetMs : copyBudgetMs;
}

struct MadeCopy::Making : Incubation {
    using Incubation::Incubation;
    QQmlComponent* component = nullptr;
    QPointer<QObject> parent;
    bool counted = false, prepared = false, hurried = false;
    void statusChanged(Status status) override {
        if (status != Loading && std::exchange(counted, false)) --copiesMaking;
    }
    ~Making() override {
        if (hurried) --copiesHurried;
    }
};

MadeCopy::MadeCopy(const QString& templateName, const Node& parent) {
    QQmlComponent* component = TemplateComponent(templateName, false);
    ThrowIfBroken(component);
    IncubateOverFrames();
    QObject* under = parent ? parent.get() : nullptr;
    making = std::make_unique<Making>(MakeHolder(under));
    making->component = component;
    making->parent = under;
    making->counted = true;
    ++copiesMaking;
    component->create(*making, QmlEngine().rootContext());
}

MadeCopy::~MadeCopy() {
    if (!making) return;
    if (making->counted) --copiesMaking;
    making->counted = false;
    QPointer<QObject> holder = making->holder;
    // A copy half made goes with the incubation; one made and never taken goes with its holder.
    making->clear();
    ForgetMakingUnder(holder);
    if (holder) holder->deleteLater();
}

bool MadeCopy::ready() {
    if (!making) return false;
    if (making->isError()) return true;
    if (!making->isReady()) return false;
    if (!std::exchange(making->prepared, true)) MakeWhatItNames(making->object(), making->holder);
    return !MakingUnder(making->holder);
}

void MadeCopy::Hurry() {
    if (making && !std::exchange(making->hurried, true)) ++copiesHurried;
}

Node MadeCopy::Take() {
    if (!making) throw BindError("This copy was taken already");
    if (making->isLoading()) making->forceCompletion();
    if (making->isError()) {
        QString why;
        for (const auto& e : making->errors()) why += e.toString() + "\n";
        throw BindError(why.trimmed().toStdString());
    }
    QObject* copy = making->object();
    std::unique_ptr<Making> done = std::move(making);
    // The copies it named that are made wait in the holder for its behaviours' Instantiate, as they wake and
    // in their Start the next frame; the rest go once that Start has run.
    ForgetMakingUnder(done->holder);
    DropAfterNextFrame(done->holder);
    return WakeMade(copy, done->component, Node(done->parent.data()));
}

bool MadeOverFrames(std::unique_ptr<MadeCopy>& made, const TemplateRef& ref, const Node& parent) {
    if (made) return made->ready();
    if (ref.name().isEmpty()) return true;
    made = std::make_unique<MadeCopy>(ref.name(), parent);
    return false;
}

Node TakeOrInstantiate(std::unique_ptr<MadeCopy>& made, const TemplateRef& ref, const Node& parent) {
    if (!made) return ref.Instantiate(parent);
    return std::exchange(made, nullptr)->Take();
}

QObject* TakeMadeAhead(const QQmlComponent* component) {
    auto found = ahead().made.find(component->url());
    if (found == ahead().made.end()) return nullptr;
    std::vector<Made>& copies = found->second;
    while (!copies.empty()) {
        Made made = std::move(copies.front());
        copies.erase(copies.begin());
        if (!made.copy) continue;
        Lifecycle::ReleaseWaiting(made.waiting);
        return made.copy.data();
    }
    return nullptr;
}

}  // namespace engine
