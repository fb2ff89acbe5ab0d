/*
 * Turns finger movement over one widget into calls to four listener lists. Down sets the start
 * point; Moved and Up set the current point and call Check, which compares the two with the
 * thresholds. After a recognised swipe the finger's position becomes the new start point. The
 * isSwiped flags then block further delivery on that axis until code outside this class clears
 * them.
 */
#include "shell/swipe_manager.h"

#include <cmath>

#include "shell/user_interface.h"

void SwipeManagerUI::Awake() {
    auto at = [this] { return swipeArea.Get("at").toPointF(); };
    engine::Listeners("down()").Add(
        swipeArea.object(), [this, at](const QVariant&) { Down(at()); }, watch());
    engine::Listeners("moved()").Add(
        swipeArea.object(), [this, at](const QVariant&) { Moved(at()); }, watch());
    engine::Listeners("up()").Add(
        swipeArea.object(), [this, at](const QVariant&) { Up(at()); }, watch());
}

bool SwipeManagerUI::Allowed() const {
    const auto* hub = UserInterface::instance();
    // With no hub there is nobody to forbid swipes, so they are allowed.
    return !hub || hub->swipeAllowed;
}

void SwipeManagerUI::Down(QPointF at) {
    if (!Allowed()) return;
    fingerDown = fingerUp = at;
}

void SwipeManagerUI::Moved(QPointF at) {
    if (!Allowed() || detectSwipeOnlyAfterRelease) return;
    fingerDown = at;
    Check();
}

void SwipeManagerUI::Up(QPointF at) {
    if (!Allowed()) return;
    fingerDown = at;
    Check();
}

void SwipeManagerUI::Check() {
    // Window pixels run down; a swipe up is a rise.
    const double dy = fingerUp.y() - fingerDown.y();
    // With both thresholds at 10, a move of 3 right and 25 up is vertical. A move of 15 and 15
    // passes neither test, nor does one of exactly 10; the start point then stays, so later
    // movement can still decide the gesture.
    const double dx = fingerDown.x() - fingerUp.x();
    const bool vertical = std::abs(dy) > V_SWIPE_THRESHOLD && std::abs(dx) < SWIPE_THRESHOLD;
    const bool horizontal = std::abs(dy) < V_SWIPE_THRESHOLD && std::abs(dx) > SWIPE_THRESHOLD;
    if (!vertical && !horizontal) return;
    if (vertical) {
        const Listeners& listeners = dy > 0 ? OnSwipeUpEvent : OnSwipeDownEvent;
        // The flag is set just when somebody listens, so an unhandled swipe does not block the
        // axis.
        if (!listeners.empty() && !isSwipedVertical) {
            isSwipedVertical = true;
            Deliver(listeners);
        }
    } else {
        const Listeners& listeners = dx > 0 ? OnSwipeRightEvent : OnSwipeLeftEvent;
        if (!listeners.empty() && !isSwipedHorizontal && !disableSwipeStoryFTUE) {
            // Set before the delivery, so that a listener which clears the flag to re-arm the axis
            // has the last word.
            isSwipedHorizontal = true;
            Deliver(listeners);
        }
    }
    // The start point moves even when nothing was delivered; otherwise one long drag would count
    // as a swipe again at each further move.
    fingerUp = fingerDown;
}

void SwipeManagerUI::Deliver(const Listeners& listeners) {
    // A listener may bind or unbind others, which changes the list being walked.
    const Listeners copy = listeners;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& listener : copy)
        if (listener) listener();
}

ENGINE_BEHAVIOUR(SwipeManagerUI);
