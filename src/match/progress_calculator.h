#pragma once
// A seat's progress: the sum of its warriors' positions along their paths. The turn advance recomputes it
// and the round limit and the margins of victory compare it.
class PlayerController;

class ProgressCalculator {
public:
    void Init(PlayerController& seat);
    void CalculateWarriorProgress(PlayerController& seat);
    int GetPlayerProgress() const { return _playerProgressCount; }
    int totalCellCount() const { return _totalCellCount; }

private:
    int _totalCellCount = 0;
    int _playerProgressCount = 0;
};
