/*
 * Turns a shader's URL into a path, splices in its includes recursively and writes the result to a
 * temporary folder. Each answer is kept by source URL, so a file edited later is not read again. A
 * source without includes, or whose copy cannot be written, keeps its own URL.
 */
#include "engine/scene3d/shader_sources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The run's folder of expanded shaders, removed when the program ends.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // An unreadable file reads as empty, so a missing include simply drops out of the text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text with every include line replaced by its file (from the same folder), once each.
QByteArray Expand(const QByteArray& text, const QDir& folder, QStringList& included) {
    static const QRegularExpression include(R"re(^#include "([^"/]+)"[ \t]*$)re",
                                            QRegularExpression::MultilineOption);
    QByteArray out;
    qsizetype from = 0;
    // Match offsets count UTF-16 units, so the slices come from this string rather than the bytes.
    const QString source = QString::fromUtf8(text);
    for (const QRegularExpressionMatch& m : include.globalMatch(source)) {
        out += source.mid(from, m.capturedStart() - from).toUtf8();
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (included.contains(name)) continue;
        // Listed before the recursion, so files that include each other end instead of looping.
        included << name;
        out += Expand(Read(folder.filePath(name)), folder, included);
    }
    return out + source.mid(from).toUtf8();
}

}  // namespace

QUrl ShaderSources::expanded(const QUrl& source) {
    if (auto found = made.constFind(source); found != made.cend()) return *found;
    // For example, qrc:/fx/toy.frag is opened as :/fx/toy.frag.
    const QString path = source.scheme() == "qrc" ? ":" + source.path()
                         : source.isLocalFile()   ? source.toLocalFile()
                                                  : source.toString();
    const QByteArray text = Read(path);
    QUrl result = source;
    QStringList included;
    const QByteArray whole = Expand(text, QFileInfo(path).dir(), included);
    if (!included.isEmpty() && Folder().isValid()) {
        QFile out(QDir(Folder().path()).filePath(QFileInfo(path).fileName()));
        if (out.open(QIODevice::WriteOnly) && out.write(whole) == whole.size())
            result = QUrl::fromLocalFile(out.fileName());
    }
    return made[source] = result;
}
