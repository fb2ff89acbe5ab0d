/*
 * Taps a list's two shortcuts in turn, checking where the list lands after each.
 */
#include "support/scroll_shortcuts.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "support/game.h"

namespace test {

void ExpectScrollShortcuts(Game& game, const QQuickItem* view, const QString& jump, double end,
                           const QString& back, double opening) {
    const auto position = [view] { return view->property("normalizedPosition").toDouble(); };
    ASSERT_TRUE(game.Tap(jump));
    game.Step(0.1);
    EXPECT_DOUBLE_EQ(position(), end);
    ASSERT_TRUE(game.Tap(back));
    game.Step(0.1);
    EXPECT_NEAR(position(), opening, 1e-6);
    // The long rest comes last, since the second tap needs its shortcut still on screen.
    game.Step(4.5);
    EXPECT_FALSE(game.Find(jump));
    EXPECT_FALSE(game.Find(back));
}

}  // namespace test
