#pragma once
// A seat's progress: the sum of its warriors' positions along their paths. The turn advance recomputes it
// and the round limit and the margins of victory compare it.
#include <vector>

class PlayerController;
class WarriorController;

class ProgressCalculator {
public:
    void Init(PlayerController& seat);
    void CalculateWarriorProgress(PlayerController& seat);
    int GetPlayerProgress() const { return _playerProgressCount; }
    int totalCellCount() const { return _totalCellCount; }
    std::vector<int> GetWarriorProgressCount(const PlayerController& seat) const;
    std::vector<int> GetWarriorTotalCellCount(const PlayerController& seat) const;
    std::vector<int> GetRemainingStepsForWarrior(const PlayerController& seat) const;
    int GetActiveWarriorProgressCount(const PlayerController& seat) const;

private:
    int _totalCellCount = 0;
    int _playerProgressCount = 0;
};
