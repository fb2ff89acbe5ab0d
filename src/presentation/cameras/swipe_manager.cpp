#include "presentation/cameras/swipe_manager.h"

#include "engine/runtime/canvas.h"
#include "presentation/cameras/camera_controller.h"

ENGINE_BEHAVIOUR(SwipeManager);

void SwipeManager::Awake() {
    // Every movement counts: the detector keeps its own threshold, in pixels.
    dragThreshold = 0;
    OnSwipeLeftEvent = [this] { Rig()->RotateCameraLeft(); };
    OnSwipeRightEvent = [this] { Rig()->RotateCameraRight(); };
}

CameraController* SwipeManager::Rig() const {
    return rigNode ? rigNode.Get<CameraController>() : cameraController.get();
}

bool SwipeManager::Ignored() const {
    return !Rig() || Rig()->isStopped;
}

// The detector counts in window pixels, as a phone's touch does.
QVector2D SwipeManager::Pixels(QVector2D canvasPoint) {
    return canvasPoint * engine::CurrentCanvas().scale;
}

void SwipeManager::OnBeginDrag(const engine::PointerEvent& event) {
    if (Ignored()) return;
    detector.Press(Pixels(event.pressPosition), false);
    OnDrag(event);
}

void SwipeManager::OnDrag(const engine::PointerEvent& event) {
    if (Ignored() || (event.touch && detectSwipeOnlyAfterRelease)) return;
    Fire(detector.Move(Pixels(event.position)));
}

void SwipeManager::OnEndDrag(const engine::DragEnd& event) {
    if (event.cancelled) return;
    // A press that wandered less than a swipe's length is still a tap on the board.
    const float travel = (Pixels(event.position) - Pixels(event.pressPosition)).length();
    if (travel < SwipeDetector::SWIPE_THRESHOLD) return OnTap(event);
    if (!Ignored()) Fire(detector.Release(Pixels(event.position)));
}

// The area lies over the board's own taps and takes every press while it is on, so it hands taps on.
void SwipeManager::OnTap(const engine::PointerEvent& event) {
    if (OnTapped) OnTapped(event.position);
}

void SwipeManager::Fire(Swipe swipe) const {
    const auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    switch (swipe) {
        case Swipe::Left: return call(OnSwipeLeftEvent);
        case Swipe::Right: return call(OnSwipeRightEvent);
        case Swipe::Up: return call(OnSwipeUpEvent);
        case Swipe::Down: return call(OnSwipeDownEvent);
        case Swipe::None: return;
    }
}
