#pragma once
// The lights of the scene as the toy material works them out itself when it draws self-lit (the low
// graphics level, where the renderer's lit path costs a phone most of its frame): the light rig puts its
// key, fill and ambient here, and every toy material reads the one shared set.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVector3D>

class ToyLights : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool selfLit MEMBER selfLit NOTIFY changed)
    // Directions point from a surface towards the light, in scene space.
    Q_PROPERTY(QVector3D keyDirection MEMBER keyDirection NOTIFY changed)
    Q_PROPERTY(QColor keyColor MEMBER keyColor NOTIFY changed)
    Q_PROPERTY(double keyBrightness MEMBER keyBrightness NOTIFY changed)
    Q_PROPERTY(QVector3D fillDirection MEMBER fillDirection NOTIFY changed)
    Q_PROPERTY(QColor fillColor MEMBER fillColor NOTIFY changed)
    Q_PROPERTY(double fillBrightness MEMBER fillBrightness NOTIFY changed)
    Q_PROPERTY(QColor ambientColor MEMBER ambientColor NOTIFY changed)

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();

private:
    bool selfLit = false;
    QVector3D keyDirection{0.49F, 0.79F, 0.37F};
    QColor keyColor{0xFF, 0xE0, 0xB0};
    double keyBrightness = 1.25;
    QVector3D fillDirection{0.39F, 0.42F, -0.82F};
    QColor fillColor{0x9C, 0xC4, 0xFF};
    double fillBrightness = 0.4;
    QColor ambientColor{0x3A, 0x34, 0x50};
};
