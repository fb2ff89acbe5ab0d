// Swipes over the board: the threshold, the dominant axis, repeated swipes along one drag, and presses
// that begin on the HUD.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/cameras/swipe_detector.h"

namespace {

// Presses at the start, moves a pixel a frame to the end and releases; the swipes that fired.
std::vector<Swipe> Drag(SwipeDetector& detector, QVector2D from, QVector2D to, bool onUi = false) {
    std::vector<Swipe> fired;
    const auto keep = [&](Swipe s) {
        if (s != Swipe::None) fired.push_back(s);
    };
    keep(detector.Press(from, onUi));
    const int steps = int(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    for (int i = 1; i <= steps; ++i) keep(detector.Move(from + (to - from) * float(i) / float(steps)));
    keep(detector.Release(to));
    return fired;
}

TEST(SwipeDetector, FiresPastTheThresholdAlongTheDominantAxis) {
    struct Case {
        QVector2D to;
        std::vector<Swipe> fired;
    };
    const Case cases[] = {
        {{10, 0}, {}},  // the threshold is strictly greater
        {{11, 0}, {Swipe::Right}},
        {{-11, 0}, {Swipe::Left}},
        {{0, 11}, {Swipe::Up}},
        {{0, -11}, {Swipe::Down}},
        {{20, 20}, {}},                                   // |dx| = |dy|: neither axis dominates
        {{100, 0}, std::vector<Swipe>(9, Swipe::Right)},  // one each 11 pixels of a slow drag
    };
    for (const Case& c : cases) {
        SwipeDetector detector;
        EXPECT_EQ(Drag(detector, {0, 0}, c.to), c.fired) << c.to.x() << "," << c.to.y();
    }
}

TEST(SwipeDetector, APressOnTheHudNeverSwipesAndTheNextPressWorks) {
    SwipeDetector detector;
    EXPECT_TRUE(Drag(detector, {0, 0}, {11, 0}).size() == 1);
    EXPECT_TRUE(detector.isSwipeActive);
    EXPECT_TRUE(Drag(detector, {0, 0}, {300, 0}, true).empty());
    // The release of a press that began on the HUD clears the swipe flag.
    EXPECT_FALSE(detector.isSwipeActive);
    EXPECT_FALSE(detector.isUIClicked);
    EXPECT_EQ(Drag(detector, {0, 0}, {-12, 3}), std::vector<Swipe>{Swipe::Left});
}

TEST(SwipeDetector, AVerticalSwipeLeavesTheSwipeFlagAlone) {
    SwipeDetector detector;
    Drag(detector, {0, 0}, {0, 30});
    EXPECT_FALSE(detector.isSwipeActive);
}

}  // namespace
