#pragma once
// Qt's own animations (a template's NumberAnimation, a particle system) run on a timer of their own, sixty
// times a second, whether or not the window is seen. While it is out of sight they move only with the
// hidden window's steps, and once it is back they run on their own timer again.
#include <QAnimationDriver>

namespace engine {

class HiddenAnimations {
public:
    HiddenAnimations() = default;
    HiddenAnimations(const HiddenAnimations&) = delete;
    HiddenAnimations& operator=(const HiddenAnimations&) = delete;
    ~HiddenAnimations();

    // Once a frame of the window's loop: while the window is `hidden`, the animations advance to now.
    void Frame(bool hidden);

private:
    QAnimationDriver driver;
    bool following = false;
};

}  // namespace engine
