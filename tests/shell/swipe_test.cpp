// Swipes on a menu page, by real drags: one per axis until the page re-arms it, none on a diagonal.
#include "engine/runtime/templates.h"
#include "hub_fixture.h"
#include "shell/swipe_manager.h"

namespace shell_test {
namespace {

class SwipeTest : public HubTest {
protected:
    SwipeTest() {
        page = engine::Instantiate("ShellSwipeFixture");
        swipes = page.Get<SwipeManagerUI>();
        swipes->OnSwipeUpEvent.push_back([this] { ++ups; });
        swipes->OnSwipeLeftEvent.push_back([this] { ++lefts; });
    }
    ~SwipeTest() override { page.Destroy(); }
    // A drag in window pixels (the test window draws the canvas at half scale), y up.
    void DragPixels(float right, float up) { game.Drag("swipeArea", QVector2D(right, up) * 2, 3); }

    engine::Node page;
    SwipeManagerUI* swipes = nullptr;
    int ups = 0, lefts = 0;
};

TEST_F(SwipeTest, ASwipeOfEachAxisIsDeliveredOnceUntilRearmed) {
    DragPixels(5, 15);
    EXPECT_EQ(ups, 1);
    DragPixels(5, 15);
    EXPECT_EQ(ups, 1) << "nothing re-arms the vertical swipe";

    DragPixels(-30, 2);
    EXPECT_EQ(lefts, 1);
    DragPixels(-30, 2);
    EXPECT_EQ(lefts, 1);
    swipes->isSwipedHorizontal = false;
    DragPixels(-30, 2);
    EXPECT_EQ(lefts, 2);
}

TEST_F(SwipeTest, DiagonalsUnboundDirectionsAndTheStoryLockDeliverNothing) {
    DragPixels(15, 15);
    EXPECT_EQ(ups + lefts, 0);
    DragPixels(30, 0);  // right has no listener
    EXPECT_FALSE(swipes->isSwipedHorizontal);
    swipes->disableSwipeStoryFTUE = true;
    DragPixels(-30, 0);
    EXPECT_EQ(lefts, 0);
}

}  // namespace
}  // namespace shell_test
