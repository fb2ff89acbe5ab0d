#include "levels/level_views_ahead.h"

#include <QObject>
#include <QVariant>
#include <algorithm>

#include "engine/runtime/lifecycle.h"
#include "engine/runtime/made_ahead.h"
#include "levels/level_scenes.h"
#include "levels/seat_assets.h"
#include "match/board/board_description.h"

namespace {

QObject* Holder(QObject* root) {
    QObject* holder = nullptr;
    engine::ForEachNode(root, [&holder](QObject* node) {
        if (!holder && node->objectName() == "madeAhead") holder = node;
    });
    return holder;
}

// The copies a board's set-up makes: per seat its group, fort base and a place per base cell, and per seat
// that holds cells its cell holder, its lane's parent and its cells; and a warrior per base cell.
struct Counts {
    int cells = 0, groups = 0, warriors = 0;
};

Counts CountsOf(const BoardLayoutData& board) {
    Counts counts;
    for (size_t s = 0; s < board.description.seats.size(); ++s) {
        const int bases = s < board.baseCells.size() ? int(board.baseCells[s].size()) : 0;
        counts.groups += 2 + bases;
        counts.warriors += bases;
        if (board.HolderOf(int(s)) != int(s) || s >= board.seatCells.size()) continue;
        const std::vector<CellPlan>& cells = board.seatCells[s];
        counts.groups += 1 + (std::ranges::any_of(cells, [](const CellPlan& c) { return c.lane; }) ? 1 : 0);
        counts.cells += int(cells.size());
    }
    return counts;
}

}  // namespace

void MakeLevelViewsAhead(QObject* root) {
    QObject* holder = Holder(root);
    const QString board = holder ? holder->property("board").toString() : QString();
    if (board.isEmpty()) return;
    const Counts counts = CountsOf(LoadBoard(board));
    engine::MakeAhead("BoardCell", counts.cells, holder);
    engine::MakeAhead("BoardGroup", counts.groups, holder);
    engine::MakeAhead(kWarriorTemplate, counts.warriors, holder);
}

void MakeLevelViewsAheadOnLoad() {
    engine::OnSceneMade(kLevelTemplate, MakeLevelViewsAhead);
    engine::OnSceneMade("TutorialLevel", MakeLevelViewsAhead);
}
