/*
 * Sets up a board as if for a match, gathers the routes of every warrior and runs rules that
 * report faults. CheckBoard drives it: SetUpForCheck makes the seats, initialises the builder with
 * their cells and asks it for routes, then the built-in rules run, then the added ones. The cells
 * and the builder are the board's own, so a check changes their state; the junction types in
 * particular are switched from seat to seat.
 */
#include "match/board/board_check.h"

#include "match/board/board_rules.h"
#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"
#include "match/board/level_board.h"

namespace {
std::vector<BoardRule>& ExtraRules() {
    // Created on first use, so a rule can be added even while other static objects are being
    // initialised.
    static std::vector<BoardRule> rules;
    return rules;
}

constexpr int kDuelSeats[] = {0, 2};
constexpr int kTripletSeats[] = {0, 1, 3};

Battlefield FieldOf(const std::string& arena) {
    return FromName(kBattlefieldNames, arena, Battlefield::NA);
}

// A missing answer adds nothing, so the route comes out shorter and the rules still get to see it.
void Append(CellPath& path, const std::optional<CellPath>& more) {
    if (more) path.insert(path.end(), more->begin(), more->end());
}

// The YLayout route towards a target: base, own START ... centre ... T's START, T's castle, and home.
CellPath TreeRoute(BaseGridMap& map, const BoardSeatView& seat, const BoardSeatView& target,
                   CellHandler* base) {
    // The target's castle is put in by hand between two walks of the tree. If the builder answers
    // neither walk, the route is just the base and that castle.
    CellPath route{base};
    Append(route, map.GetPathToTarget(seat.start, target.start));
    route.push_back(target.castle);
    Append(route, map.GetPathToTarget(target.start, seat.end));
    return route;
}

// Collects a warrior's routes in one of three ways: one for each other player on YLayout, one for
// each possible path where routes fork, else a single one. It relies on `forked` and the junction
// types being set already.
std::vector<CellPath> RoutesOf(CheckedBoard& checked, size_t s, CellHandler* base) {
    BaseGridMap& map = *checked.board->gridMap();
    BoardSeatView& seat = checked.seat(s);
    std::vector<CellPath> routes;
    if (map.Layout == LayoutType::YLayout) {
        // The cast holds because the match's active list is filled only with the BoardSeatView
        // objects made in SetUpForCheck.
        for (BoardSeat* other : checked.match.GetOtherPlayers(seat.name))
            routes.push_back(TreeRoute(map, seat, *static_cast<BoardSeatView*>(other), base));
        return routes;
    }
    if (checked.forked) {
        for (const CellPath& path : map.GetAllPossiblePaths(seat)) {
            routes.push_back({base});
            routes.back().insert(routes.back().end(), path.begin(), path.end());
        }
        return routes;
    }
    // There is a route even when the builder answers nothing; it then holds the base cell alone.
    routes.push_back({base});
    Append(routes.back(), map.GetPathToTarget(seat));
    return routes;
}
}  // namespace

// `turn` is a position in the seat list, not a scene index. The types are written into the board's
// cells and last until the next call; seats without a centre cell are passed over.
void TakeTurnJunctions(const CheckedBoard& checked, size_t turn) {
    for (size_t i = 0; i < checked.seats.size(); ++i)
        if (CellHandler* center = checked.seat(i).centerCell)
            center->type = i == turn ? CellType::CENTER : CellType::TOLVANECENTER;
}

QString BoardFault::Text() const {
    return cellId.isEmpty() ? QString("%1: %2").arg(board, message)
                            : QString("%1: cell %2: %3").arg(board, cellId, message);
}

void BoardFaults::Add(const CellHandler* cell, QString message) {
    // A null cell gives an empty id, and Text then leaves out the cell part.
    faults.push_back({board, cell ? cell->cellId : QString(), std::move(message)});
}

void AddBoardRule(BoardRule rule) {
    ExtraRules().push_back(std::move(rule));
}

