#include "engine/runtime/made_ahead.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QtQuick3D/QQuick3DObject>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/runtime/behaviour_element.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/template_loading.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/world3d.h"

namespace engine {
namespace {

// A copy being made under its holder; once made, its behaviours wait with it until it is taken.
struct Making : QQmlIncubator {
    explicit Making(QObject* holder) : QQmlIncubator(QQmlIncubator::Asynchronous), holder(holder) {}
    void setInitialState(QObject* object) override {
        if (auto* node = qobject_cast<QQuick3DObject*>(object)) Reparent3D(node, holder, true);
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
    std::vector<std::pair<QUrl, std::unique_ptr<Making>>> making;
    std::map<QUrl, std::vector<Made>> made;  // by template, in the order they were made
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

// Copies that are made go to the made lists, their behaviours out of the waiting ones; a copy that failed
// is dropped, and the template is made afresh when asked for.
void CollectMade() {
    Ahead& a = ahead();
    std::erase_if(a.making, [&a](auto& entry) {
        Making& making = *entry.second;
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
        auto making = std::make_unique<Making>(holder);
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

void DropMadeAheadSoon() {
    QueueToNextFrame([] {
        for (auto& [url, copies] : ahead().made)
            for (Made& made : copies) delete made.copy.data();
        ahead().made.clear();
    });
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
