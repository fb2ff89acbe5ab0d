#pragma once
// A weak handle on a node of the scene: a 2D item or a 3D node of a template. It reads as empty once the
// node is destroyed. Copy it freely; it costs a pointer.
#include <QPointer>
#include <QString>
#include <vector>

#include "engine/core/lifetime.h"

class QObject;

namespace engine {

class Behaviour;

class Node {
public:
    Node() = default;
    explicit Node(QObject* object) : object(object) {}

    bool valid() const { return !object.isNull(); }
    explicit operator bool() const { return valid(); }
    bool operator==(const Node& other) const { return object.data() == other.object.data(); }
    QObject* get() const { return object.data(); }

    // The node's name: its objectName, else its id in its template.
    QString name() const;
    void SetName(const QString& name);
    // The file of the template that made it, for messages.
    QString templateFile() const;

    // Active by itself, and active with all its ancestors. SetActive runs OnDisable/OnEnable down the
    // subtree, in order, before it returns.
    bool activeSelf() const;
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Node parent() const;
    // The ancestor (or itself) that lies directly on the canvas: the root of its scene or template.
    Node top() const;
    // Moves the node under another parent, keeping its world pose unless keepLocal is set.
    void SetParent(const Node& parent, bool keepLocal = false);
    std::vector<Node> children() const;
    int childCount() const;
    Node child(int index) const;
    // The place among its siblings: later siblings draw over earlier ones.
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // A descendant by name, or by a path of names separated by '/' ("panel/buttons/play").
    Node Find(const QString& path) const;
    // True when this node is other or lies below it.
    bool IsDescendantOf(const Node& other) const;

    // Ends when the node is deleted: the owner of the tweens that its handles start.
    Watch watch() const;

    // Destroys the node and its subtree at the end of the frame.
    void Destroy() const;
    // True from Destroy until the node is gone.
    bool destroying() const;
    // Keeps the node (moved to the root) when another scene is loaded singly.
    void KeepAcrossSceneLoads() const;

    // Attaches a new behaviour from code; it binds and wakes at once.
    template <class T>
    T* Add() const;
    // The first behaviour of a class on this node, in its subtree (itself first) or among its ancestors.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

    // Every behaviour on this node, in the order they were attached.
    std::vector<Behaviour*> behaviours() const;
    // Every behaviour in the subtree, in tree order (a node before its children).
    std::vector<Behaviour*> behavioursInChildren(bool includeInactive) const;

private:
    Behaviour* AddBehaviour(const std::type_info& type) const;
    QPointer<QObject> object;
};

// Every root node of the loaded scenes and the nodes kept across loads.
std::vector<Node> RootNodes();
// A node anywhere by name or path, searched from every root.
Node FindNode(const QString& path);
// Every behaviour of a class in every loaded scene (active nodes only unless asked).
std::vector<Behaviour*> AllBehaviours(bool includeInactive = false);

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (Behaviour* b : AllBehaviours(includeInactive))
        if (auto* t = dynamic_cast<T*>(b)) found.push_back(t);
    return found;
}
template <class T>
T* FindFirst(bool includeInactive = false) {
    for (Behaviour* b : AllBehaviours(includeInactive))
        if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
}

namespace detail {
template <class T>
T* FirstOf(const std::vector<Behaviour*>& list) {
    for (Behaviour* b : list)
        if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> AllOf(const std::vector<Behaviour*>& list) {
    std::vector<T*> found;
    for (Behaviour* b : list)
        if (auto* t = dynamic_cast<T*>(b)) found.push_back(t);
    return found;
}
}  // namespace detail

template <class T>
T* Node::Add() const {
    return static_cast<T*>(AddBehaviour(typeid(T)));
}
template <class T>
T* Node::Get() const {
    return detail::FirstOf<T>(behaviours());
}
template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    return detail::FirstOf<T>(behavioursInChildren(includeInactive));
}
template <class T>
T* Node::GetInParent() const {
    for (Node n = *this; n; n = n.parent())
        if (T* t = n.Get<T>()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    return detail::AllOf<T>(behavioursInChildren(includeInactive));
}

}  // namespace engine
