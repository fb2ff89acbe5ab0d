/*
 * Both functions carry a horizontal extent over to the vertical by height over width; the
 * perspective one scales the tangent of the half angle, because angles themselves do not scale
 * linearly.
 */
#include "presentation/cameras/camera_fitting.h"

#include <cmath>
#include <numbers>

float VerticalFieldOfView(float horizontalFoV, float screenWidth, float screenHeight) {
    constexpr double toRadians = std::numbers::pi / 180;
    // With 90 degrees across a 1000 by 2000 screen the half tangent 1 becomes 2, which gives about
    // 126.9 degrees.
    const double half = std::tan(horizontalFoV * toRadians / 2) * screenHeight / screenWidth;
    return float(2 * std::atan(half) / toRadians);
}

float OrthographicSize(float sceneWidth, float screenWidth, float screenHeight) {
    return sceneWidth / screenWidth * 0.5f * screenHeight;
}
