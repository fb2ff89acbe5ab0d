#pragma once
// The base of the handles on template objects (Widget, Label, Node3D, ...): weak, and either made from a
// node or bound as a behaviour's field by its QML id. Property writes go through a QMetaProperty cached
// per class of object, so driving an item costs about as much as a virtual call.
#include <QMetaProperty>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

#include "engine/runtime/fields.h"
#include "engine/runtime/node.h"
#include "engine/time/tween.h"

namespace engine {

// One property of a handle's object, looked up once per class of object.
class Prop {
public:
    explicit constexpr Prop(const char* name) : name(name) {}
    Prop(const Prop& other) : name(other.name) {}
    // Copies nothing, so assigning an object to itself is safe.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Prop& operator=(const Prop&) { return *this; }

    QVariant Read(QObject* object) const;
    // Writes the value; a missing or read-only property is a warning, which fails a test.
    void Write(QObject* object, const QVariant& value) const;

private:
    bool Resolve(QObject* object) const;
    const char* name;
    mutable const QMetaObject* metaObject = nullptr;
    mutable QMetaProperty property;
};

class Handle : public FieldBase {
public:
    Handle() = default;
    explicit Handle(const Node& node) : target(node.get()) {}
    Handle(Behaviour* owner, const char* name) : FieldBase(owner, name, true) {}
    Handle(Behaviour* owner, const char* name, OptionalTag) : FieldBase(owner, name, false) {}
    Handle(const Handle& other) : FieldBase(other), target(other.target) {}
    Handle& operator=(const Handle& other) {
        target = other.target;
        return *this;
    }

    bool valid() const { return !target.isNull(); }
    explicit operator bool() const { return valid(); }
    Node node() const { return Node(target.data()); }
    QObject* object() const { return target.data(); }

    // The node's own activity, as Node::SetActive.
    bool activeSelf() const { return node().activeSelf(); }
    void SetActive(bool active) const { node().SetActive(active); }

    // Writes or reads any property of the object by name.
    void Set(const char* property, const QVariant& value) const;
    QVariant Get(const char* property) const;

    void Bind(const BindSite& site) override;

    // Kills the tweens that move this node, as engine::KillTweensOf; complete shows their end values.
    int KillTweens(bool complete = false) const { return engine::KillTweensOf(object(), complete); }

protected:
    // A tweenable property of a handle, owned by its node: the tween dies silently with the node. The
    // tween keeps its own copy of the handle, so its cached property lookups outlive this one.
    template <class T, class H, class Get, class SetFn>
    static Property<T> Tweenable(const H& handle, const char* what, Get get, SetFn set) {
        handle.Checked(what);
        auto self = std::make_shared<H>(handle);
        return {handle.node().watch(), handle.object(), [self, get] { return T(std::invoke(get, *self)); },
                [self, set](const T& value) { std::invoke(set, *self, value); }};
    }

    // The object, or a warning naming the handle's use when it is empty.
    QObject* Checked(const char* what) const;
    QPointer<QObject> target;
};

}  // namespace engine
