// The hand cards' effects on real templates: the slot card's spin, bob, border and shine, the played
// card's dissolve and outline, the orb's open and close, and the shine sweep of a picture.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/widget.h"
#include "presentation/effects/card_vfx.h"
#include "presentation/effects/shine_swipe_shader.h"
#include "shell/common_animations.h"
#include "support/game.h"

namespace {

// Plays the card effects on instantiated templates and reads the results back from the scene, as
// shader properties, widget positions and rotations. Effects are started either directly on the
// component or through the static EventManager calls, and the game clock is then stepped to chosen
// moments of each animation. The steps within a test add up, so changing one of them moves every
// later check.
float Value(const engine::Node& host, const char* id, const char* property) {
    // A property the object lacks reads as 0 here, so a check for 0 alone does not prove that the
    // name is right.
    return host.Find(id).get()->property(property).toFloat();
}

// Clockwise turns come out negative.
float Turn(const engine::Node& card) {
    return engine::Widget(card.Find("mandalaImage")).localRotation();
}

TEST(HandCardEffects, PausingOneCardStopsEveryMandalaAndSettlesItsIcon) {
    test::Game game;
    engine::Node a = engine::Instantiate("HandCardVfx");
    engine::Node b = engine::Instantiate("HandCardVfx");
    game.Step(0.1);
    auto* fxA = a.Get<CardInSlotVfx>();
    auto* fxB = b.Get<CardInSlotVfx>();
    ASSERT_TRUE(fxA && fxB);
    const engine::Widget icon(a.Find("cardImage"));
    // The icon's resting height is taken from the mandala behind it, which turns but is not
    // expected to bob; the paused icon must settle at exactly this height.
    const float rest = engine::Widget(a.Find("mandalaImage")).anchoredPosition().y();
    fxA->StartCardElementAnim();
    fxB->StartCardElementAnim();
    game.Step(1.5);
    // At six seconds a turn, 1.5 s gives about -90 degrees, so -60 leaves room for a slow start.
    EXPECT_LT(Turn(a), -60);  // clockwise, a turn per six seconds
    EXPECT_LT(Turn(b), -60);
    EXPECT_NE(icon.anchoredPosition().y(), rest);  // bobbing

    // Only the first card is paused, yet the second card's mandala must stop too: the spin is
    // shared, while the icon's bob is checked on the paused card alone.
    fxA->PauseAnimation(true);
    const float stoppedA = Turn(a), stoppedB = Turn(b);
    game.Step(1);
    EXPECT_FLOAT_EQ(Turn(a), stoppedA);
    EXPECT_FLOAT_EQ(Turn(b), stoppedB);
    EXPECT_FLOAT_EQ(icon.anchoredPosition().y(), rest);

    fxA->PauseAnimation(false);  // the bob comes back, the spin does not
    game.Step(0.3);
    EXPECT_NE(icon.anchoredPosition().y(), rest);
    EXPECT_FLOAT_EQ(Turn(a), stoppedA);
}

TEST(HandCardEffects, TheBorderAndOutlineFollowTheCardsStateAndTheShineSweepsLate) {
    test::Game game;
    engine::Node card = engine::Instantiate("HandCardVfx");
    game.Step(0.1);
    auto* fx = card.Get<CardInSlotVfx>();
    fx->ChangeCardBorderVisiblity(0);
    EXPECT_FALSE(card.Find("boundryImage").activeSelf());
    EXPECT_FLOAT_EQ(Value(card, "mat", "outlineAlpha"), 0);
    fx->ChangeCardBorderVisiblity(0.95f);
    EXPECT_TRUE(card.Find("boundryImage").activeSelf());
    EXPECT_FLOAT_EQ(Value(card, "mat", "outlineAlpha"), 0.95f);

    fx->CardShineVisibility(false);
    EXPECT_EQ(card.Find("mat").get()->property("shineColor").value<QColor>().alphaF(), 0);
    fx->CardShineEffect(0.5f, 1.2f);
    // The steps reach 0.45 s, just short of the 0.5 s wait, so the shine has not moved yet.
    game.Step(0.45);
    EXPECT_FLOAT_EQ(Value(card, "mat", "shineLocation"), 0);
    // Now 1.3 s have passed, 0.8 s of them in the sweep: 0.8 / 1.5 of 1.2 is 0.64, inside the
    // tolerance around 0.6.
    game.Step(0.85);  // half way through the 1.5 s sweep
    EXPECT_NEAR(Value(card, "mat", "shineLocation"), 0.6, 0.05);
    game.Step(1);
    EXPECT_FLOAT_EQ(Value(card, "mat", "shineLocation"), 1.2f);
}

TEST(PlayedCardEffects, TheCardDissolvesAndTheOrbOpensAndClosesOnTheBus) {
    test::Game game;
    engine::Node played = engine::Instantiate("PlayedCardVfx");
    game.Step(0.05);
    const Material orb(played.Find("orb"));

    EventManager::CardAnimationBoundryVfxEventCaller();  // nothing remembered yet: nothing to light
    EXPECT_FLOAT_EQ(Value(played, "orb", "outlineAlpha"), 0);
    // The dissolve also makes the orb the remembered material, which is why the same outline call
    // that did nothing above lights it below.
    EventManager::DissolveCardVfxEventCaller(orb);
    EXPECT_FLOAT_EQ(Value(played, "orb", "fadeAmount"), -0.1f);
    game.Step(0.8);
    EXPECT_FLOAT_EQ(Value(played, "orb", "fadeAmount"), 1);
    EventManager::CardAnimationBoundryVfxEventCaller();
    EXPECT_FLOAT_EQ(Value(played, "orb", "outlineAlpha"), 0.65f);
    EXPECT_FLOAT_EQ(Value(played, "orb", "outlineGlow"), 60);

    // Opening and closing are one run: half open at 0.3 s, nearly open at 0.58 s, and closed again
    // by 1.35 s with the pinch back at 0.5.
    EventManager::ActivateOrbVfxEventCaller(orb);
    game.Step(0.3);
    EXPECT_NEAR(Value(played, "orb", "alpha"), 0.5, 0.05);
    EXPECT_NEAR(Value(played, "orb", "pinchUvAmount"), 0.25, 0.05);
    game.Step(0.28);
    EXPECT_GT(Value(played, "orb", "alpha"), 0.9);  // all but open
    game.Step(0.77);
    EXPECT_FLOAT_EQ(Value(played, "orb", "alpha"), 0);
    EXPECT_FLOAT_EQ(Value(played, "orb", "pinchUvAmount"), 0.5f);

    // Switched off, the played card's effects no longer answer.
    played.SetActive(false);
    // A listening effect would put the fade back to -0.1 at once, as seen above, so the unchanged
    // 1 is proof without a further step.
    EventManager::DissolveCardVfxEventCaller(orb);
    EXPECT_FLOAT_EQ(Value(played, "orb", "fadeAmount"), 1);
}

TEST(ShineSweep, ASweepRunsAfterItsWaitAndStartsOverAndTheBusAddsMore) {
    test::Game game;
    engine::Node host = engine::Instantiate("ShineFixture");
    game.Step(0.02);
    auto* shine = host.Get<CommonShineAnimation>();
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->sweepsRunning(), 1u);
    game.Step(2.45);
    EXPECT_FLOAT_EQ(shine->currentShinePos(), 1);  // still waiting
    // The wait ends during this step and the whole sweep fits in it. The material keeps the final
    // 2.5 while the component's own position is already reset for the next sweep.
    game.Step(1.5 + 0.1);
    EXPECT_NEAR(Value(host, "picture", "shineLocation"), 2.5, 0.05);  // speed 1 from 1, for 1.5 s
    EXPECT_FLOAT_EQ(shine->currentShinePos(), 1);                     // and back to the start

    EventManager::ShineAnimationEventCaller(0, 2, false, 0);
    EXPECT_EQ(shine->sweepsRunning(), 2u);
    host.SetActive(false);
    // The count stays at 2: an inactive host takes no new sweep from the bus.
    EventManager::ShineAnimationEventCaller(0, 2, false, 0);
    EXPECT_EQ(shine->sweepsRunning(), 2u);
}

}  // namespace
