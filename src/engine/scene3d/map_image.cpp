/*
 * Resolves an image address to a local file, then decodes it into the RGBA8888 layout that
 * AssetTexture uploads as it stands.
 */
#include "engine/scene3d/map_image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include "engine/core/content.h"

namespace engine {

QString ImageFile(const QString& address) {
    if (address.startsWith("file:")) return QUrl(address).toLocalFile();
    if (QFileInfo(address).isAbsolute()) return address;
    return AssetFile(address.toStdString());
}

QImage LoadMapImage(const QString& address, int drawnSize) {
    QImage white(1, 1, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    if (address.isEmpty()) return white;
    const QString file = ImageFile(address);
    QImage image;
    if (!file.isEmpty()) {
        QImageReader reader(file);
        // A drawing has no pixels of its own: draw it at the size asked, keeping its shape.
        if (reader.format() == "svg" && reader.size().isValid())
            reader.setScaledSize(reader.size().scaled(drawnSize, drawnSize, Qt::KeepAspectRatio));
        // With drawnSize 512, a drawing of 200 by 100 is read here at 512 by 256.
        image = reader.read();
    }
    // An address that resolved to no file ends here too, since image was never filled.
    if (image.isNull()) {
        qWarning("There is no texture %s", qPrintable(address));
        return white;
    }
    return image.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace engine
