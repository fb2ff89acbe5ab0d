#pragma once
// The 2D handle: a weak handle on an item of a template, in the canvas's terms (units, y up, anchors and
// pivots). Templates are authored in plain QML; a pivot or anchors set here are kept on the item.
#include <QColor>
#include <QVector2D>
#include <QVector3D>
#include <vector>

#include "engine/runtime/canvas.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/punch_and_shake.h"

namespace engine {

class Widget : public Handle, public PunchAndShake<Widget, QVector2D, float, float> {
public:
    using Handle::Handle;

    // Placement in the parent.
    QVector2D anchoredPosition() const;
    void SetAnchoredPosition(QVector2D position) const;
    QVector2D sizeDelta() const;
    QVector2D size() const;
    void SetSize(QVector2D size) const;
    RectPlacement placement() const;
    void SetAnchors(QVector2D min, QVector2D max) const;
    void SetPivot(QVector2D pivot) const;
    QVector2D localPosition() const;
    void SetLocalPosition(QVector2D position) const;

    // The pivot's place on the canvas (units, y up from the bottom left).
    QVector2D position() const;
    void SetPosition(QVector2D canvasPoint) const;
    // Converts between the item's own rect (y up, from its pivot) and the canvas.
    QVector2D ToCanvas(QVector2D local) const;
    QVector2D FromCanvas(QVector2D canvasPoint) const;
    // The item's rectangle on the canvas: bottom-left corner and size.
    QVector2D canvasMin() const;
    QVector2D canvasSize() const;

    // Scale is uniform on Qt items: x is used, and read back for all three.
    QVector3D localScale() const;
    void SetLocalScale(QVector3D scale) const;
    void SetLocalScale(float scale) const { SetLocalScale(QVector3D(scale, scale, scale)); }
    // Rotation about z in degrees, counter-clockwise.
    float localRotation() const;
    void SetLocalRotation(float degrees) const;

    float alpha() const;
    void SetAlpha(float alpha) const;

    Widget parent() const;
    void SetParent(const Widget& parent, bool keepLocal = false) const {
        node().SetParent(parent.node(), keepLocal);
    }
    int siblingIndex() const { return node().siblingIndex(); }
    void SetSiblingIndex(int index) const { node().SetSiblingIndex(index); }
    void SetAsLastSibling() const { node().SetAsLastSibling(); }

    // Tweens in one line, owned by the node (they die silently with it); each returns the tween, whose
    // settings chain: `icon.TweenScale(1.2f, 0.05f).Loops(2, engine::Loop::Yoyo)`.
    // Moves the pivot to a canvas point, to an anchored position, or by a canvas offset.
    Tween TweenPosition(QVector2D canvasPoint, float seconds) const;
    Tween TweenAnchoredPosition(QVector2D position, float seconds) const;
    Tween TweenMoveBy(QVector2D offset, float seconds) const;
    Tween TweenScale(float scale, float seconds) const;
    // Counter-clockwise degrees, the whole way: 0 to 720 turns twice.
    Tween TweenRotation(float degrees, float seconds) const;
    Tween TweenAlpha(float alpha, float seconds) const;
    Tween TweenSize(QVector2D size, float seconds) const;
    // The item's `color` and `fillAmount` (a label's text colour, a picture's tint and fill).
    Tween TweenColor(const QColor& color, float seconds) const;
    Tween TweenFill(float amount, float seconds) const;
    // Hops to a canvas point `count` times, each rising `power` units; follows canvas points.
    Tween TweenJump(QVector2D canvasPoint, float power, int count, float seconds) const;
    // Punches and shakes (PunchAndShake) move the anchored position, the scale and the rotation.

    // The tweenable values themselves, for the timeline's own kinds and sequences.
    Property<QVector2D> positionProperty() const;
    Property<QVector2D> anchoredPositionProperty() const;
    Property<float> scaleProperty() const;
    Property<float> rotationProperty() const;
    Property<float> alphaProperty() const;

private:
    friend class PunchAndShake<Widget, QVector2D, float, float>;
    Property<QVector2D> punchedPosition() const { return anchoredPositionProperty(); }
    Property<float> punchedScale() const { return scaleProperty(); }
    Property<float> punchedRotation() const { return rotationProperty(); }

    Prop xProp{"x"}, yProp{"y"}, widthProp{"width"}, heightProp{"height"};
    Prop scaleProp{"scale"}, rotationProp{"rotation"}, opacityProp{"opacity"};
};

}  // namespace engine
