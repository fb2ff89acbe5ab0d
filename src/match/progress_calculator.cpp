#include "match/progress_calculator.h"

#include <numeric>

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
        _totalCellCount += LastIndex(*w);
        _playerProgressCount += PathIndex(*w);
    }
    if (seat.playerUI) seat.playerUI->UpdateProgressBar(_totalCellCount, _playerProgressCount);
}

std::vector<int> ProgressCalculator::GetWarriorProgressCount(const PlayerController& seat) const {
    std::vector<int> counts;
    for (WarriorController* w : seat.warriorControllers) counts.push_back(PathIndex(*w));
    return counts;
}

std::vector<int> ProgressCalculator::GetWarriorTotalCellCount(const PlayerController& seat) const {
    std::vector<int> counts;
    for (WarriorController* w : seat.warriorControllers) counts.push_back(LastIndex(*w));
    return counts;
}

std::vector<int> ProgressCalculator::GetRemainingStepsForWarrior(const PlayerController& seat) const {
    std::vector<int> steps;
    for (WarriorController* w : seat.warriorControllers) steps.push_back(LastIndex(*w) - PathIndex(*w));
    return steps;
}

int ProgressCalculator::GetActiveWarriorProgressCount(const PlayerController& seat) const {
    int sum = 0;
    for (WarriorController* w : seat.warriorControllers)
        if (w->state != WarriorState::TolvaneDone) sum += PathIndex(*w);
    return sum;
}
