/*
 * Checks that interface sounds are heard directly until a route is set, and then go to the route
 * instead.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "support/game.h"

namespace audio_test {
namespace {

TEST_F(AudioTest, InterfaceSoundsPlayOnTheEnginesSourceUntilTheGameRoutesThem) {
    WriteTone(content.path(), "sound/ui/press", 0.3, 660, 0.5);
    engine::PlayUiSound("sound/ui/press");
    EXPECT_GT(Measure(Listen(0.2)).rms, 0.1);

    std::vector<std::string> routed;
    engine::SetUiSoundRoute([&](const engine::ClipRef& clip) { routed.push_back(clip->Address()); });
    // Lets the 0.3 s sound finish, so the silence check below is not disturbed.
    Listen(0.2);
    engine::PlayUiSound("sound/ui/press");
    const test::ExpectWarning missing("'sound/ui/no_such_sound'");
    engine::PlayUiSound("sound/ui/no_such_sound");  // reported, not thrown
    EXPECT_EQ(missing.seen(), 1);
    EXPECT_EQ(routed, std::vector<std::string>{"sound/ui/press"});
    EXPECT_LT(Measure(Listen(0.2)).peak, 1e-4);
    // The route refers to the local list and must go before it.
    engine::SetUiSoundRoute({});
}

}  // namespace
}  // namespace audio_test
