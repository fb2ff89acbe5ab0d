/*
 * Reads and changes the scene tree through a weak pointer to a Qt object, so that 2D items and 3D
 * objects answer to the same calls. Questions climb with ParentNode or descend with ChildNodes,
 * and an empty handle mostly gives an empty or false answer. Activity is worked out in SelfActive,
 * on which the hierarchy check and the collecting of behaviours both build. A change of activity
 * or parent is written to the Qt objects first, and Lifecycle::Refresh then brings the subtree's
 * behaviours in line with it. Searches by path and for behaviours across scenes start from the
 * scene roots.
 */
#include "engine/runtime/node.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQuickItem>
#include <QtQuick3D/QQuick3DObject>

#include "engine/runtime/behaviour_element.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/registry.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene_roots.h"
#include "engine/runtime/world3d.h"

namespace engine {
namespace {

// Set on a node that SetActive turned off, since an item's `visible` reads its effective visibility.
constexpr const char* kInactive = "engineInactive";

QQuickItem* Item(QObject* o) {
    return qobject_cast<QQuickItem*>(o);
}

// Tells a node's own state from its ancestors'. The marker decides first. A hidden item under a
// hidden parent counts as active, since its effective visibility cannot show which of the two is
// the cause; under a shown parent, or with no parent, it is inactive. Other objects are judged by
// their own `visible` property.
bool SelfActive(QObject* o) {
    if (o->property(kInactive).toBool()) return false;
    if (QQuickItem* item = Item(o)) {
        // A template may hide an item itself; only a hidden item under a shown parent tells.
        if (item->isVisible()) return true;
        return item->parentItem() && !item->parentItem()->isVisible();
    }
    return o->property("visible").toBool();
}

// Rotations add up and scales multiply along the parent chain, so the old chain is folded in and
// the new one taken out: a scale of 2 under a parent of 3 is 6 in the scene, and becomes 3 under a
// parent of 2. The position is corrected last, by measuring how far the item moved.
void KeepWorldPose2D(QQuickItem* item, QQuickItem* newParent) {
    // Read before the move. The transform origin is the point that the item's own rotation and
    // scale leave in place, so it can be compared before and after.
    const QPointF origin = item->mapToScene(item->transformOriginPoint());
    double rotation = item->rotation(), scale = item->scale();
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        rotation += p->rotation(), scale *= p->scale();
    for (QQuickItem* p = newParent; p; p = p->parentItem()) rotation -= p->rotation(), scale /= p->scale();
    item->setParentItem(newParent);
    item->setRotation(rotation);
    item->setScale(scale);
    const QPointF now = item->mapToScene(item->transformOriginPoint());
    // An item's position is in its parent's coordinates, so both points are mapped there before
    // subtracting: 60 scene units under an unrotated parent of scale 2 make a shift of 30.
    const QPointF shift = newParent->mapFromScene(origin) - newParent->mapFromScene(now);
    item->setPosition(item->position() + shift);
}

}  // namespace

QString Node::name() const {
    QObject* o = object.data();
    if (!o) return {};
    if (!o->objectName().isEmpty()) return o->objectName();
    QQmlContext* c = qmlContext(o);
    return c ? c->nameForObject(o) : QString();
}

void Node::SetName(const QString& name) {
    if (object) object->setObjectName(name);
}

QString Node::templateFile() const {
    // An object that no QML context made has no template, and a template whose URL is not a local
    // file gives an empty name too.
    QQmlContext* c = object ? qmlContext(object.data()) : nullptr;
    return c ? QFileInfo(c->baseUrl().toLocalFile()).fileName() : QString();
}

bool Node::activeSelf() const {
    return object && SelfActive(object.data());
}

bool Node::activeInHierarchy() const {
    if (!object) return false;
    for (QObject* o = object.data(); o; o = ParentNode(o))
        if (!SelfActive(o)) return false;
    return true;
}

void Node::SetActive(bool active) {
    QObject* o = object.data();
    if (!o) return;
    if (activeSelf() == active) {
        // Under a hidden parent an item that its template hid reads as active: switching it on shows it.
        if (active && Item(o)) o->setProperty("visible", true);
        return;
    }
    // An invalid QVariant removes the dynamic property. Without the marker, an item switched off
    // under a hidden parent would still read as active.
    o->setProperty(kInactive, active ? QVariant() : QVariant(true));
    o->setProperty("visible", active);
    // Comes after both properties are set, because behaviours are brought to the state that these
    // now describe.
    Lifecycle::Refresh(o);
}

Node Node::parent() const {
    return Node(object ? ParentNode(object.data()) : nullptr);
}

Node Node::top() const {
    const Runtime* runtime = Runtime::instance();
    const QObject* canvas = runtime ? runtime->canvasRoot() : nullptr;
    // Stops below the canvas, or at the topmost node when there is no runtime or the canvas is not
    // among the ancestors.
    Node node = *this;
    while (node.parent() && node.parent().get() != canvas) node = node.parent();
    return node;
}

void Node::SetParent(const Node& parent, bool keepLocal) {
    QObject* o = object.data();
    QObject* p = parent.get();
    if (!o || !p || p == ParentNode(o)) return;
    if (QQuickItem* item = Item(o)) {
        QQuickItem* newParent = Item(p);
        if (!newParent) {
            qWarning("A 2D node cannot go under the 3D node %s", qPrintable(parent.name()));
            return;
        }
        if (keepLocal)
            item->setParentItem(newParent);
        else
            KeepWorldPose2D(item, newParent);
    } else if (auto* n3 = qobject_cast<QQuick3DObject*>(o)) {
        if (!Reparent3D(n3, p, keepLocal)) {
            qWarning("A 3D node cannot go under the 2D node %s", qPrintable(parent.name()));
            return;
        }
    }
    // Ownership follows the tree, so that destroying the parent takes the node.
    o->setParent(p);
    // The new ancestors may differ in activity from the old ones, so the moved behaviours may have
    // to be enabled or disabled.
    Lifecycle::Refresh(o);
}

std::vector<Node> Node::children() const {
    std::vector<Node> out;
    for (QObject* c : ChildNodes(object.data())) out.emplace_back(c);
    return out;
}

int Node::childCount() const {
    return int(ChildNodes(object.data()).size());
}

Node Node::child(int index) const {
    auto list = ChildNodes(object.data());
    return index >= 0 && index < int(list.size()) ? Node(list[size_t(index)]) : Node();
}

int Node::siblingIndex() const {
    auto siblings = ChildNodes(ParentNode(object.data()));
    auto it = std::find(siblings.begin(), siblings.end(), object.data());
    // A node not found among the siblings gives 0, as the first one does.
    return it == siblings.end() ? 0 : int(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    QQuickItem* item = Item(object.data());
    if (!item || !item->parentItem()) return;
    QList<QQuickItem*> others = item->parentItem()->childItems();
    // The index counts places among the others: with A, B, C, moving A to 1 puts it before C,
    // giving B, A, C, and 2 or more puts it last.
    others.removeOne(item);
    if (others.isEmpty()) return;
    index = std::clamp(index, 0, int(others.size()));
    if (index == others.size())
        item->stackAfter(others.last());
    else
        item->stackBefore(others[index]);
}

void Node::SetAsLastSibling() {
    // The clamp in SetSiblingIndex brings this down to the number of other siblings.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Each part is searched below the match of the part before, without going back: if the first "a"
// holds no "b", "a/b" gives an empty node even when another "a" does. An empty path gives the node
// itself.
Node Node::Find(const QString& path) const {
    Node at = *this;
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        Node next;
        // A direct child first, then the nearest descendant of that name.
        for (const Node& c : at.children())
            if (c.name() == part) {
                next = c;
                break;
            }
        if (!next)
            ForEachNode(at.get(), [&](QObject* o) {
                // The walk cannot be stopped, so later matches are ignored and the first in tree
                // order wins.
                if (!next && o != at.get() && Node(o).name() == part) next = Node(o);
            });
        if (!next) return {};
        at = next;
    }
    return at;
}

bool Node::IsDescendantOf(const Node& other) const {
    for (QObject* o = object.data(); o; o = ParentNode(o))
        if (o == other.get()) return true;
    return false;
}

void Node::Destroy() const {
    Lifecycle::Destroy(object.data());
}

bool Node::destroying() const {
    return object && Lifecycle::Destroying(object.data());
}

void Node::KeepAcrossSceneLoads() const {
    KeepNode(object.data());
}

Behaviour* Node::AddBehaviour(const std::type_info& type) const {
    const QString kind = KindOf(type);
    if (!object) return nullptr;
    if (kind.isEmpty()) qFatal("%s is not registered with ENGINE_BEHAVIOUR", type.name());
    // The node's object is the element's Qt parent, so it owns the element and deletes it along
    // with itself.
    auto* element = new BehaviourElement(object.data());
    element->setKind(kind);
    return Lifecycle::WakeOne(element);
}

std::vector<Behaviour*> Node::behaviours() const {
    std::vector<Behaviour*> out;
    for (BehaviourElement* e : ElementsOf(object.data()))
        if (e->behaviour()) out.push_back(e->behaviour());
    return out;
}

namespace {

// The behaviours of a node and its subtree in tree order; an inactive node hides its whole subtree.
void CollectBehaviours(QObject* node, bool includeInactive, std::vector<Behaviour*>& out) {
    if (!includeInactive && !SelfActive(node)) return;
    for (BehaviourElement* e : ElementsOf(node))
        if (e->behaviour()) out.push_back(e->behaviour());
    for (QObject* child : ChildNodes(node)) CollectBehaviours(child, includeInactive, out);
}

}  // namespace

std::vector<Behaviour*> Node::behavioursInChildren(bool includeInactive) const {
    std::vector<Behaviour*> out;
    // The collecting looks from this node down, so inactive ancestors have to be ruled out here.
    if (!object || (!includeInactive && !activeInHierarchy())) return out;
    CollectBehaviours(object.data(), includeInactive, out);
    return out;
}

std::vector<Node> RootNodes() {
    std::vector<Node> out;
    for (QObject* o : SceneRootObjects()) out.emplace_back(o);
    return out;
}

Node FindNode(const QString& path) {
    const QString first = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    for (const Node& root : RootNodes()) {
        // A root bearing the first name settles the search, even when the rest is not found below
        // it. Roots ahead of it in the list have already been searched for the whole path.
        if (root.name() == first) return rest.isEmpty() ? root : root.Find(rest);
        if (Node n = root.Find(path)) return n;
    }
    return {};
}

std::vector<Behaviour*> AllBehaviours(bool includeInactive) {
    std::vector<Behaviour*> out;
    for (const Node& root : RootNodes())
        for (Behaviour* b : root.behavioursInChildren(includeInactive)) out.push_back(b);
    return out;
}

}  // namespace engine
