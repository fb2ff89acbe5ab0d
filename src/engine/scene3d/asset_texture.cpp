/*
 * Feeds a material's map to Quick 3D as raw RGBA8 pixels, loading them again in the setters when
 * the address or the drawn size changes.
 */
#include "engine/scene3d/asset_texture.h"

#include "engine/scene3d/map_image.h"

namespace engine {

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
    const QImage pixels = LoadMapImage(addressText, longSide);
    setSize(pixels.size());
    setFormat(Format::RGBA8);
    setHasTransparency(pixels.hasAlphaChannel());
    // This QByteArray constructor copies the bytes, which must outlive pixels; four-byte texels
    // leave no padding between rows.
    setTextureData(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
}

}  // namespace engine
