/*
 * Sums path positions over a seat's warriors and hands both totals to its panel if it has one,
 * starting from zero so that repeated calls do not accumulate.
 */
#include "match/progress_calculator.h"

#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

int PathIndex(WarriorController& w) {
    return w.GetCellIndexOfPath(w.currentPath, w.targetPlayer, w.currentCell);
}

int LastIndex(const WarriorController& w) {
    return int(w.currentPath.size()) - 1;
}

}  // namespace

void ProgressCalculator::Init(PlayerController& seat) {
    CalculateWarriorProgress(seat);
}

void ProgressCalculator::CalculateWarriorProgress(PlayerController& seat) {
    _totalCellCount = _playerProgressCount = 0;
    for (WarriorController* w : seat.warriorControllers) {
        // A path of 50 cells adds 49, the index of its last cell.
        _totalCellCount += LastIndex(*w);
        _playerProgressCount += PathIndex(*w);
    }
    if (seat.playerUI) seat.playerUI->UpdateProgressBar(_totalCellCount, _playerProgressCount);
}
