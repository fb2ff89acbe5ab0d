#include "engine/scene3d/asset_texture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include "engine/core/content.h"

namespace engine {

QString ImageFile(const QString& address) {
    if (address.startsWith("file:")) return QUrl(address).toLocalFile();
    if (QFileInfo(address).isAbsolute()) return address;
    return AssetFile(address.toStdString());
}

AssetTexture::AssetTexture(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
    Load();
}

void AssetTexture::setAddress(const QString& address) {
    if (address == addressText) return;
    addressText = address;
    Load();
    Q_EMIT addressChanged();
}

void AssetTexture::setDrawnSize(int size) {
    if (size == longSide || size <= 0) return;
    longSide = size;
    Load();
    Q_EMIT addressChanged();
}

void AssetTexture::Load() {
    QImage white(1, 1, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    if (addressText.isEmpty()) return Upload(white);
    const QString file = ImageFile(addressText);
    QImageReader reader(file);
    // A drawing has no pixels of its own: draw it at the asked size, keeping its shape.
    if (reader.format() == "svg" && reader.size().isValid())
        reader.setScaledSize(reader.size().scaled(longSide, longSide, Qt::KeepAspectRatio));
    const QImage image = file.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        qWarning("There is no texture %s", qPrintable(addressText));
        return Upload(white);
    }
    Upload(image);
}

void AssetTexture::Upload(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    setSize(pixels.size());
    setFormat(Format::RGBA8);
    setHasTransparency(pixels.hasAlphaChannel());
    setTextureData(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
}

}  // namespace engine
