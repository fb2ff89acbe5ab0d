// Walking the tree of nodes: 2D items, the 3D nodes of a view's scene, and the Behaviour elements on them.
#include <QQuickItem>
#include <QtQuick3D/QQuick3DObject>

#include "engine/runtime/behaviour_element.h"
#include "engine/runtime/lifecycle.h"

namespace engine {
namespace {

bool IsView3D(QObject* o) {
    return o->inherits("QQuick3DViewport");
}

QQuick3DObject* SceneOfView(QObject* view) {
    return qobject_cast<QQuick3DObject*>(view->property("scene").value<QObject*>());
}

}  // namespace

// Looks at direct QObject children only; elements on nodes further down are not found.
std::vector<BehaviourElement*> ElementsOf(QObject* node) {
    std::vector<BehaviourElement*> found;
    if (!node) return found;
    for (QObject* child : node->children())
        if (auto* e = qobject_cast<BehaviourElement*>(child)) found.push_back(e);
    return found;
}

// Returns a copy, so the tree may change while a caller goes through it. A view lists its own 2D
// items first, then the top nodes of its scene.
std::vector<QObject*> ChildNodes(QObject* node) {
    std::vector<QObject*> out;
    if (auto* item = qobject_cast<QQuickItem*>(node)) {
        for (QQuickItem* c : item->childItems()) out.push_back(c);
        if (IsView3D(node))
            if (QQuick3DObject* scene = SceneOfView(node))
                for (QQuick3DObject* c : scene->childItems()) out.push_back(c);
    } else if (auto* n3 = qobject_cast<QQuick3DObject*>(node)) {
        for (QQuick3DObject* c : n3->childItems()) out.push_back(c);
    }
    return out;
}

QObject* ParentNode(QObject* node) {
    if (auto* item = qobject_cast<QQuickItem*>(node)) return item->parentItem();
    if (auto* n3 = qobject_cast<QQuick3DObject*>(node)) {
        QQuick3DObject* p = n3->parentItem();
        if (!p) return nullptr;
        // The hidden root of a view's scene stands for the view itself.
        if (p->inherits("QQuick3DSceneRootNode")) {
            // Climbs QObject parents, not parentItem, to get from the scene's root to the 2D view
            // that owns it. This mirrors ChildNodes, which skips the root on the way down.
            for (QObject* o = p->parent(); o; o = o->parent())
                if (IsView3D(o)) return o;
            return nullptr;
        }
        return p;
    }
    return nullptr;
}

// Parents come before children. The children are listed after fn has run, so ones it adds to root
// are visited too, but fn must not delete root or a sibling still waiting its turn.
void ForEachNode(QObject* root, const std::function<void(QObject*)>& fn) {
    if (!root) return;
    fn(root);
    for (QObject* c : ChildNodes(root)) ForEachNode(c, fn);
}

}  // namespace engine
