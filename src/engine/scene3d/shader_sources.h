#pragma once
// The 3D shaders' sources with their shared parts put in: the renderer reads a material's snippets as they
// stand, so a line `#include "file.glsl"` (a file beside the snippet) is replaced by that file here, and the
// whole written once to a folder of the run. For QML registration only.
#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QUrl>

class ShaderSources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The snippet at `source` with its includes put in, as a file; the source itself when it has none or
    // cannot be read (the renderer then reports what is wrong with it).
    Q_INVOKABLE QUrl expanded(const QUrl& source);

private:
    QHash<QUrl, QUrl> made;
};
