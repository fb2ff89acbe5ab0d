// Random taps, drags and Back presses over whatever the game shows, from the first start on, with the
// window losing focus, the network coming and going and the date jumping: nothing breaks, and from wherever
// it ends the map can still be reached.
#include "soak_fixture.h"

namespace soak {
namespace {

TEST_F(SoakTest, RandomPlayEndsWhereTheMapCanBeReached) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    const int actions = 1000 * Scale();
    for (int i = 0; i < actions; ++i) {
        RandomAction();
        if (i % 100 == 99)
            std::printf("%d random actions: %s\n", i + 1, Describe().c_str()), std::fflush(stdout);
    }
    EXPECT_TRUE(ReachMap()) << "seed " << Seed() << ", " << Describe();
}

}  // namespace
}  // namespace soak
