// Armed dice cards and the board situations that replace the event weights.
#include "dice/dice_manipulator.h"
#include "dice/dice_weights.h"

namespace {
using CW = ConstantWeights;

bool HoldsBack(const DiceCell& cell) {
    const auto t = cell.specialCellType;
    return t == SpecialCellType::SPIKE || t == SpecialCellType::IMPRISION || t == SpecialCellType::CAUGHT;
}
}  // namespace

// A face is unsafe when its doubled move would leave every movable warrior on a holding cell; one
// warrior that escapes makes it safe.
std::array<bool, 6> DiceManipulator::DoublerSafeFaces() {
    const auto movable = Movable();
    std::array<int, 6> heldBack{};
    const int step = seat().isBackwards ? -1 : 1;
    for (const DiceWarrior* w : movable) {
        const auto routes = RoutesThroughCurrentCell(*w);
        for (int j = 0; j < diceFaceCount; ++j) {
            // From cell 10, face 3 (j = 2) lands on 10 + 2 * 3 = 16, or on 4 when moving
            // backwards.
            const int landing = w->warCurrentIndex + step * 2 * (j + 1);
            // Higher faces only land further out, so the rest can be skipped; they add nothing to
            // heldBack.
            if (landing < 0 || landing > currentPlayerEndCellIndex) break;
            // The warrior counts as held back only if all its routes hold it; a route too short to
            // reach the landing cell does not.
            const bool negative = std::all_of(routes.begin(), routes.end(), [&](const DiceRoute* route) {
                return landing < int(route->size()) && HoldsBack(*(*route)[size_t(landing)]);
            });
            heldBack[size_t(j)] += negative;
        }
    }
    std::array<bool, 6> safe{};
    // With no movable warrior, 0 < 0 is false and no face is safe.
    for (size_t j = 0; j < 6; ++j) safe[j] = heldBack[j] < int(movable.size());
    return safe;
}

void DiceManipulator::SetDiceCardWeights(int phase) {
    const DiceSeat& s = seat();
    if (phase == 0) {
        // Faces 1 and 2 get 300 of 600 each. In phase 0 the other cards change nothing.
        if (s.IsAIBot() && s.diceDoublersPowerEnable) SetWeights(CW::doublerWeights[1]);
        return;
    }
    // Each armed card replaces what was installed before: with several, the last one wins.
    if (s.diceDoublersPowerEnable) SetWeights(dice_weights::Doubler(DoublerSafeFaces()));
    if (s.diceTriplerPowerEnable) SetWeights(CW::triplerWeights[0]);
    // This row is even, so it also wipes out a doubler or tripler row set above.
    if (s.dicePlusThreeEnable) SetWeights(CW::plusThreeWeights[0]);
    if (s.dicePlusSixEnable) SetWeights(CW::plusSixWeights[0]);
    if (s.thriceActive || s.threeMovesPowerEnable) SetWeights(CW::thriceWeights[0]);
}

void DiceManipulator::SetBoardOverrides() {
    const DiceSeat& s = seat();
    const int inBase = int(LockWarriors(s).size());
    const auto movable = Movable();
    // Changes the member itself, so a repeated call adds the base warriors again.
    if (s.fenceRunning) fencedWarriorsCount += inBase;
    const bool stuck = fencedWarriorsCount == int(movable.size()) || movable.empty();
    if ((inBase == 0 || s.fenceRunning) && stuck) SetWeights(CW::pawnsStuckWeights[0]);
    // Tested last, so this row, with no 3, replaces the stuck row. The pointer-like isSpiked is
    // checked before it is read.
    if (movable.size() == 1 && movable[0]->isSpiked && *movable[0]->isSpiked)
        SetWeights(WeightRow{120, 120, 0, 120, 120, 120});
}
