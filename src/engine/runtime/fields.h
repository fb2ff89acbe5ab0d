#pragma once
// Fields of a behaviour that bind to its template in one line, before Awake:
//     engine::Label coinText{this, "coinText"};            // a QML id in the template
//     engine::Tuned<float> countDuration{this, "countDuration", 10};   // a property of the Behaviour element
//     engine::List<engine::Widget> cells{this, "cells"};   // a list property of the Behaviour element
//     engine::Ref<CoinCounter> counter{this, "counter"};   // another behaviour, by the node it sits on
//     engine::TemplateRef rowTemplate{this, "rowTemplate"};  // a template, by file name or Component
// A name is looked up among the ids of the file where the Behaviour element is written, then among the
// element's properties. A missing name fails at once with the template's file and the name.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <vector>

#include "engine/runtime/node.h"

class QObject;

namespace engine {

class Behaviour;

// Thrown when a template lacks a name that a behaviour binds, or a value has the wrong type.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Marks a field whose name the template may leave out; it then reads as empty or as its default.
struct OptionalTag {};
inline constexpr OptionalTag optional{};

// Where a behaviour's fields are looked up: its Behaviour element and the template file around it.
class BindSite {
public:
    BindSite(QObject* element, QString kind) : element(element), kind(std::move(kind)) {}
    // The object of that id, else the object in that element property; null only when not required.
    QObject* FindObject(const char* name, bool required) const;
    // The element property of that name (converted from script values); invalid when missing.
    QVariant Value(const char* name) const;
    [[noreturn]] void Fail(const char* name, const QString& why) const;
    QString file() const;

private:
    QObject* element;
    QString kind;
};

class FieldBase {
public:
    FieldBase() = default;
    FieldBase(Behaviour* owner, const char* name, bool required = true);
    // Copies carry the value, never the binding.
    FieldBase(const FieldBase&) {}
    // Copies nothing, so assigning an object to itself is safe.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    FieldBase& operator=(const FieldBase&) { return *this; }
    virtual ~FieldBase() = default;

    virtual void Bind(const BindSite& site) = 0;

protected:
    const char* fieldName = nullptr;
    bool required = true;
};

namespace detail {
std::vector<QObject*> ObjectList(const QVariant& value, const BindSite& site, const char* name);
// Converts a property value to a field's type; ok tells whether it had that type.
template <class T>
T FromVariant(const QVariant& value, bool& ok) {
    ok = value.canConvert<T>();
    return ok ? value.value<T>() : T();
}
template <>
float FromVariant<float>(const QVariant& value, bool& ok);
template <>
double FromVariant<double>(const QVariant& value, bool& ok);
template <>
int FromVariant<int>(const QVariant& value, bool& ok);
template <>
bool FromVariant<bool>(const QVariant& value, bool& ok);
template <>
QString FromVariant<QString>(const QVariant& value, bool& ok);
template <>
std::vector<float> FromVariant<std::vector<float>>(const QVariant& value, bool& ok);
template <>
std::vector<int> FromVariant<std::vector<int>>(const QVariant& value, bool& ok);
template <>
QStringList FromVariant<QStringList>(const QVariant& value, bool& ok);
}  // namespace detail

// A tuned value of the template: a property of the Behaviour element, or the default when it is missing.
template <class T>
class Tuned : public FieldBase {
public:
    Tuned(Behaviour* owner, const char* name, T fallback)
        : FieldBase(owner, name, false), value(std::move(fallback)) {}
    // Without a default the template must give the value.
    Tuned(Behaviour* owner, const char* name) : FieldBase(owner, name, true), value() {}

    const T& get() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }
    // Tests and tools may retune a value at run time.
    void Set(T v) { value = std::move(v); }

    void Bind(const BindSite& site) override {
        QVariant v = site.Value(fieldName);
        if (!v.isValid()) {
            if (required) site.Fail(fieldName, "is missing");
            return;
        }
        bool ok = true;
        T converted = detail::FromVariant<T>(v, ok);
        if (!ok) site.Fail(fieldName, QString("has a value of the wrong type (%1)").arg(v.typeName()));
        value = std::move(converted);
    }

private:
    T value;
};

// A list of handles from a list property of the Behaviour element (`property list<Item> cells: [a, b]`).
template <class H>
class List : public FieldBase, public std::vector<H> {
public:
    List(Behaviour* owner, const char* name) : FieldBase(owner, name, true) {}
    List(Behaviour* owner, const char* name, OptionalTag) : FieldBase(owner, name, false) {}
    void Bind(const BindSite& site) override {
        QVariant v = site.Value(fieldName);
        if (!v.isValid()) {
            if (required) site.Fail(fieldName, "is missing");
            return;
        }
        this->clear();
        for (QObject* o : detail::ObjectList(v, site, fieldName)) this->push_back(H(Node(o)));
    }
};

// Another behaviour, found on the node that an id or element property names.
template <class T>
class Ref : public FieldBase {
public:
    Ref(Behaviour* owner, const char* name) : FieldBase(owner, name, true) {}
    Ref(Behaviour* owner, const char* name, OptionalTag) : FieldBase(owner, name, false) {}
    // Found on each use, since the other may wake after this one.
    T* get() const { return target.template Get<T>(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    Node node() const { return target; }
    void Bind(const BindSite& site) override { target = Node(site.FindObject(fieldName, required)); }

private:
    Node target;
};

// A template named by a Behaviour element property: a file name ("ShopRow") or a Component.
class TemplateRef : public FieldBase {
public:
    TemplateRef(Behaviour* owner, const char* name) : FieldBase(owner, name, true) {}
    TemplateRef(Behaviour* owner, const char* name, OptionalTag) : FieldBase(owner, name, false) {}
    explicit operator bool() const { return !templateName.isEmpty() || component; }
    // The template's file name; empty for a Component.
    const QString& name() const { return templateName; }
    // A new instance under the parent; its behaviours wake before this returns.
    Node Instantiate(const Node& parent) const;
    void Bind(const BindSite& site) override;

private:
    QString templateName;
    QPointer<QObject> component;
};

}  // namespace engine
