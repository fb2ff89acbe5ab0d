// The animations any part asks for on the event bus, by stepped time.
#include "core/event_manager.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "hub_fixture.h"

namespace shell_test {
namespace {

// The page is created after the HubTest base is built and destroyed before that base goes, so the
// cards have a running engine for their whole life.
class SharedAnimationsTest : public HubTest {
protected:
    SharedAnimationsTest() : page(engine::Instantiate("ShellAnimationFixture")) {}
    ~SharedAnimationsTest() override { page.Destroy(); }
    engine::Group Card(const char* name) { return engine::Group(page.Find(name)); }
    engine::Node page;
};

TEST_F(SharedAnimationsTest, ASecondCardFadeReplacesTheFirst) {
    const std::vector<engine::Group> cards{Card("cardA"), Card("cardB")};
    EventManager::FadeUIElementsEventCaller(cards, 0.2f, 1, false);
    game.Step(0.3);
    // This second request arrives 0.3 s into a fade of 1 s. Were both left running, the first
    // would end 0.2 s after the second and leave the cards at 0.2 instead of 0.8.
    EventManager::FadeUIElementsEventCaller(cards, 0.8f, 0.5f, true);
    game.Step(1.5);
    for (const engine::Group& card : cards) {
        EXPECT_FLOAT_EQ(card.groupAlpha(), 0.8f);
        EXPECT_TRUE(card.interactable());
    }
}

TEST_F(SharedAnimationsTest, ABounceGoesOutAndBackThenCallsBack) {
    engine::Widget mover(page.Find("mover"));
    const QVector2D start = mover.localPosition();
    bool done = false;
    EventManager::BounceAnimationEventCaller(mover.node(), QVector3D(0, 1, 0), 40, 9, 2,
                                             [&] { done = true; });
    // The far point, 40 up, is checked at 0.25 s and the return at 0.52 s. The callback belongs to
    // the end of the whole trip, so it must still be silent at the far point.
    game.Step(0.25);
    EXPECT_NEAR(mover.localPosition().y(), start.y() + 40, 1);
    EXPECT_FALSE(done);
    game.Step(0.27);
    EXPECT_TRUE(done);
    EXPECT_NEAR(mover.localPosition().y(), start.y(), 0.01);
}

// Three flashes of 0.1 s each way; a second hit during them starts again from the figure's own colour.
TEST_F(SharedAnimationsTest, AHitFlashesTheMaterialToItsColourAndBackLoopsTimes) {
    engine::Node object(page.Find("figureMaterial"));
    ASSERT_TRUE(object);
    engine::Material mat(object);
    auto emission = [&] { return mat.value("_EmissionColor").value<QColor>(); };
    const QColor rest("#102030");
    EventManager::HitOverlayEventCaller(mat, 3, Qt::white, 0.1f);
    game.Step(0.1);
    EXPECT_GT(emission().valueF(), 0.9);
    game.Step(0.1);
    // The resting colour #102030 has a brightness of 48/255, about 0.19, so 0.3 leaves room for it
    // but not for a flash.
    EXPECT_LT(emission().valueF(), 0.3);
    EventManager::HitOverlayEventCaller(mat, 3, Qt::white, 0.1f);
    // Three flashes of 0.2 s end 0.6 s after the second hit: at 0.55 s the last one is fading, at
    // 0.65 s it is over. Exact equality with the resting colour shows that the restart did not
    // take a half-flashed colour as its base.
    game.Step(0.55);
    EXPECT_NE(emission(), rest);  // the last flash is still on its way back
    game.Step(0.1);
    EXPECT_EQ(emission(), rest);
}

TEST_F(SharedAnimationsTest, TheCrossFadeSwapsTheTwoGroupsAndBack) {
    engine::Group a = Card("cardA"), b = Card("cardB");
    EventManager::FadeInOutAnimationEventCaller(a, b, 1, 0.5f, 0.2f, false);
    game.Step(1.3);  // group one has faded out
    EXPECT_FLOAT_EQ(a.groupAlpha(), 0);
    game.Step(0.5);  // the pause after it, then group two in
    EXPECT_FLOAT_EQ(b.groupAlpha(), 1);
    // No second request is made: the one call also brings group one back, here by 4.8 s in all.
    game.Step(3);
    EXPECT_FLOAT_EQ(a.groupAlpha(), 1);
    EXPECT_FLOAT_EQ(b.groupAlpha(), 0);
}

TEST_F(SharedAnimationsTest, RequestsWhileNoAnimatorIsEnabledAreLost) {
    page.SetActive(false);
    engine::Group a = Card("cardA");
    EventManager::FadeUIElementsEventCaller({a}, 0, 0.1f, true);
    // This is five times the length of the fade, so a fade that did run would have reached 0.
    game.Step(0.5);
    EXPECT_FLOAT_EQ(a.groupAlpha(), 1);
}

}  // namespace
}  // namespace shell_test
