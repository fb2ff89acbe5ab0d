// Where the fan puts the cards of a hand, by the numbers the layout is built on.
#include <gtest/gtest.h>

#include "presentation/hud/fan_layout.h"

namespace {

// Runs the fan layout on a table of hands and compares each card's x, tilt and height with worked
// numbers, all for a width of 1000, so every hand is centred on 500.
struct FanCase {
    int n;
    float P, R;
    std::vector<float> x, tilt, y;
};

TEST(FanLayout, PlacesTiltsAndRaisesTheCardsOfAHand) {
    // The second card's rise is the gap times the tangent of the outer tilt: 173.33 x tan 12 is
    // 36.84, and 155 x tan 10 is 27.33. Four cards tilt 12, 6, -6, -12, not in even steps.
    const FanCase cases[] = {
        {1, 10, 10, {500}, {0}, {0}},
        {2, 10, 10, {460, 540}, {5, -5}, {0, 0}},
        {4, 10, 12, {240, 413.33f, 586.67f, 760}, {12, 6, -6, -12}, {0, 36.84f, 36.84f, 0}},
        {5, 10, 10, {190, 345, 500, 655, 810}, {10, 5, 0, -5, -10}, {0, 27.33f, 34.11f, 27.33f, 0}},
    };
    for (const FanCase& c : cases) {
        const FanPlaces fan = LayOutFan(1000, c.n, c.P, c.R);
        ASSERT_EQ(fan.positions.size(), size_t(c.n));
        for (int i = 0; i < c.n; ++i) {
            SCOPED_TRACE(testing::Message() << c.n << " cards, card " << i);
            EXPECT_NEAR(fan.positions[size_t(i)].x(), c.x[size_t(i)], 0.01);
            EXPECT_NEAR(fan.tilts[size_t(i)], c.tilt[size_t(i)], 0.01);
            EXPECT_NEAR(fan.positions[size_t(i)].y(), c.y[size_t(i)], 0.01);
        }
    }
    // An empty hand is valid input and yields no places.
    EXPECT_TRUE(LayOutFan(1000, 0, 10, 10).positions.empty());
}

}  // namespace
