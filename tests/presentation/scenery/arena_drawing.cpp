/*
 * Builds an arena's view from a template, sets its look and lays the board of the same name under
 * its boardRoot, for a caller to keep or for one picture.
 */
#include "presentation/scenery/arena_drawing.h"

#include "engine/runtime/templates.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"
#include "support/game.h"

namespace test {

engine::Node MakeArena(const QString& arena, ArenaLook look) {
    engine::Node view = engine::Instantiate("ArenaView");
    view.get()->setProperty("name", arena);
    view.get()->setProperty("night", look.night);
    view.get()->setProperty("topView", look.topView);
    engine::Instantiate("LevelBoard", view.Find("boardRoot")).Get<LevelBoard>()->Build(LoadBoard(arena));
    return view;
}

QImage DrawArena(Game& game, const QString& arena, ArenaLook look) {
    engine::Node view = MakeArena(arena, look);
    game.Step(0.1);
    // Grabbed before the view is destroyed; the image outlives it.
    QImage image = game.runtime().Grab();
    view.Destroy();
    game.Step(0.05);
    return image;
}

}  // namespace test
