// What each decided roll aimed at and whether the face met it, for the simulation's per-roll log. The log
// never changes a face or a weight.
#include "dice/dice_manipulator.h"

namespace {
struct SummaryColumns {
    const char* firstRelease;
    const char* cardUse;
    const char* secondRelease;
};

// The summary columns of a seat: the human, the first bot, the second bot; none for other bots.
const SummaryColumns* ColumnsOf(const DiceSeat& seat) {
    static constexpr SummaryColumns human{"First Time Human", "Release Power Used by Human",
                                          "Second Time Human"};
    static constexpr SummaryColumns bot1{"First Time Bot1", "Release Power Used by Bot1", "Second Time Bot1"};
    static constexpr SummaryColumns bot2{"First Time Bot2", "Release Power Used by Bot2", "Second Time Bot2"};
    if (!seat.IsAIBot()) return &human;
    return seat.botNum == 1 ? &bot1 : seat.botNum == 2 ? &bot2 : nullptr;
}
}  // namespace

void DiceManipulator::Save(std::string_view column, const std::string& value, bool summary) {
    if (saveColumn) saveColumn(column, value, summary);
}

void DiceManipulator::Save(std::string_view column, int value, bool summary) {
    Save(column, std::to_string(value), summary);
}

bool DiceManipulator::LogFurtherRelease(int d) {
    DiceCounters& c = counters();
    const size_t inBase = LockWarriors(seat()).size();
    const bool release = inBase >= 1 && inBase < warriorsInGame.size() &&
                         (d == 5 || (d == 0 && powerUsed != PowerType::Fence && !diceMultiplicationPow));
    ++c.rollsForSubsequentRelease;
    if (release && d != selectedRoll) {
        Save("Rolls used for release of Subsequent Pawn", c.rollsForSubsequentRelease);
        if (!c.subsequentReleaseRecord) {
            c.rollsForSubsequentRelease1 = c.rollsForSubsequentRelease;
            c.subsequentReleaseRecord = true;
        }
        c.rollsForSubsequentRelease = 0;
    }
    return release;
}

void DiceManipulator::WriteRollLog(DiceManipulationEvents e, int d) {
    using E = DiceManipulationEvents;
    DiceCounters& c = counters();
    const DiceSeat& s = seat();
    const bool lastPawn = warriorsInGame.size() == 1;
    const int end = currentPlayerEndCellIndex;
    for (int times : {s.diceDoublersPowerEnable ? 2 : 0, s.diceTriplerPowerEnable ? 3 : 0}) {
        if (times == 0) continue;
        for (const DiceWarrior* w : warriorsInGame)
            if (w->warCurrentIndex + times * (d + 1) == end) {
                ++c.rollsForNearWin;
                if (lastPawn) Save("Rolls used for GTH for Last Pawn", c.rollsForNearWin);
            }
    }

    if (e == E::SeparationReduction) {
        const size_t entry = progressDifference >= separationFarNum ? 2 : 3;
        if (match->tallies) {
            ++match->tallies->diceEventAvailableCount[entry];
            ++match->tallies->diceEventSuccessCount[entry];
        }
    } else {
        Save("Dice Event Run", std::string(Name(e)));
    }
    if (e == E::NearWinning) {
        if (d + 1 == requiredRollForGTH && !diceMultiplicationPow) {
            ++c.rollsForNearWin;
            if (lastPawn) Save("Rolls used for GTH for Last Pawn", c.rollsForNearWin);
            Save("Dice Event Success", "Success");
        } else {
            Save("Dice Event Success", "Fail");
            ++c.rollsForNearWin;
        }
        Save("Rolls Leading to GTH", nearWinRolls);
    } else if (e == E::ReleasePawn) {
        if ((d == 0 || d == 5) && !diceMultiplicationPow) {
            ++c.rollsForRelease;
            Save("Rolls used for release of First Pawn", c.rollsForRelease);
            Save("Dice Event Success", "Success");
            if (const SummaryColumns* columns = ColumnsOf(s)) {
                if (c.releaseCount == 0) {
                    Save(columns->firstRelease, c.rollsForRelease, true);
                    Save(columns->cardUse, "No", true);
                } else if (c.releaseCount == 1) {
                    Save(columns->secondRelease, c.rollsForRelease, true);
                }
            }
            ++c.releaseCount;
            c.rollsForRelease = 0;
        } else {
            ++c.rollsForRelease;
            Save("Dice Event Success", "Fail");
        }
    }

    const bool furtherRelease = LogFurtherRelease(d);
    if (e == E::StopProgression || e == E::NeverSix) Save("Dice Event Success", "Success");
    if (e == E::ReleaseSubsequentPawn) Save("Dice Event Success", furtherRelease ? "Success" : "Fail");
    if (e == E::None) Save("Dice Event Success", "NA");
    Save("Steps behind leading player", progressDifference);
}
