/*
 * Sends taps, key presses on controls and back presses, and counts which listeners hear them.
 * Button listeners belong to the item rather than to the handle that added them, and an optional
 * watch ends them with their owner. Back handlers are asked from the newest to the oldest until
 * one returns true.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "engine/runtime/control_reach.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/input.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

TEST(Input, ATapReachesAVisibleControlButNotACoveredDisabledOrBlockedOne) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    std::map<std::string, int> presses;
    for (const char* id : {"open", "covered", "disabled", "inBlockedGroup"})
        engine::Button(page.Find(id)).AddListener([&presses, id] { ++presses[id]; });

    // Tap returns true for a control it finds, even when the press does not get through; the
    // counts tell which one was reached.
    for (const char* id : {"open", "covered", "disabled", "inBlockedGroup"}) EXPECT_TRUE(game.Tap(id)) << id;
    // Comparing the whole map also shows that the other three never added an entry.
    EXPECT_EQ(presses, (std::map<std::string, int>{{"open", 1}}));

    // Hidden, a control cannot be found, let alone tapped.
    page.Find("open").SetActive(false);
    EXPECT_FALSE(game.Tap("open"));
    EXPECT_EQ(presses["open"], 1);
}

// A control pressed for a key is pressed only where a finger's tap would reach it, and then as that tap.
TEST(Input, AControlIsTappedForAKeyOnlyWhereATapWouldReachIt) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    std::map<std::string, int> presses;
    for (const char* id : {"open", "covered", "disabled", "inBlockedGroup"}) {
        engine::Button(page.Find(id)).AddListener([&presses, id] { ++presses[id]; });
        // Unlike Tap, the result here says whether the control was pressed.
        EXPECT_EQ(engine::TapControl(qobject_cast<QQuickItem*>(page.Find(id).get())),
                  id == std::string("open"))
            << id;
    }
    EXPECT_EQ(presses, (std::map<std::string, int>{{"open", 1}}));
    page.Find("open").SetActive(false);
    EXPECT_FALSE(engine::TapControl(qobject_cast<QQuickItem*>(page.Find("open").get())));
    EXPECT_FALSE(engine::TapControl(nullptr));
}

// The first listener's owner ends with the inner block, before the tap. The second removes the
// third during the same tap, before its turn, so neither raises the count.
TEST(Input, AListenerWithAnEndedOwnerIsSkippedAndListenersMayRemoveEachOther) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    engine::Button button(page.Find("open"));
    int calls = 0;
    int second = 0;
    {
        engine::Lifetime owner;
        button.AddListener([&] { ++calls; }, owner.watch());
    }
    // Captures the variable by reference, since the id it removes is only assigned by the next
    // AddListener.
    button.AddListener([&] { button.RemoveListener(second); });
    second = button.AddListener([&] { ++calls; });
    ASSERT_TRUE(game.Tap("open"));
    EXPECT_EQ(calls, 0);
}

TEST(Input, ACopiedHandleSharesTheItemsListenersAfterTheOriginalIsGone) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    auto original = std::make_unique<engine::Button>(page.Find("open"));
    const engine::Button copy = *original;
    original.reset();
    int calls = 0;
    copy.AddListener([&] { ++calls; });
    ASSERT_TRUE(game.Tap("open"));
    EXPECT_EQ(calls, 1);
}

TEST(Input, BackGoesToTheNewestHandlerThatTakesIt) {
    std::vector<int> seen;
    engine::Lifetime a, b, c;
    engine::OnBack([&] { return seen.push_back(1), true; }, a.watch());
    engine::OnBack([&] { return seen.push_back(2), false; }, b.watch());
    engine::OnBack([&] { return seen.push_back(3), true; }, c.watch());
    c.End();
    EXPECT_TRUE(engine::PressBack());
    // The handler of c has ended, 2 declines by returning false, and 1 takes the press.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    a.End();
    b.End();
    EXPECT_FALSE(engine::PressBack());
}

}  // namespace
