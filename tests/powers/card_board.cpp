/*
 * Builds a two or three seat game on a row of fourteen shared cells and lets a test place warriors
 * on it by route index. The constructor makes the services current and sets the global layout and
 * mode, then creates all cells and seats before any route, because a route runs through another
 * seat's castle. Put changes a warrior's place and state directly, without playing a move, and
 * then recalculates progress; Mark and Fence leave progress as it was.
 */
#include "card_board.h"

#include "engine/runtime/templates.h"
#include "match/user_data.h"

namespace test {

// The count of cells so far gives the position, so cells stand 0.5 apart in order of creation. Ids
// must be unique, since a repeated one would replace the earlier entry.
CellHandler* CardBoard::MakeCell(const QString& id, CellType type, SpecialCellType special) {
    engine::Node made = engine::Instantiate("BoardCell", root);
    engine::Node3D(made).SetPosition({float(cells.size()) * 0.5f, 0, 0});
    auto* cell = made.Get<CellHandler>();
    cell->cellId = id;
    cell->type = type;
    cell->specialCellType = special;
    cells[id] = cell;
    return cell;
}

// Takes 2 or 3 seats: the seat list below has three entries.
CardBoard::CardBoard(int seatCount) {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = headless.dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
    UserData::gamestate = UserData::GameState::NA;
    UserData::layoutSelected = LayoutType::Dash;
    UserData::levelModeSelected = seatCount == 2 ? LevelMode::TwoPlayer : LevelMode::ThreePlayer;
    driver.Register();
    driver.layout = LayoutType::Dash;
    stage = engine::Instantiate("WarriorStage");
    root = stage.Find("stageRoot");
    for (int i = 0; i < 14; ++i) MakeCell(QString("T_%1").arg(i), CellType::NORMAL);
    const char* names[] = {"A", "B", "C"};
    PlayerController* list[] = {&a, &b, &c};
    for (int s = 0; s < seatCount; ++s) {
        PlayerController& seat = *list[s];
        const QString id = names[s];
        seat.userId = id;
        seat.isActiveInGame = true;
        seat.baseCells = {MakeCell(id + "_b1", CellType::BASE), MakeCell(id + "_b2", CellType::BASE)};
        seat.tolvaneCell = MakeCell(id + "_C", CellType::TOLVANE, SpecialCellType::SAFECELL);
        seat.endCell = MakeCell(id + "_E", CellType::END);
        seat.startCell = cell("T_0");
        seats.push_back(&seat);
        driver.players.push_back(&seat);
    }
    for (PlayerController* bot : {&b, &c}) bot->WarriorSeat::isBot = bot->isBotForAI = true;
    for (PlayerController* seat : seats) {
        // A raids B's castle, while B and C both raid A's.
        const PlayerController* castleOwner = seat == &a ? &b : &a;
        for (int w = 0; w < 2; ++w) {
            // One base, eight track cells, the castle, six track cells and the END make 17
            // entries, indices 0 to 16.
            CellPath route{seat->baseCells[size_t(w)]};
            for (int i = 0; i < 8; ++i) route.push_back(cell(QString("T_%1").arg(i)));
            route.push_back(castleOwner->tolvaneCell);
            for (int i = 8; i < 14; ++i) route.push_back(cell(QString("T_%1").arg(i)));
            route.push_back(seat->endCell);
            if (w == 0) routes[seat] = route;
            engine::Node piece = engine::Instantiate("Warrior", root);
            auto* warrior = piece.Get<WarriorController>();
            warrior->warriorIndex = w;
            seat->warriorControllers.push_back(warrior);
            warrior->Init(QString("W_%1").arg(w), route[0], route[0], WarriorState::None, 0, QString(), -1,
                          false, seat->userId, QString(), seat);
            warrior->targetPlayer = const_cast<PlayerController*>(castleOwner);
            warrior->currentPath = route;
            warrior->paths = {route};
            warrior->warCurrentIndex = 0;
        }
    }
    headless.Step(0.05);
    Refresh();
}

CardBoard::~CardBoard() {
    WarriorMatch::instance = nullptr;
    stage.Destroy();
    // One more frame runs while the services are still current, so whatever it triggers can still
    // reach them.
    headless.Step(1.0 / 60);
    platform::Services::MakeCurrent(nullptr);
}

// Reads the first warrior's path. The seat's two paths differ only at index 0, where this gives
// the first base cell.
CellHandler* CardBoard::At(const PlayerController& seat, int index) const {
    return seat.warriorControllers[0]->currentPath[size_t(index)];
}

WarriorController* CardBoard::Put(PlayerController& seat, int warrior, int index, WarriorState state) {
    WarriorController* w = seat.warriorControllers[size_t(warrior)];
    // Must come before currentCell changes, or the old cell would keep the warrior.
    w->currentCell->RemoveWarriorFromCell(w, false);
    w->state = state;
    CellHandler* to = w->currentPath[size_t(index)];
    w->currentCell = to;
    w->warCurrentIndex = index;
    to->AddWarriorToCell(w, false);
    Refresh();
    return w;
}

// Takes a track number, not a route index: T_6 is route index 7, but T_10, beyond the castle, is
// 12.
void CardBoard::Mark(int trackIndex, SpecialCellType type) {
    cell(QString("T_%1").arg(trackIndex))->specialCellType = type;
}

void CardBoard::Fence(PlayerController& seat) {
    for (WarriorController* w : seat.warriorControllers) w->runningPowers.push_back(PowerType::Fence);
}

void CardBoard::Refresh() {
    for (PlayerController* seat : seats) seat->progressCalculator.CalculateWarriorProgress(*seat);
}

}  // namespace test
