/*
 * Builds the board in passes that depend on each other: the seat groups, the cells, whatever
 * refers to a cell by seat and index, and last the layout's builder. BuildSeat fills holders_, and
 * the later passes look cells up there, so no lookup may move ahead of the cell pass.
 */
#include "match/board/level_board.h"

#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(LevelBoard);

void LevelBoard::Awake() {
    // An empty name builds nothing, which leaves the board to a direct call of Build.
    if (!board->isEmpty()) Build(LoadBoard(board));
}

void LevelBoard::Build(BoardLayoutData data) {
    data_ = std::move(data);
    cellsManager_ = node().Add<CellsManager>();
    size_t count = data_.description.seats.size();
    // Both lists get an entry for each seat up front, so a seat that borrows another's holder
    // still has a valid, empty one.
    seats_.assign(count, {});
    holders_.assign(count, {});
    for (size_t s = 0; s < count; ++s) {
        seats_[s].node = Group(QString("seat%1").arg(s), engine::Node3D(node()));
        seats_[s].fortBase = Group("fortBase", seats_[s].node);
    }
    // A loop of its own: a seat may refer to cells in the holder of a later seat, so all holders
    // must be full before the next loop reads them.
    for (size_t s = 0; s < count; ++s) BuildSeat(int(s));
    for (size_t s = 0; s < count; ++s) {
        Seat& seat = seats_[s];
        // Base cell indices count within the holder that HolderOf names, which need not be the
        // seat's own.
        for (int i : data_.baseCells[s])
            Group("fortPlace", seat.fortBase)
                .SetPosition(holders_[size_t(data_.HolderOf(int(s)))][size_t(i)]->GetCellPosition());
        // With one holder for all, each seat points at seat 0's nodes and can't tell its base
        // cells from the others', so they are listed for it here.
        if (data_.description.sharedHolder) {
            seat.cellHolder = seats_[0].cellHolder;
            seat.cellParent = seats_[0].cellParent;
            for (int i : data_.baseCells[s]) seat.baseCells.push_back(holders_[0][size_t(i)]);
        }
        if (const auto& ref = data_.centerCells[s]) seat.centerCell = cell(*ref);
        seat.direction = data_.description.seats[s].direction;
        // The two numbers are x and z, with the height at 0; a list of any other length leaves
        // dieRest empty.
        if (const std::vector<float>& rest = data_.description.seats[s].dieRest; rest.size() == 2) {
            seat.dieRest = Group("dieRest", seat.node);
            seat.dieRest.SetPosition({rest[0], 0, rest[1]});
        }
    }
    AddBuilder();
}

// A seat's holder lists its cells in listing order; the lane's cells sit together under `cellParent`.
void LevelBoard::BuildSeat(int s) {
    Seat& seat = seats_[size_t(s)];
    if (data_.HolderOf(s) != s) return;
    seat.cellHolder = Group("cellHolder", seat.node);
    std::vector<CellHandler*>& cells = holders_[size_t(s)];
    for (const CellPlan& plan : data_.seatCells[size_t(s)]) {
        // Created at the first lane cell, so a holder without lane cells has no cellParent.
        if (plan.lane && !seat.cellParent) seat.cellParent = Group("cellParent", seat.cellHolder);
        // The index is the cell's place in the whole holder, and lane cells go on with the same
        // count although they sit under another node. CellRef relies on this order.
        cells.push_back(MakeCell(plan, plan.lane ? seat.cellParent : seat.cellHolder, int(cells.size())));
    }
}

CellHandler* LevelBoard::MakeCell(const CellPlan& plan, const engine::Node3D& parent, int index) {
    engine::Node3D made(cellTemplate.Instantiate(parent.node()));
    made.node().SetName(QString("cell%1").arg(index));
    made.SetPosition(plan.position);
    // Type, branch and special are written twice, as integers on the node and as members of its
    // CellHandler; a change to one side must be made on the other too.
    made.Set("cellType", int(plan.type));
    made.Set("branch", int(plan.branch));
    made.Set("special", int(plan.special));
    auto* cell = made.node().Get<CellHandler>();
    cell->type = plan.type;
    cell->specialCellType = plan.special;
    cell->obstacleCellIndex = plan.obstacleIndex;
    cell->directionalCell = plan.branch;
    cell->SetCellsManager(cellsManager_);
    return cell;
}

engine::Node3D LevelBoard::Group(const QString& name, const engine::Node3D& parent) const {
    engine::Node3D group(groupTemplate.Instantiate(parent.node()));
    group.node().SetName(name);
    return group;
}

// An unknown path name gives an empty list, so a board may leave out paths it doesn't have. A
// reference outside the holders throws, through at() in cell().
std::vector<CellHandler*> LevelBoard::Cells(const std::string& pathName) const {
    std::vector<CellHandler*> cells;
    auto found = data_.paths.find(pathName);
    if (found != data_.paths.end())
        for (const CellRef& ref : found->second) cells.push_back(cell(ref));
    return cells;
}

void LevelBoard::AddBuilder() {
    switch (data_.builderLayout) {
        case LayoutType::YLayout: gridMap_ = node().Add<GridMapController>(); break;
        case LayoutType::Circuit: gridMap_ = node().Add<CircuitMapBuilder>(); break;
        case LayoutType::Dash: gridMap_ = node().Add<DashMapBuilder>(); break;
        case LayoutType::Collision2P: {
            auto* builder = node().Add<CollisionLayoutBuilder>();
            builder->leftDirectionPath = Cells("leftDirectionPath");
            builder->rightDirectionPath = Cells("rightDirectionPath");
            builder->leftDirectionReturnPath = Cells("leftDirectionReturnPath");
            builder->rightDirectionReturnPath = Cells("rightDirectionReturnPath");
            builder->BotLeftDirectionPath = Cells("BotLeftDirectionPath");
            builder->BotRightDirectionPath = Cells("BotRightDirectionPath");
            builder->BotleftDirectionReturnPath = Cells("BotleftDirectionReturnPath");
            builder->BotrightDirectionReturnPath = Cells("BotrightDirectionReturnPath");
            gridMap_ = builder;
            break;
        }
        // Any layout without a case above gets the Sprint builder, so a new layout lands here
        // until it has its own case.
        default: {
            auto* builder = node().Add<SprintMapBuilder>();
            builder->leftDirectionPath = Cells("leftDirectionPath");
            builder->rightDirectionPath = Cells("rightDirectionPath");
            builder->leftDirectionReturnPath = Cells("leftDirectionReturnPath");
            builder->rightDirectionReturnPath = Cells("rightDirectionReturnPath");
            gridMap_ = builder;
        }
    }
}
