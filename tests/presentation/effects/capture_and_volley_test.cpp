// The capture weapons burn in, strike and burn away again on the captured warrior, the flames burst and
// stay lit, and the Arrows card's volley flies onto its warrior and lands before the warrior is shot back.
#include <gtest/gtest.h>

#include "presentation/effects/arrow_vfx.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_fixture.h"

namespace {

using CaptureEffects = test::WarriorTest;

engine::Node3D Strike(const CaptureVfx& fx) {
    return engine::Node3D(fx.node().Find("strike"));
}

TEST_F(CaptureEffects, EachWeaponBurnsInStrikesAndBurnsAwayInItsStatedTime) {
    WarriorController* victim = board.Place(b, 0, WarriorState::Active, 2);
    for (WeaponType weapon : {WeaponType::Gada, WeaponType::Sword, WeaponType::Trident, WeaponType::Axe}) {
        SCOPED_TRACE(int(weapon));
        CaptureVfx* fx = victim->CaptureVfxOf(weapon);
        ASSERT_NE(fx, nullptr);
        EXPECT_FLOAT_EQ(fx->dissolve(), 1);  // hidden between strikes
        fx->Show(true);
        bool done = false;
        const QVector3D rest =
            weapon == WeaponType::Trident ? Strike(*fx).localPosition() : Strike(*fx).localEuler();
        fx->AnimateGada(victim).OnComplete([&] { done = true; });
        board.game().Step(0.25);
        EXPECT_FLOAT_EQ(fx->dissolve(), 0);  // whole as it draws back
        const QVector3D drawn =
            weapon == WeaponType::Trident ? Strike(*fx).localPosition() : Strike(*fx).localEuler();
        board.game().Step(fx->strikeLength() - 0.5);
        EXPECT_FALSE(done);
        EXPECT_GT(fx->dissolve(), 0);  // burning away after the blow
        board.game().Step(0.35);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(fx->dissolve(), 1);
        EXPECT_NE(drawn, rest);
        fx->Show(false);
    }
}

TEST_F(CaptureEffects, FlamesBurstAfterTheirDelayAndAreLeftBurning) {
    WarriorController* victim = board.Place(b, 0, WarriorState::Active, 2);
    CaptureVfx* fire = victim->CaptureVfxOf(WeaponType::Fire);
    ASSERT_NE(fire, nullptr);
    fire->Show(true);
    bool done = false;
    fire->AnimateGada(victim).OnComplete([&] { done = true; });
    board.game().Step(0.05);
    EXPECT_FALSE(Strike(*fire).activeSelf());
    board.game().Step(0.15);
    EXPECT_TRUE(Strike(*fire).activeSelf());
    board.game().StepUntil([&] { return done; }, 5);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Strike(*fire).activeSelf());
}

TEST_F(CaptureEffects, TheVolleyLandsOnItsWarriorWhenTheSlowestArrowHasStruck) {
    WarriorController* target = board.Place(b, 0, WarriorState::Active, 2);
    auto* volley = target->node().GetInChildren<ArrowVFX>(true);
    ASSERT_NE(volley, nullptr);
    EXPECT_FALSE(engine::Node3D(volley->node()).activeSelf());
    volley->Retime({0.5f});
    int landed = 0;
    board.match.FireArrows(*target, [&] { ++landed; });  // the match's volley is the warrior's own
    board.game().Step(0.1);
    EXPECT_TRUE(engine::Node3D(volley->node()).activeSelf());
    const std::vector<engine::Node3D> arrows = volley->Arrows();
    ASSERT_FALSE(arrows.empty());
    for (const engine::Node3D& arrow : arrows) EXPECT_TRUE(arrow.activeSelf());
    board.game().Step(1.3);
    EXPECT_EQ(landed, 0);
    board.game().Step(0.15);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(engine::Node3D(volley->node()).activeSelf());
    for (const engine::Node3D& arrow : arrows) EXPECT_FALSE(arrow.activeSelf());

    // A second volley starts again from the spread high above, not from where the first one landed.
    volley->FireArrow(nullptr);
    board.game().Step(0.02);
    EXPECT_GT(arrows[0].position().y(), engine::Node3D(target->node()).position().y() + 2);
}

}  // namespace
