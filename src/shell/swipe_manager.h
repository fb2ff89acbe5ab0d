#pragma once
// Swipe detection for the menu screens. A swipe is measured from where the finger went down (or from the
// last swipe) and delivered once per axis: the screens that page sideways re-arm the horizontal one after
// each swipe they handle. Nothing is detected while the hub forbids swipes.
#include <QPointF>
#include <functional>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"

class SwipeManagerUI : public engine::Behaviour {
public:
    using Listeners = std::vector<std::function<void()>>;
    Listeners OnSwipeLeftEvent, OnSwipeRightEvent, OnSwipeUpEvent, OnSwipeDownEvent;
    bool disableSwipeStoryFTUE = false;
    bool isSwipedVertical = false;
    bool isSwipedHorizontal = false;

protected:
    void Awake() override;

private:
    void Down(QPointF at);
    void Moved(QPointF at);
    void Up(QPointF at);
    void Check();
    static void Deliver(const Listeners& listeners);
    bool Allowed() const;

    engine::Widget swipeArea{this, "swipeArea"};
    engine::Tuned<bool> detectSwipeOnlyAfterRelease{this, "detectSwipeOnlyAfterRelease", false};
    engine::Tuned<float> SWIPE_THRESHOLD{this, "swipeThreshold", 10};
    engine::Tuned<float> V_SWIPE_THRESHOLD{this, "verticalSwipeThreshold", 10};
    QPointF fingerDown, fingerUp;
};
