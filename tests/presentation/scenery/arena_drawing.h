#pragma once
// An arena round its own board, as a level lays it out and the gallery draws it.
#include <QImage>
#include <QString>

#include "engine/runtime/node.h"

namespace test {
class Game;

struct ArenaLook {
    bool night = false;
    bool topView = false;
};

// The arena's view with its board built inside; the caller destroys it.
engine::Node MakeArena(const QString& arena, ArenaLook look = {});
// The arena a moment after it was made, then destroyed, with a moment to let it go.
QImage DrawArena(Game& game, const QString& arena, ArenaLook look = {});

}  // namespace test
