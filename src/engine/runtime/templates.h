#pragma once
// Templates are QML files anywhere under src/, known by file name ("ShopRow" for src/shell/ShopRow.qml).
// Instantiating one wakes its behaviours (bind, Awake, OnEnable) before the call returns.
#include <QString>
#include <QStringList>

#include "engine/runtime/node.h"

class QQmlEngine;

namespace engine {

// A new instance of a template under a parent (the canvas root when empty). Throws BindError when the
// template fails to load or a behaviour's field does not bind.
Node Instantiate(const QString& templateName, const Node& parent = {});
// Copies a live subtree beside the original (or under another parent): the same template, with the
// original's placement and activity; the copy's behaviours wake as new ones. Only nodes a template made can
// be copied; the copy is made again from that template.
Node Clone(const Node& original, const Node& parent = {});

// The file of a template name; empty when none is known.
QString TemplateFile(const QString& templateName);
// Adds a folder whose .qml files are templates too (tests use this for their fixtures).
void AddTemplateFolder(const QString& dir);

// The one QML engine of the program, made when first asked for.
QQmlEngine& QmlEngine();

// Ends the QML engine, with all it made, when it goes out of scope; made just after the application
// object, so that the engine ends first. The engine's picture reader decodes on a thread of its own: left
// running, it could be drawing a picture as the process ends and the graphics library's shared objects are
// destroyed under it.
struct QmlEngineLifetime {
    QmlEngineLifetime() = default;
    QmlEngineLifetime(const QmlEngineLifetime&) = delete;
    QmlEngineLifetime& operator=(const QmlEngineLifetime&) = delete;
    ~QmlEngineLifetime();
};

}  // namespace engine
