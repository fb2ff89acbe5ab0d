#include "dice/seat_dice_snapshot.h"

#include <algorithm>

#include "match/board/base_grid_map.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "match/user_data.h"
#include "warriors/warrior_controller.h"

namespace {

// The counters the dice keep on a seat, as fields of the seat.
struct CounterField {
    int DiceCounters::*mine;
    int PlayerController::*seat;
};
constexpr CounterField kCounterFields[] = {
    {&DiceCounters::releaseTurn, &PlayerController::releaseTurn},
    {&DiceCounters::releaseSubsequentTurn, &PlayerController::releaseSubsequentTurn},
    {&DiceCounters::nearWinTurn, &PlayerController::nearWinTurn},
    {&DiceCounters::releaseInitialCount, &PlayerController::releaseInitialCount},
    {&DiceCounters::rollsForNearWin, &PlayerController::rollsForNearWin},
    {&DiceCounters::rollsForRelease, &PlayerController::rollsForRelease},
    {&DiceCounters::releaseCount, &PlayerController::releaseCount},
    {&DiceCounters::rollsForSubsequentRelease, &PlayerController::rollsForSubsequentRelease},
    {&DiceCounters::rollsForSubsequentRelease1, &PlayerController::rollsForSubsequentRelease1},
};

template <size_t N>
void CopyIn(const std::vector<int>& from, std::array<int, N>& to) {
    to.fill(0);
    std::copy_n(from.begin(), std::min(from.size(), N), to.begin());
}

template <size_t N>
void CopyOut(const std::array<int, N>& from, std::vector<int>& to) {
    if (to.size() < N) to.resize(N, 0);
    std::copy(from.begin(), from.end(), to.begin());
}

// The last of the driver's developer faces that is set.
std::optional<int> ForcedFace(const GameController& match) {
    const bool rolls[] = {match.rollOne,  match.rollTwo,  match.rollThree,
                          match.rollFour, match.rollFive, match.rollSix};
    std::optional<int> face;
    for (int i = 0; i < 6; ++i)
        if (rolls[i]) face = i;
    return face;
}

}  // namespace

const DiceCell* SeatDiceSnapshot::Cell(const CellHandler* cell) {
    if (!cell) return nullptr;
    if (auto it = byHandler.find(cell); it != byHandler.end()) return it->second;
    DiceCell& made = cells.emplace_back();
    made.cellId = cell->cellId.toStdString();
    made.type = cell->type;
    made.specialCellType = cell->specialCellType;
    for (const CellOccupant* occupant : cell->warriorsInCell) {
        const auto* w = dynamic_cast<const WarriorController*>(occupant);
        if (auto it = w ? seatIndex.find(w->player) : seatIndex.end(); it != seatIndex.end())
            made.warriorSeats.push_back(it->second);
    }
    byHandler[cell] = &made;
    return &made;
}

DiceRoute SeatDiceSnapshot::Route(const std::vector<CellHandler*>& route) {
    DiceRoute out;
    out.reserve(route.size());
    for (const CellHandler* c : route) out.push_back(Cell(c));
    return out;
}

void SeatDiceSnapshot::AddSeat(PlayerController& seat, DiceMatch& into) {
    DiceSeat& s = into.seats.emplace_back();
    s.userId = seat.userId.toStdString();
    s.isBot = seat.WarriorSeat::isBot;
    s.isBotForAI = seat.isBotForAI;
    s.botNum = seat.botNum;
    s.isActiveInGame = seat.isActiveInGame;
    s.endCellId = seat.endCell ? seat.endCell->cellId.toStdString() : "";
    s.tolvaneCellId = seat.tolvaneCell ? seat.tolvaneCell->cellId.toStdString() : "";
    s.progress = seat.progressCalculator.GetPlayerProgress();
    s.fenceRunning = seat.IsPowerRunning(PowerType::Fence);
    s.isBackwards = seat.isBackwards;
    s.diceDoublersPowerEnable = seat.diceDoublersPowerEnable;
    s.diceTriplerPowerEnable = seat.diceTriplerPowerEnable;
    s.dicePlusThreeEnable = seat.dicePlusThreeEnable;
    s.dicePlusSixEnable = seat.dicePlusSixEnable;
    s.thriceActive = seat.thriceActive;
    s.threeMovesPowerEnable = seat.threeMovesPowerEnable;
    s.isBulldoze = seat.isBulldoze;
    s.currentRollCount = seat.currentRollCount;
    s.previousRollCount = seat.previousRollCount;
    s.reviveCards = int(std::ranges::count(seat.availablePowers, PowerType::Revive));
    DiceCounters& c = counters.emplace_back();
    for (const CounterField& f : kCounterFields) c.*f.mine = seat.*f.seat;
    c.subsequentReleaseRecord = seat.subsequentReleaseRecord;
    s.counters = &c;
}

