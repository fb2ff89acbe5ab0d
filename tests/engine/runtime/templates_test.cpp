/*
 * Checks how instances and clones join the node tree, what a clone takes from its original, and
 * how reparenting and sibling moves change pose and order. The recorders' shared log shows which
 * behaviours woke, so it is cleared just before the step under test. Each test builds its own game
 * and trees from LifecycleFixture, whose own child takes index 0 ahead of added instances.
 */
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "recorder.h"
#include "support/game.h"

namespace {

TEST(Templates, AnInstanceGoesUnderItsParentAndACloneCopiesLiveStateAndWakesAnew) {
    test::Game game;
    test::Log().clear();
    engine::Node holder = engine::Instantiate("LifecycleFixture");
    engine::Node original = engine::Instantiate("LifecycleFixture", holder);
    EXPECT_EQ(original.parent(), holder);
    EXPECT_EQ(holder.childCount(), 2);  // its own child, then the instance

    engine::Widget(original).Set("x", 42.0);
    original.Find("grandchild").SetActive(false);
    // Unlike x and the inactive grandchild, this does not reach the clone: its entries below read
    // "root:", not "changed:".
    original.Get<test::Recorder>()->tag.Set("changed");
    game.Step(1.0 / 60);
    test::Log().clear();

    engine::Node copy = engine::Clone(original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy.parent(), holder);
    EXPECT_EQ(copy.siblingIndex(), original.siblingIndex() + 1);
    EXPECT_DOUBLE_EQ(engine::Widget(copy).Get("x").toDouble(), 42.0);
    EXPECT_FALSE(copy.Find("grandchild").activeSelf());
    // The copy's behaviours are new ones, tuned from the template, and the inactive one sleeps.
    EXPECT_EQ(test::Log(),
              (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_NE(copy.Get<test::Recorder>(), original.Get<test::Recorder>());
}

TEST(Templates, ReparentingKeepsTheCanvasPoseUnlessAskedToKeepTheLocalOne) {
    test::Game game;
    engine::Node a = engine::Instantiate("LifecycleFixture");
    engine::Node b = engine::Instantiate("LifecycleFixture");
    engine::Widget(a).Set("x", 100.0);
    engine::Widget(b).Set("x", 400.0);
    engine::Widget(b).Set("scale", 2.0);
    engine::Widget moved(a.Find("child"));
    moved.Set("x", 10.0);
    const QVector2D before = moved.position();
    moved.node().SetParent(b);
    EXPECT_EQ(moved.parent().node(), b);
    EXPECT_NEAR(moved.position().x(), before.x(), 1e-3);
    EXPECT_NEAR(moved.position().y(), before.y(), 1e-3);
    // Under a parent scaled by 2, a local scale of 0.5 keeps the child at its former size of 1.
    EXPECT_NEAR(moved.localScale().x(), 0.5f, 1e-6);
    const double localX = moved.Get("x").toDouble();
    moved.node().SetParent(a, true);
    EXPECT_DOUBLE_EQ(moved.Get("x").toDouble(), localX);
    EXPECT_NEAR(moved.localScale().x(), 0.5f, 1e-6);
}

TEST(Templates, SiblingOrderIsDrawOrder) {
    test::Game game;
    engine::Node parent = engine::Instantiate("LifecycleFixture");
    engine::Node a = engine::Instantiate("LifecycleFixture", parent);
    engine::Node b = engine::Instantiate("LifecycleFixture", parent);
    EXPECT_EQ(a.siblingIndex(), 1);
    EXPECT_EQ(b.siblingIndex(), 2);
    // The order goes from child, a, b to b, child, a.
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.child(0), b);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.child(2), a);
}

}  // namespace
