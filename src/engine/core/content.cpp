/*
 * Builds paths below the content folder, which is the override if one is set and otherwise lies
 * beside the executable. The override is read on every call, so a change affects later lookups at
 * once.
 */
#include "engine/core/content.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace engine {
namespace {

QString& Override() {
    static QString dir;
    return dir;
}

}  // namespace

QString ContentDir() {
    if (!Override().isEmpty()) return Override();
    return QDir(QCoreApplication::applicationDirPath()).filePath("content");
}

void SetContentDir(const QString& dir) {
    Override() = dir;
}

QString AssetFile(std::string_view address) {
    static const char* const extensions[] = {"",     ".svg",  ".png", ".jpg", ".ogg",
                                             ".wav", ".webm", ".mp4", ".json"};
    const QString base =
        QDir(ContentDir()).filePath("assets/" + QString::fromUtf8(address.data(), address.size()));
    // The empty extension comes first, so an address that already names its file matches as it is;
    // after that, an .svg wins over a .png.
    for (const char* extension : extensions) {
        QFileInfo file(base + extension);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString DataFile(std::string_view name) {
    return QDir(ContentDir()).filePath("data/" + QString::fromUtf8(name.data(), name.size()));
}

}  // namespace engine
