// The seat's small questions about itself and its warriors.
#include <algorithm>

#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

// Keeps the order of the input and copies only pointers, so the warriors stay owned elsewhere.
// Entries are dereferenced for the test and must not be null.
template <class Test>
std::vector<WarriorController*> Keep(const std::vector<WarriorController*>& warriors, Test test) {
    std::vector<WarriorController*> kept;
    for (WarriorController* w : warriors)
        if (test(*w)) kept.push_back(w);
    return kept;
}

// States None and TolvaneDone both fall outside: not yet out, and already finished.
bool OnBoard(const WarriorController& w) {
    return w.state == WarriorState::Active || w.state == WarriorState::Tolvane;
}

}  // namespace

bool PlayerController::isPlayerBot() const {
    // The qualifier is needed because the method isBot hides the base class field of that name.
    return WarriorSeat::isBot;
}

bool PlayerController::isBot(bool botEnabled) const {
    const GameController* match = GameController::instance();
    // With DisableBot set, isBot(false) is false even for a bot seat, which then takes the human
    // branches of the turn code; isBot(true) ignores the switch.
    return WarriorSeat::isBot && (botEnabled || !match || !match->DisableBot);
}

std::vector<WarriorController*> PlayerController::GetActiveWarriors() const {
    return Keep(warriorControllers, OnBoard);
}

std::vector<WarriorController*> PlayerController::GetWarriorsInGame() const {
    // Warriors in state None count here: states None, Active and TolvaneDone give two warriors,
    // while GetActiveWarriors gives one.
    return Keep(warriorControllers,
                [](const WarriorController& w) { return w.state != WarriorState::TolvaneDone; });
}

std::vector<WarriorController*> PlayerController::GetLockWarriors() const {
    return Keep(warriorControllers, [](const WarriorController& w) { return w.state == WarriorState::None; });
}

bool PlayerController::IsAnyWarriorActive() const {
    return std::ranges::any_of(warriorControllers, [](const WarriorController* w) { return OnBoard(*w); });
}

bool PlayerController::CheckCellIsBaseCell(const CellHandler* cell) const {
    // Cells match by cellId, not by address, and a null cell is never a base cell.
    return cell &&
           std::ranges::any_of(baseCells, [&](const CellHandler* b) { return b->cellId == cell->cellId; });
}

bool PlayerController::CheckWarriorInBase(const WarriorController* warrior) const {
    return warrior->currentCell && warrior->currentCell->type == CellType::BASE;
}

bool PlayerController::CheckWarriorInTolvane(const WarriorController* warrior) const {
    return warrior->currentCell && warrior->currentCell->type == CellType::TOLVANE;
}

std::vector<WarriorController*> PlayerController::GetOtherWarrior(const WarriorController* warrior) const {
    return Keep(warriorControllers,
                [&](const WarriorController& w) { return w.warriorId != warrior->warriorId; });
}

std::vector<WarriorController*> PlayerController::GetOtherWarrior(
    const std::vector<WarriorController*>& warriors) const {
    return Keep(warriorControllers, [&](const WarriorController& w) {
        // Unlike the overload above, this one compares addresses; an empty list excludes nobody.
        return std::ranges::find(warriors, &w) == warriors.end();
    });
}

CellHandler* PlayerController::GetBaseCell() const {
    if (baseCells.empty()) return startCell;
    // Picks the base cell with the fewest warriors, the first one on a tie: counts of 1, 0, 0 give
    // the second cell. The check above keeps an empty range from being dereferenced.
    return *std::ranges::min_element(baseCells, {},
                                     [](const CellHandler* c) { return c->warriorsInCell.size(); });
}

void PlayerController::DeactivateWarriorSelection() {
    for (WarriorController* w : warriorControllers) w->EnableWarrior(false);
}
