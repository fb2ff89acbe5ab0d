// The 2D handle's one-line tweens: each names a property of the node and hands it to a kind of the timeline.
#include "engine/runtime/widget.h"

namespace engine {
namespace {

// Zero fills z, so the start and the target of a jump both lie in the plane z = 0.
QVector3D Flat(QVector2D v) {
    return {v.x(), v.y(), 0};
}

// A 2D property as the 3D one that jumps and paths move.
Property<QVector3D> InSpace(const Property<QVector2D>& p) {
    // The closures hold copies of p's getter and setter, so the result outlives p, which is a
    // temporary in TweenJump. Owner and object pass through unchanged, and writing drops z.
    return {p.owner, p.object, [get = p.get] { return Flat(get()); },
            [set = p.set](const QVector3D& v) { set(v.toVector2D()); }};
}

}  // namespace

// The pivot in canvas units; anchoredPositionProperty moves the same item in its parent's terms,
// and is the one punches and shakes use.
Property<QVector2D> Widget::positionProperty() const {
    return Tweenable<QVector2D>(*this, "positionProperty", &Widget::position, &Widget::SetPosition);
}
Property<QVector2D> Widget::anchoredPositionProperty() const {
    return Tweenable<QVector2D>(*this, "anchoredPositionProperty", &Widget::anchoredPosition,
                                &Widget::SetAnchoredPosition);
}
Property<float> Widget::scaleProperty() const {
    // Reads x alone and writes through the float overload, which sets x, y and z alike.
    return Tweenable<float>(
        *this, "scaleProperty", [](const Widget& w) { return w.localScale().x(); },
        [](const Widget& w, float s) { w.SetLocalScale(s); });
}
Property<float> Widget::rotationProperty() const {
    return Tweenable<float>(*this, "rotationProperty", &Widget::localRotation, &Widget::SetLocalRotation);
}
Property<float> Widget::alphaProperty() const {
    return Tweenable<float>(*this, "alphaProperty", &Widget::alpha, &Widget::SetAlpha);
}

Tween Widget::TweenPosition(QVector2D canvasPoint, float seconds) const {
    return To(positionProperty(), canvasPoint, seconds);
}
Tween Widget::TweenAnchoredPosition(QVector2D position, float seconds) const {
    return To(anchoredPositionProperty(), position, seconds);
}
Tween Widget::TweenMoveBy(QVector2D offset, float seconds) const {
    // The offset is added to where the pivot stands: (0, 50) from (100, 200) ends at (100, 250).
    return To(positionProperty(), offset, seconds).Relative();
}
Tween Widget::TweenScale(float scale, float seconds) const {
    return To(scaleProperty(), scale, seconds);
}
Tween Widget::TweenRotation(float degrees, float seconds) const {
    // The angle is tweened as a plain number with no wrapping, so 350 to 10 turns back through 340
    // degrees, not forward through 20.
    return To(rotationProperty(), degrees, seconds);
}
Tween Widget::TweenAlpha(float alpha, float seconds) const {
    return To(alphaProperty(), alpha, seconds);
}
Tween Widget::TweenSize(QVector2D size, float seconds) const {
    return To(Tweenable<QVector2D>(*this, "TweenSize", &Widget::size, &Widget::SetSize), size, seconds);
}
Tween Widget::TweenColor(const QColor& color, float seconds) const {
    // Goes through the item's property by name, so it works for an item that has a `color`.
    return To(Tweenable<QColor>(
                  *this, "TweenColor", [](const Widget& w) { return w.Get("color").value<QColor>(); },
                  [](const Widget& w, const QColor& c) { w.Set("color", c); }),
              color, seconds);
}
Tween Widget::TweenFill(float amount, float seconds) const {
    // The value is written as a double, the type behind QML's real.
    return To(Tweenable<float>(
                  *this, "TweenFill", [](const Widget& w) { return w.Get("fillAmount").toFloat(); },
                  [](const Widget& w, float v) { w.Set("fillAmount", double(v)); }),
              amount, seconds);
}
Tween Widget::TweenJump(QVector2D canvasPoint, float power, int count, float seconds) const {
    // Jump moves a 3D property, so both the position and its target are lifted into space first.
    return Jump(InSpace(positionProperty()), Flat(canvasPoint), power, count, seconds);
}
}  // namespace engine
