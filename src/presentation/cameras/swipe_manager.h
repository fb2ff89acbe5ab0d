#pragma once
// Turns drags over the board into swipes and swipes into the rig's swivel steps. It sits on an area that
// lies under the HUD, so a press that begins on a HUD element never reaches it and never turns the
// camera. While the rig is stopped it ignores all input.
#include <functional>

#include "engine/runtime/drag.h"
#include "engine/runtime/fields.h"
#include "presentation/cameras/swipe_detector.h"

class CameraController;

class SwipeManager : public engine::DragSource {
public:
    // What a swipe in each direction does; by default left and right swivel the rig.
    std::function<void()> OnSwipeLeftEvent, OnSwipeRightEvent, OnSwipeUpEvent, OnSwipeDownEvent;
    // A press released before it travelled far enough to drag: a tap on the board, at that canvas point.
    std::function<void(QVector2D canvasPoint)> OnTapped;
    const SwipeDetector& state() const { return detector; }
    // The rig, when the level sets it from code rather than in the template.
    void SetCameraController(const engine::Node& rig) { rigNode = rig; }
    CameraController* Rig() const;

protected:
    void Awake() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::DragEnd& event) override;
    void OnTap(const engine::PointerEvent& event) override;

private:
    bool Ignored() const;
    void Fire(Swipe swipe) const;
    static QVector2D Pixels(QVector2D canvasPoint);

    engine::Ref<CameraController> cameraController{this, "cameraController", engine::optional};
    engine::Node rigNode;
    engine::Tuned<bool> detectSwipeOnlyAfterRelease{this, "detectSwipeOnlyAfterRelease", false};
    SwipeDetector detector;
};
