/*
 * Builds a two-seat board in a headless game so that tests can put warriors where they want and
 * play single moves. Cells are made first, then each seat gets its cells and route, then the match
 * is filled in and published through its static instance, and last the warriors are created on
 * their bases. Tests then place a warrior by its route index, or play a roll and step the game
 * until the seat's counter shows that the move ended. Teardown destroys the stage before it clears
 * the static pointers.
 */
#include "warrior_fixture.h"

#include "engine/runtime/templates.h"

namespace test {

// Always takes the first of the other seats, so targets are predictable. At least one other seat
// must be playing, since front() on an empty list is undefined.
WarriorSeat* FixtureMatch::GetRandomTarget(const QString& userId) const {
    return GetOtherPlayers(userId).front();
}

CellPath FixtureMatch::TreeRoute(CellHandler* from, CellHandler* to) const {
    const QString a = WarriorController::CellOwnerId(from), b = WarriorController::CellOwnerId(to);
    // Going out, only the owner of the from cell matters: A_2 to B_1 gives A_1, A_2, A_3, B_1.
    // Going home, B_1 to A_E gives B_1, B_2, A_H, A_E.
    if (to->type == CellType::START)
        return {cellNamed(a + "_1"), cellNamed(a + "_2"), cellNamed(a + "_3"), to};
    return {from, cellNamed(a + "_2"), cellNamed(b + "_H"), to};
}

CellHandler* WarriorBoard::MakeCell(const QString& id, CellType type, float x, float z) {
    engine::Node made = engine::Instantiate("BoardCell", root);
    engine::Node3D(made).SetPosition({x, 0, z});
    auto* c = made.Get<CellHandler>();
    c->cellId = id;
    c->type = type;
    engine::Node3D(made).Set("cellType", int(type));
    cells[id] = c;
    return c;
}

WarriorBoard::WarriorBoard() {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = headless.dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
    stage = engine::Instantiate("WarriorStage");
    root = stage.Find("stageRoot");
    const float s = 0.5f;
    // A's arm runs up the left, B's down the right; the castles sit at the far ends.
    MakeCell("A_b1", CellType::BASE, -1.6f, 1.4f);
    MakeCell("A_b2", CellType::BASE, -1.6f, 0.9f);
    MakeCell("A_1", CellType::START, -0.5f, 1.2f);
    MakeCell("A_2", CellType::NORMAL, -0.5f, 1.2f - s);
    MakeCell("A_3", CellType::NORMAL, -0.5f, 1.2f - 2 * s);
    MakeCell("A_T", CellType::TOLVANE, -1.1f, 1.2f);
    MakeCell("A_H", CellType::HOME_SAFE, -0.5f, 1.2f - 3 * s);
    MakeCell("A_E", CellType::END, -0.5f, 1.2f - 4 * s);
    MakeCell("B_b1", CellType::BASE, 1.6f, -1.4f);
    MakeCell("B_b2", CellType::BASE, 1.6f, -0.9f);
    MakeCell("B_1", CellType::START, 0.5f, -1.2f);
    MakeCell("B_2", CellType::NORMAL, 0.5f, -1.2f + s);
    MakeCell("B_3", CellType::NORMAL, 0.5f, -1.2f + 2 * s);
    MakeCell("B_T", CellType::TOLVANE, 1.1f, -1.2f);
    MakeCell("B_H", CellType::HOME_SAFE, 0.5f, -1.2f + 3 * s);
    MakeCell("B_E", CellType::END, 0.5f, -1.2f + 4 * s);
    headless.Step(0.05);  // the cells start

    auto seat = [this](FixtureSeat& seat, const QString& id, const QString& other) {
        seat.userId = id;
        seat.startCell = cell(id + "_1");
        seat.endCell = cell(id + "_E");
        seat.tolvaneCell = cell(id + "_T");
        seat.baseCells = {cell(id + "_b1"), cell(id + "_b2")};
        const QString& o = other;
        // The base is left out here; a warrior's path puts it in front, so B's castle is index 5
        // for A, and B_1 is both 4 and 6.
        match.routes[&seat] = {cell(id + "_1"), cell(id + "_2"), cell(id + "_3"),
                               cell(o + "_1"),  cell(o + "_T"),  cell(o + "_1"),
                               cell(o + "_2"),  cell(id + "_H"), cell(id + "_E")};
    };
    seat(a, "A", "B");
    seat(b, "B", "A");
    b.isBot = b.isBotForAI = true;
    b.warriorType = WarriorType::Bue;
    match.cellNamed = [this](const QString& id) { return cell(id); };
    match.layout = LayoutType::Dash;
    match.levelMode = LevelMode::TwoPlayer;
    match.activePlayers = {&a, &b};
    match.current = &a;
    WarriorMatch::instance = &match;

    auto make = [this](FixtureSeat& seat, std::vector<WarriorController*>& into, int type) {
        for (int i = 0; i < 2; ++i) {
            // Seat A's pieces get types 0 and 1, seat B's 2 and 3.
            engine::Node piece = engine::Instantiate("Warrior", root);
            engine::Node3D(piece).Set("warriorType", type + i);
            engine::Node3D(piece).SetPosition(seat.baseCells[size_t(i)]->GetCellPosition());
            auto* w = piece.Get<WarriorController>();
            w->warriorIndex = i;
            seat.warriorControllers.push_back(w);
            w->Init(QString("W_%1").arg(i), seat.baseCells[size_t(i)], seat.baseCells[size_t(i)],
                    WarriorState::None, 0, QString(), -1, false, seat.userId, QString(), &seat);
            into.push_back(w);
        }
    };
    make(a, warriorsA, 0);
    make(b, warriorsB, 2);
    headless.Step(0.05);
}

WarriorBoard::~WarriorBoard() {
    // The match outlives its warriors, whose last delayed calls may still run in the frame they go.
    stage.Destroy();
    headless.Step(1.0 / 60);
    // Both pointers refer to members of this board, which are destroyed once this body ends, so
    // they must not outlive it.
    WarriorMatch::instance = nullptr;
    platform::Services::MakeCurrent(nullptr);
}

// Moves the warrior by hand, without playing a move. It must leave its old cell before currentCell
// changes. The index is stored too, because a cell such as B_1 occurs twice on the path.
WarriorController* WarriorBoard::Place(FixtureSeat& seat, int warrior, WarriorState state, int routeIndex) {
    WarriorController* w = seat.warriorControllers[size_t(warrior)];
    w->currentCell->RemoveWarriorFromCell(w, false);
    w->state = state;
    CellHandler* to = w->currentPath[size_t(routeIndex)];
    w->currentCell = to;
    w->warCurrentIndex = routeIndex;
    to->AddWarriorToCell(w, false);
    return w;
}

// Asks the cell, not the warrior's currentCell; the two can differ while a castle still holds a
// warrior that has passed through.
bool WarriorTest::Holds(const CellHandler* c, const WarriorController* w) {
    for (CellOccupant* o : c->warriorsInCell)
        if (o->warrior() == w) return true;
    return false;
}

bool WarriorBoard::Move(WarriorController* w, int roll, double maxSeconds) {
    WarriorSeat* seat = w->player;
    auto* fixtureSeat = static_cast<FixtureSeat*>(seat);
    // The counter adds up over the whole test, so the wait compares it with its value before this
    // move.
    const int before = fixtureSeat->movesEnded;
    // MoveWarrior is given no roll here, so this check has to come first. False means either a
    // refused roll or a move that didn't end in time.
    if (!w->IsValidMove(roll, PowerType::NA)) return false;
    w->MoveWarrior(false, false, false);
    return headless.StepUntil([&] { return fixtureSeat->movesEnded > before; }, maxSeconds);
}

}  // namespace test
