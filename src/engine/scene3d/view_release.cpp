#include "engine/scene3d/view_release.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>
#include <unordered_set>

#include "engine/core/frame.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/templates.h"

namespace engine {
namespace {

// Marks the window's own bare view.
constexpr const char* kBareView = "engineBareView";
constexpr const char* kDrawings = "engineDrawings";
constexpr const char* kDrawingsCounted = "engineDrawingsCounted";
int rendererStarts = 0;
bool firstShadersBuilt = false;

bool IsView(const QQuickItem* item) {
    return item->inherits("QQuick3DViewport");
}

// Whether the window shows a view of the game's (any but its own bare one).
bool HasGameView(const QQuickItem* item) {
    for (const QQuickItem* child : item->childItems())
        if ((IsView(child) && !child->property(kBareView).toBool()) || HasGameView(child)) return true;
    return false;
}

QQuickItem* BareView(const QQuickWindow* window) {
    for (QQuickItem* child : window->contentItem()->childItems())
        if (child->property(kBareView).toBool()) return child;
    return nullptr;
}

std::unordered_set<const QObject*>& dyingRoots() {
    static std::unordered_set<const QObject*> roots;
    return roots;
}

// How many times the window has drawn since it was first asked.
int Drawings(QQuickWindow* window) {
    if (!window->property(kDrawingsCounted).toBool()) {
        window->setProperty(kDrawingsCounted, true);
        QObject::connect(
            window, &QQuickWindow::afterRendering, window,
            [window] { window->setProperty(kDrawings, window->property(kDrawings).toInt() + 1); },
            Qt::DirectConnection);
    }
    return window->property(kDrawings).toInt();
}

// Hides the model and gives the bare view back its pixel in the first frame after the window has drawn.
void OutOfTheDrawingOnceDrawn(const QPointer<QQuickItem>& bare, const QPointer<QObject>& model, int drawn) {
    QueueToNextFrame([bare, model, drawn] {
        if (!bare || !model || !bare->window()) return;
        if (Drawings(bare->window()) == drawn) return OutOfTheDrawingOnceDrawn(bare, model, drawn);
        model->setProperty("visible", false);
        bare->setSize({1, 1});
    });
}

// Hides the scenes of the tree's views on a shown window, so that the window's next drawing uses none of
// their meshes; returns that window, or null when the tree holds no such view.
QQuickWindow* HideViewScenes(const std::vector<QPointer<QObject>>& subtree) {
    QQuickWindow* window = nullptr;
    for (const QPointer<QObject>& node : subtree) {
        auto* view = qobject_cast<QQuickItem*>(node.data());
        if (!view || !IsView(view) || !view->window() || !view->window()->isExposed()) continue;
        auto* scene = qobject_cast<QQuick3DObject*>(view->property("scene").value<QObject*>());
        if (!scene) continue;
        for (QQuick3DObject* child : scene->childItems()) child->setProperty("visible", false);
        window = view->window();
    }
    return window;
}

// A renderer that ended with the tree's views forgets them with all else; one that goes on draws once
// without them before it meets new meshes.
void AfterDeletion(QQuickWindow* window, int drawnAtDeletion) {
    if (window && !RestartViewRendererWhenIdle(window) && Drawings(window) == drawnAtDeletion)
        window->grabWindow();
}

}  // namespace

bool DeleteViewTreeOverFrames(std::vector<QPointer<QObject>> subtree) {
    QQuickWindow* window = HideViewScenes(subtree);
    if (!window) return false;
    QObject* root = subtree.front().data();
    // Deleted another way first (with a parent that Qt deletes), it must not leave its address marked.
    dyingRoots().insert(root);
    QObject::connect(root, &QObject::destroyed, [root] { dyingRoots().erase(root); });
    QueueToNextFrame([subtree = std::move(subtree), drawn = QPointer(window), seen = Drawings(window)] {
        // One drawing in which the views use none of their meshes, and the renderer releases them all.
        if (drawn && Drawings(drawn) == seen) drawn->grabWindow();
        // Deleting the root takes its QObject children; nodes only parented visually go after it.
        for (const QPointer<QObject>& node : subtree) delete node.data();
        if (drawn) QueueToNextFrame([drawn, deleted = Drawings(drawn)] { AfterDeletion(drawn, deleted); });
    });
    window->update();
    return true;
}

bool AwaitsDeletion(const QObject* root) {
    return dyingRoots().contains(root);
}

// The window's next drawing builds the shaders of a model of the bare view's own, placed out of its sight,
// at a size that the renderer draws (it leaves a view of one pixel out); the drawing after it has the
// model hidden and the view back to its pixel. The model stays in the view, which goes with the renderer.
bool BuildFirstShadersBeforeWaking(QObject* root) {
    if (firstShadersBuilt) return false;
    QQuickWindow* window = nullptr;
    ForEachNode(root, [&window](QObject* node) {
        auto* view = qobject_cast<QQuickItem*>(node);
        if (view && IsView(view) && view->window() && view->window()->isExposed()) window = view->window();
    });
    QQuickItem* bare = window ? BareView(window) : nullptr;
    auto* scene = bare ? qobject_cast<QQuick3DObject*>(bare->property("scene").value<QObject*>()) : nullptr;
    if (!scene) return false;
    QQmlComponent component(&QmlEngine());
    component.setData(
        "import QtQuick3D\nModel { source: \"#Rectangle\"; x: 100000; z: -100\n"
        "materials: DefaultMaterial { lighting: DefaultMaterial.NoLighting } }",
        QUrl());
    auto* model = qobject_cast<QQuick3DObject*>(component.create());
    if (!model) return false;
    firstShadersBuilt = true;
    model->setParent(bare);
    model->setParentItem(scene);
    bare->setSize({8, 8});
    OutOfTheDrawingOnceDrawn(bare, model, Drawings(window));
    window->update();
    return true;
}

void StartViewRenderer(QQuickWindow* window) {
    QQmlComponent component(&QmlEngine());
    component.setData("import QtQuick3D\nView3D { width: 1; height: 1; PerspectiveCamera {} }", QUrl());
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) return;
    view->setProperty(kBareView, true);
    // It stays while the window shows views, first among its items, under whatever the window shows.
    view->setParent(window->contentItem());
    view->setParentItem(window->contentItem());
    if (QQuickItem* first = window->contentItem()->childItems().value(0); first && first != view)
        view->stackBefore(first);
    window->grabWindow();
    ++rendererStarts;
}

bool RestartViewRendererWhenIdle(QQuickWindow* window) {
    if (HasGameView(window->contentItem())) return false;
    QQuickItem* bare = BareView(window);
    if (!bare) return false;
    delete bare;
    // The drawing that lets go of the last view's renderer, and with it of the window's 3D renderer.
    window->grabWindow();
    StartViewRenderer(window);
    // The 2D renderer keeps the buffers of every batch it ever drew for reuse, and the shaders and
    // pipelines of the screens that went with the views: the menus that follow make their own again.
    window->releaseResources();
    return true;
}

int ViewRendererStarts() {
    return rendererStarts;
}

bool FirstShadersBuilt() {
    return firstShadersBuilt;
}

}  // namespace engine