QString CheckSeatName(int sceneSeat) {
    static const char* names[] = {"Red", "Bue", "Green", "Yellow"};
    // Indexes from 4 up get a numbered name: 4 gives "Seat4".
    return sceneSeat < 4 ? names[sceneSeat] : QString("Seat%1").arg(sceneSeat);
}

std::vector<int> ActiveSceneSeats(const BoardLayoutData& data, LevelMode mode) {
    if (data.builderLayout == LayoutType::YLayout) {
        if (mode == LevelMode::TwoPlayer) return {std::begin(kDuelSeats), std::end(kDuelSeats)};
        return {std::begin(kTripletSeats), std::end(kTripletSeats)};
    }
    return mode == LevelMode::TwoPlayer ? data.description.activePlayers2p : data.description.activePlayers3P;
}

CheckedBoard SetUpForCheck(const LevelBoard& board) {
    CheckedBoard checked;
    const BoardLayoutData& data = board.data();
    checked.board = &board;
    checked.name = QString::fromStdString(data.description.arena);
    checked.match.mode = data.mode;
    checked.match.field = FieldOf(data.description.arena);
    checked.sceneSeats = ActiveSceneSeats(data, data.mode);
    for (int scene : checked.sceneSeats) {
        // An active index the board has no seat for is skipped, so `seats` can be shorter than
        // `sceneSeats`.
        if (scene >= int(board.seats().size())) continue;
        const LevelBoard::Seat& part = board.seats()[size_t(scene)];
        auto seat = std::make_unique<BoardSeatView>();
        seat->name = CheckSeatName(scene);
        seat->cellHolder = part.cellHolder;
        seat->cellParent = part.cellParent;
        seat->baseCells = part.baseCells;
        seat->centerCell = part.centerCell;
        // The list is still empty for the first seat made, so that one is the human's and the
        // later ones are bots.
        seat->bot = seat->botForAI = !checked.seats.empty();
        // Needs the holders and cells set above, and must run before the seat's cells are gathered
        // for the builder.
        seat->Init(data.builderLayout);
        checked.boardCells.insert(checked.boardCells.end(), seat->cells.begin(), seat->cells.end());
        // The plain pointer stays good after the move below, which hands over ownership without
        // moving the seat itself.
        checked.match.active.push_back(seat.get());
        checked.seats.push_back(std::move(seat));
    }
    checked.match.order3P = checked.match.active;
    BaseGridMap& map = *board.gridMap();
    map.match = &checked.match;
    map.Init(checked.boardCells);
    // Set before the loop below, as RoutesOf reads it. Collision2P always forks; Sprint forks with
    // three players or on the Devurod field.
    checked.forked = map.Layout == LayoutType::Collision2P ||
                     (map.Layout == LayoutType::Sprint &&
                      (data.mode == LevelMode::ThreePlayer || checked.match.field == Battlefield::Devurod));
    for (size_t s = 0; s < checked.seats.size(); ++s) {
        // Each seat's routes are asked for with the junctions as they stand on its own turn, so
        // this comes before RoutesOf.
        TakeTurnJunctions(checked, s);
        const auto& bases = checked.seat(s).baseCells;
        for (size_t w = 0; w < bases.size(); ++w)
            checked.warriors.push_back({int(s), int(w), RoutesOf(checked, s, bases[w])});
    }
    // Puts the junctions back to the first seat's turn; otherwise the rules would find them as the
    // last seat left them.
    TakeTurnJunctions(checked, 0);
    return checked;
}

std::vector<BoardFault> CheckBoard(const LevelBoard& board) {
    BoardFaults faults(QString::fromStdString(board.data().description.arena));
    // The set-up dereferences the builder, so without one the check ends with this single fault.
    if (!board.gridMap()) {
        faults.Add("the board has no builder");
        return faults.list();
    }
    CheckedBoard checked = SetUpForCheck(board);
    RunBoardRules(checked, faults);
    // Added rules run in the order they were added, on the same board, and their faults follow the
    // built-in ones.
    for (const BoardRule& rule : ExtraRules()) rule(checked, faults);
    return faults.list();
}
