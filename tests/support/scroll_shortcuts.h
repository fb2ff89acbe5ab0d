#pragma once
// The shortcuts of a scrolled list: a tap on the side the list moved towards jumps to that end, a tap on
// the other returns to where the list opened, and both go once the list has been at rest a while.
#include <QString>

class QQuickItem;

namespace test {

class Game;

// `view` reports its place as normalizedPosition; `end` is where the jump lands, `opening` where the
// list opened.
void ExpectScrollShortcuts(Game& game, const QQuickItem* view, const QString& jump, double end,
                           const QString& back, double opening);

}  // namespace test
