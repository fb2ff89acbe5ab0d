#pragma once
// The renderer lights in linear colour and encodes for the screen at the end; authored colours are sRGB.
#include <QColor>
#include <QVector4D>
#include <cmath>

namespace engine {

inline float LinearChannel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline QVector4D LinearColour(const QColor& c) {
    return {LinearChannel(c.redF()), LinearChannel(c.greenF()), LinearChannel(c.blueF()), c.alphaF()};
}

}  // namespace engine
