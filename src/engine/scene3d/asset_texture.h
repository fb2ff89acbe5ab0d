#pragma once
// A material's map as a 3D texture, by image address (see map_image.h). For QML registration only.
#include <QtQml/qqmlregistration.h>
#include <QQuick3DTextureData>

namespace engine {

class AssetTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    // The longer side in pixels of a drawing (SVG); a bitmap keeps its own size.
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

    QString addressText;
    int longSide = 512;
};

}  // namespace engine
