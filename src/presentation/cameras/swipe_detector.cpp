/*
 * Keeps two points: fingerDown is the latest position and fingerUp the reference that travel is
 * measured from. Press sets both, Move and Release advance the first, and Test moves the reference
 * up whenever a swipe fires.
 */
#include "presentation/cameras/swipe_detector.h"

#include <cmath>

Swipe SwipeDetector::Press(QVector2D at, bool onUi) {
    isUIClicked = onUi;
    if (!onUi) fingerDown = fingerUp = at;
    return Swipe::None;
}

Swipe SwipeDetector::Move(QVector2D at) {
    if (isUIClicked) return Swipe::None;
    fingerDown = at;
    return Test();
}

Swipe SwipeDetector::Release(QVector2D at) {
    if (isUIClicked) {
        isUIClicked = false;
        isSwipeActive = false;
        return Swipe::None;
    }
    fingerDown = at;
    return Test();
}

float SwipeDetector::verticalMove() const {
    return std::abs(fingerDown.y() - fingerUp.y());
}

float SwipeDetector::horizontalValMove() const {
    return std::abs(fingerDown.x() - fingerUp.x());
}

// Below the threshold nothing changes, so the distance keeps growing from the same reference.
Swipe SwipeDetector::Test() {
    const float dy = fingerDown.y() - fingerUp.y(), dx = fingerDown.x() - fingerUp.x();
    Swipe swipe = Swipe::None;
    // Both comparisons are strict: a travel of exactly 10, or an exact diagonal such as 20 by 20,
    // fires nothing.
    if (verticalMove() > SWIPE_THRESHOLD && verticalMove() > horizontalValMove()) {
        swipe = dy > 0 ? Swipe::Up : Swipe::Down;
    } else if (horizontalValMove() > SWIPE_THRESHOLD && horizontalValMove() > verticalMove()) {
        isSwipeActive = true;
        swipe = dx > 0 ? Swipe::Right : Swipe::Left;
    }
    // A drag to the right in steps of 5 pixels fires at 15, and again at 30, since measuring
    // restarts here.
    if (swipe != Swipe::None) fingerUp = fingerDown;
    return swipe;
}
