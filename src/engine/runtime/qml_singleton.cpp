/*
 * Looks a singleton up by letting the QML engine resolve its name in a small throwaway component,
 * and ends the program if that component cannot be created.
 */
#include "engine/runtime/qml_singleton.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "engine/runtime/templates.h"

namespace engine {

// A one-line component hands the singleton over through a property.
QObject* QmlSingleton(const char* typeName) {
    QQmlComponent reader(&QmlEngine());
    reader.setData(QByteArray("import QtQml\nimport Tolvane\nQtObject { property QtObject singleton: ") +
                       typeName + " }",
                   QUrl());
    const std::unique_ptr<QObject> holder(reader.create());
    if (!holder)
        qFatal("the QML singleton %s cannot be read: %s", typeName, qPrintable(reader.errorString()));
    // The holder dies on return, but the singleton belongs to the engine and outlives it.
    return holder->property("singleton").value<QObject*>();
}

}  // namespace engine