void SeatDiceSnapshot::Take(const GameController& match, const PlayerController& current, DiceMatch& into) {
    cells.clear();
    byHandler.clear();
    seatIndex.clear();
    counters.clear();
    seats = match.players;
    into = DiceMatch{};
    for (size_t i = 0; i < seats.size(); ++i) seatIndex[static_cast<WarriorSeat*>(seats[i])] = int(i);
    for (PlayerController* seat : seats) AddSeat(*seat, into);
    // The warriors after every seat is known, so that each cell lists whose warriors stand on it.
    for (size_t i = 0; i < seats.size(); ++i) {
        PlayerController& seat = *seats[i];
        const std::vector<WarriorController*> movable = seat.GetMovableWarriors(false, false);
        for (WarriorController* w : seat.warriorControllers) {
            DiceWarrior& d = into.seats[i].warriors.emplace_back();
            d.state = w->state;
            d.warCurrentIndex = w->warCurrentIndex;
            d.currentCell = Cell(w->currentCell);
            d.currentPath = Route(w->currentPath);
            for (const CellPath& path : w->paths) d.paths.push_back(Route(path));
            if (d.paths.empty()) d.paths.push_back(d.currentPath);
            auto target = seatIndex.find(w->targetPlayer);
            d.targetSeat = target == seatIndex.end() ? -1 : target->second;
            d.heldBack = std::ranges::find(movable, w) == movable.end();
            d.isSpiked = &w->isSpiked;
        }
    }
    into.currentSeat = seatIndex.at(static_cast<const WarriorSeat*>(&current));
    into.layoutSelected = UserData::layoutSelected;
    into.builtLayout = match.gridMap ? match.gridMap->Layout : match.layout;
    into.levelModeSelected = UserData::levelModeSelected;
    into.currentDiffculty = UserData::leveldetails ? UserData::leveldetails->currentDiffculty : 1;
    const DevFlags& flags = MatchFlags();
    if (flags.phaseCheatCanvas) into.testPhase = UserData::testPhase;
    into.autoRelease = flags.autoRelease;
    into.anyNumberForGTH = flags.anyNumberForGTH;
    into.isTestRun = match.isTestRun;
    if (const TurnCounter* rounds = TurnCounter::instance()) into.currentTurn = rounds->currentTurn;
    into.forcedFace = ForcedFace(match);
    into.csvRow = match.reRunData.csvRow;
    into.rowNumber = match.reRunData.rowNumber;
    CopyIn(match.nearWinAvailableData, tallies.nearWinAvailableData);
    CopyIn(match.diceEventAvailableCount, tallies.diceEventAvailableCount);
    CopyIn(match.diceEventSuccessCount, tallies.diceEventSuccessCount);
    into.tallies = &tallies;
}

void SeatDiceSnapshot::WriteBack(GameController& match) const {
    for (size_t i = 0; i < seats.size() && i < counters.size(); ++i) {
        for (const CounterField& f : kCounterFields) (*seats[i]).*f.seat = counters[i].*f.mine;
        seats[i]->subsequentReleaseRecord = counters[i].subsequentReleaseRecord;
    }
    CopyOut(tallies.nearWinAvailableData, match.nearWinAvailableData);
    CopyOut(tallies.diceEventAvailableCount, match.diceEventAvailableCount);
    CopyOut(tallies.diceEventSuccessCount, match.diceEventSuccessCount);
}
