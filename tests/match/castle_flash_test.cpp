// On the Sprint layout a landing strip that reaches a castle flashes the seat's castle walls in the court's
// gold, twice, and leaves them as they were.
#include <gtest/gtest.h>

#include <QColor>

#include "engine/runtime/templates.h"
#include "match/board/cell_handler.h"
#include "match/match_fixture.h"
#include "shell/common_animations.h"
#include "warriors/warrior_controller.h"

namespace {

TEST(CastleFlash, ASprintStripReachingTheCastleFlashesItsWallsGoldTwice) {
    test::MatchStage match({.arena = "Dwarka", .seed = 2});
    engine::Node animations = engine::Instantiate("BoardGroup");
    animations.Add<CommonAnimations>();
    match.game().Step(0.1);
    PlayerController* seat = match.human();
    ASSERT_EQ(match.driver().layout, LayoutType::Sprint);
    ASSERT_NE(seat->tolvaneCell, nullptr);
    const engine::Material& walls = seat->tolvaneCell->fortMaterial();
    ASSERT_TRUE(walls);
    const auto emission = [&] { return walls.value("_EmissionColor").value<QColor>(); };
    const QColor rest = emission(), gold = seat->tolvaneCell->goldPileEmission();
    float delay = 0;
    seat->warriorControllers.front()->CreateLandingStripAnimSeq({seat->tolvaneCell}, delay, 0.1f, 0.2f,
                                                                false);
    // Flashes counted as the walls pass half way to the gold.
    const double half = (rest.valueF() + gold.valueF()) / 2;
    int flashes = 0;
    bool lit = false;
    for (int frame = 0; frame < 150; ++frame) {
        match.game().Step(1.0 / 60);
        const bool now = emission().valueF() > half;
        if (now && !lit) ++flashes;
        lit = now;
    }
    EXPECT_EQ(flashes, 2);
    EXPECT_EQ(emission(), rest);
    animations.Destroy();
}

}  // namespace
