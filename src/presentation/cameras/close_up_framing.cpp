/*
 * Takes the two opposite horizontal perpendiculars to the line between the warriors and turns
 * towards the one nearer the straight view. The cap on the angle and the growth of the view with
 * distance come from the settings.
 */
#include "presentation/cameras/close_up_framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTiny = 0.00001f;

QVector3D UnitOrZero(QVector3D v) {
    return v.length() <= kTiny ? QVector3D() : v.normalized();
}

// Degrees between two directions; 0 when either is zero.
float AngleBetween(QVector3D a, QVector3D b) {
    if (a.isNull() || b.isNull()) return 0;
    // Rounding can push the product of two unit vectors just past 1, where acos would return NaN.
    const float cosine = std::clamp(QVector3D::dotProduct(a.normalized(), b.normalized()), -1.0f, 1.0f);
    return float(std::acos(cosine) * 180 / std::numbers::pi);
}

}  // namespace

CloseUpFrame FrameWarriors(QVector3D warrior1, QVector3D warrior2, const QVector3D* third,
                           const CloseUpSettings& settings) {
    const QVector3D up(0, 1, 0), backward(0, 0, -1);
    const QVector3D d = UnitOrZero(warrior1 - warrior2);
    const QVector3D q0 = UnitOrZero(QVector3D::crossProduct(d, up));
    const QVector3D q1 = UnitOrZero(QVector3D::crossProduct(up, d));
    const float a0 = AngleBetween(q0, backward), a1 = AngleBetween(q1, backward);
    float x, alpha;
    // The two angles add up to 180, so this means both are near 90. Warriors at z 0 and z 2 give
    // 90 and 90, then 90 - 30 = 60, which the cap below cuts to 30.
    if (std::abs(a0 - a1) <= 5) {
        // Nearly in line with the view: turn a little off it, so the two do not hide each other.
        x = q0.x();
        alpha = a0 - settings.offsetAngleForWarriorsInLine;
    } else {
        const bool first = a0 < a1;
        x = first ? q0.x() : q1.x();
        alpha = first ? a0 : a1;
    }
    alpha = std::min(alpha, settings.maxCamAngle);
    CloseUpFrame frame;
    frame.focus = third ? *third : (warrior1 + warrior2) / 2;
    frame.yawOffset = x < 0 ? alpha : -alpha;
    // Two units apart gives 60 + (2 - 1) * 10 = 70 degrees; closer than one unit narrows the view
    // below 60.
    frame.fieldOfView = settings.nearCaseFieldOfView +
                        (warrior1.distanceToPoint(warrior2) - 1) * settings.nearCaseFieldOfViewIncrement;
    return frame;
}
