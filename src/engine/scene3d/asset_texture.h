#pragma once
// The pixels of an image asset for a 3D texture, by address ("art/board/home_cell"), drawn at a chosen
// size so that an SVG stays sharp. No address gives one white texel: a material multiplies its maps in,
// so an unset map changes nothing. For QML registration only.
#include <QtQml/qqmlregistration.h>
#include <QQuick3DTextureData>

class QImage;

namespace engine {

class AssetTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    // The longer side in pixels for a drawing (SVG); a bitmap keeps its own size.
    Q_PROPERTY(int drawnSize READ drawnSize WRITE setDrawnSize NOTIFY addressChanged)

public:
    explicit AssetTexture(QQuick3DObject* parent = nullptr);

    QString address() const { return addressText; }
    void setAddress(const QString& address);
    int drawnSize() const { return longSide; }
    void setDrawnSize(int size);

Q_SIGNALS:
    void addressChanged();

private:
    void Load();
    void Upload(const QImage& image);

    QString addressText;
    int longSide = 512;
};

// The file of an image address: an asset address, or a file: URL or path as it stands.
QString ImageFile(const QString& address);

}  // namespace engine
