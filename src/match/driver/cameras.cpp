// The match's calls to its cameras go to the rig and the board's swipe control that the level lends.
#include "match/game_controller.h"
#include "presentation/cameras/camera_position_finder.h"
#include "presentation/cameras/camera_zoom_controller.h"
#include "presentation/cameras/swipe_manager.h"

// The camera parts are optional: without a zoom controller the zoom calls do nothing, and the
// match goes on.
void GameController::CamZoomAt(QVector3D world, float zoom, float speed, bool zoom2d) {
    if (cameraZoom) cameraZoom->CamZoomAt(world, zoom, speed, zoom2d);
}

void GameController::ResetCamZoom(float fromZoom, float speed) {
    if (cameraZoom) cameraZoom->ResetCamZoom(fromZoom, speed);
}

void GameController::EnableSwipe(bool enable) {
    if (swipeManager) swipeManager->SetEnabled(enable);
}

bool GameController::isSwipeActive() const {
    // A level without a swipe control reads as not swiping, so callers need no check of their own.
    return swipeManager && swipeManager->state().isSwipeActive;
}

void GameController::ResetPositionFinder() {
    // Resets only a zoomed-in camera, so a call at any other time leaves the view alone.
    if (cameraPositionFinder && cameraPositionFinder->IsZoomedIn) cameraPositionFinder->Reset();
}

QVector3D GameController::cameraPosition() const {
    // Without a position finder the answer comes from the WarriorMatch base class.
    return cameraPositionFinder ? cameraPositionFinder->CameraPosition() : WarriorMatch::cameraPosition();
}
