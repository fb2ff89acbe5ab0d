/*
 * Prop caches the lookup of its one name, while Handle looks a name up by string on each call. A
 * null object makes writes do nothing and reads return an invalid QVariant. Prop stays silent
 * about it, Handle warns.
 */
#include "engine/runtime/handle.h"

namespace engine {

bool Prop::Resolve(QObject* object) const {
    if (!object) return false;
    const QMetaObject* mo = object->metaObject();
    // Only the last class is kept, so objects of alternating classes cost a lookup each time. A
    // missing name is cached too, as an invalid property.
    if (mo != metaObject) {
        metaObject = mo;
        property = mo->property(mo->indexOfProperty(name));
    }
    return property.isValid();
}

QVariant Prop::Read(QObject* object) const {
    if (!Resolve(object)) {
        if (object) qWarning("%s has no property %s", object->metaObject()->className(), name);
        return {};
    }
    return property.read(object);
}

void Prop::Write(QObject* object, const QVariant& value) const {
    if (!Resolve(object)) {
        if (object) qWarning("%s has no property %s", object->metaObject()->className(), name);
        return;
    }
    if (!property.write(object, value))
        qWarning("%s.%s does not take a %s", object->metaObject()->className(), name, value.typeName());
}

void Handle::Bind(const BindSite& site) {
    // An optional name that is missing leaves the target null.
    target = site.FindObject(fieldName, required);
}

QObject* Handle::Checked(const char* what) const {
    QObject* o = target.data();
    if (!o) qWarning("%s on an empty handle", what);
    return o;
}

void Handle::Set(const char* property, const QVariant& value) const {
    if (QObject* o = Checked(property))
        if (!o->setProperty(property, value))
            qWarning("%s has no property %s", o->metaObject()->className(), property);
}

QVariant Handle::Get(const char* property) const {
    QObject* o = Checked(property);
    return o ? o->property(property) : QVariant();
}

}  // namespace engine
