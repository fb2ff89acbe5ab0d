/*
 * Binds the named fields of a Behaviour to the QML element that declares it, and turns what it
 * finds there into plain C++ values. A field puts itself on its owner's list when constructed, and
 * is later resolved through a BindSite, which looks up ids and properties and throws a BindError
 * when something does not fit. The FromVariant conversions do not throw: they report through ok
 * and leave the rejection to their caller.
 */
#include "engine/runtime/fields.h"

#include <QColor>
#include <QFileInfo>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QVector2D>
#include <QVector3D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/templates.h"

namespace engine {
namespace {

// Script values (`property var`) arrive as QJSValue; fields want plain values.
QVariant Plain(QVariant v) {
    // Unwrapping also turns a script array into a QVariantList, which the list conversions below
    // depend on.
    if (v.metaType() == QMetaType::fromType<QJSValue>()) return v.value<QJSValue>().toVariant();
    return v;
}

QQmlContext* ContextOf(QObject* element) {
    // An object made in code may have no context of its own, so its parent's is tried, one level
    // up and no further. The result can be null.
    if (QQmlContext* c = qmlContext(element)) return c;
    return element->parent() ? qmlContext(element->parent()) : nullptr;
}

}  // namespace

QString BindSite::file() const {
    QQmlContext* c = ContextOf(element);
    return c ? QFileInfo(c->baseUrl().toLocalFile()).fileName() : QString("(made in code)");
}

void BindSite::Fail(const char* name, const QString& why) const {
    throw BindError(QString("%1: %2.%3 %4").arg(file(), kind, QString::fromUtf8(name), why).toStdString());
}

QObject* BindSite::FindObject(const char* name, bool required) const {
    const QString key = QString::fromUtf8(name);
    // An id is tried first, so it wins over a property of the same name.
    if (QQmlContext* c = ContextOf(element))
        if (QObject* found = c->objectForName(key)) return found;
    if (QQmlProperty prop(element, key); prop.isValid()) {
        QVariant v = Plain(prop.read());
        if (auto* o = v.value<QObject*>()) return o;
        // Fail throws, so the null below is reached only for an optional field.
        if (required) Fail(name, "is empty: the element's property names no object");
        return nullptr;
    }
    if (required) Fail(name, "names no id in the template and no property of its Behaviour element");
    return nullptr;
}

QVariant BindSite::Value(const char* name) const {
    QQmlProperty prop(element, QString::fromUtf8(name));
    return prop.isValid() ? Plain(prop.read()) : QVariant();
}

FieldBase::FieldBase(Behaviour* owner, const char* name, bool required)
    : fieldName(name), required(required) {
    // The list keeps this field's address, so the field must not move and must live as long as the
    // list is used.
    detail::StateOf(owner)->fields.push_back(this);
}

namespace detail {

template <>
float FromVariant<float>(const QVariant& value, bool& ok) {
    return float(value.toDouble(&ok));
}
template <>
double FromVariant<double>(const QVariant& value, bool& ok) {
    return value.toDouble(&ok);
}
template <>
int FromVariant<int>(const QVariant& value, bool& ok) {
    const double d = value.toDouble(&ok);
    // Numbers are read as double so that a whole real passes: 3.0 gives 3, while 2.5 is cut to 2,
    // no longer compares equal and clears ok.
    ok = ok && d == double(int(d));
    return int(d);
}
template <>
bool FromVariant<bool>(const QVariant& value, bool& ok) {
    // Only a real bool is accepted, since toBool would also take numbers and text.
    ok = value.metaType() == QMetaType::fromType<bool>();
    return value.toBool();
}
template <>
QString FromVariant<QString>(const QVariant& value, bool& ok) {
    ok = value.metaType() == QMetaType::fromType<QString>() || value.canConvert<QString>();
    return value.toString();
}
template <>
std::vector<float> FromVariant<std::vector<float>>(const QVariant& value, bool& ok) {
    std::vector<float> out;
    ok = value.canConvert<QVariantList>();
    for (const QVariant& v : value.toList()) {
        bool one = false;
        out.push_back(float(v.toDouble(&one)));
        // One bad element fails the whole list, though the loop still runs to its end. An empty
        // list passes.
        ok = ok && one;
    }
    return out;
}
template <>
std::vector<int> FromVariant<std::vector<int>>(const QVariant& value, bool& ok) {
    std::vector<int> out;
    ok = value.canConvert<QVariantList>();
    for (const QVariant& v : value.toList()) {
        bool one = false;
        out.push_back(FromVariant<int>(v, one));
        ok = ok && one;
    }
    return out;
}
template <>
QStringList FromVariant<QStringList>(const QVariant& value, bool& ok) {
    // A single string also converts, and becomes a list of one.
    ok = value.canConvert<QStringList>();
    return value.toStringList();
}

std::vector<QObject*> ObjectList(const QVariant& value, const BindSite& site, const char* name) {
    std::vector<QObject*> objects;
    // A QML list property comes as a list reference, a script array as a QVariantList, so each
    // needs its own loop.
    if (value.canConvert<QQmlListReference>()) {
        auto list = value.value<QQmlListReference>();
        for (qsizetype i = 0; i < list.count(); ++i) objects.push_back(list.at(i));
        return objects;
    }
    for (const QVariant& v : value.toList()) {
        auto* o = Plain(v).value<QObject*>();
        if (!o) site.Fail(name, "holds something that is not an object");
        objects.push_back(o);
    }
    return objects;
}

}  // namespace detail

void TemplateRef::Bind(const BindSite& site) {
    QVariant v = site.Value(fieldName);
    if (!v.isValid()) {
        if (required) site.Fail(fieldName, "is missing");
        return;
    }
    // An inline Component is used directly; any other value is taken as a template name, which
    // must lead to a file.
    if (auto* c = v.value<QObject*>(); c && qobject_cast<QQmlComponent*>(c)) {
        component = c;
        return;
    }
    templateName = v.toString();
    if (TemplateFile(templateName).isEmpty())
        site.Fail(fieldName, QString("names no template \"%1\"").arg(templateName));
}

}  // namespace engine
