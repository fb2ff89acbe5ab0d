/*
 * Runs one weighted roll for the current seat. The event picks the first set of weights, and the
 * card, board and bulldoze steps follow in that order, so a later step can replace what an earlier
 * one set. Only then is the face drawn, logged and counted.
 */
#include "dice/dice_manipulator.h"

#include "core/event_manager.h"

DiceManipulator::DiceManipulator(DiceMatch& m, engine::Random& r) : weightedRNG(r), match(&m), random(&r) {
    saveColumn = [this](std::string_view column, const std::string& value, bool summary) {
        // The row numbers are read through match at each save, so they follow the match as it
        // advances.
        EventManager::SaveDataToSpecificColumnEventCaller(
            summary ? match->rowNumber : match->csvRow,
            QString::fromUtf8(column.data(), qsizetype(column.size())), QString::fromStdString(value),
            summary);
    };
}

DiceCounters& DiceManipulator::counters() {
    // A seat the snapshot gave no counters still rolls by the rules, on counters kept here.
    return seat().counters ? *seat().counters : spareCounters;
}

int DiceManipulator::Start() {
    separationFarThreshold = 16;
    powerUsed = PowerType::NA;
    return GetGamePhase();
}

int DiceManipulator::GetDiceValue() {
    using E = DiceManipulationEvents;
    selectedRoll = -1;
    const E e = GetManipulationEvent();
    const int phase = GetGamePhase();
    // A cheat face serves a single re-roll: both its fields are cleared, and the early return
    // bypasses the weights, the draw, the log and the counters.
    if (ReRollCheat* cheat = match->reRollCheat; isReRoll && cheat && cheat->isCheatReRollActive) {
        cheat->isCheatReRollActive = false;
        const int face = cheat->cheatValue;
        cheat->cheatValue = 0;
        return face;
    }
    switch (e) {
        case E::ReleasePawn: SetReleaseWeights(); break;
        case E::NearWinning:
            SetNearWinningWeights();
            if (match->tallies) {
                const DiceSeat& s = seat();
                // Entry 0 counts people, 1 and 2 the bots with those numbers; any other bot gives
                // -1 and is not counted.
                const int entry = !s.IsAIBot() ? 0 : s.botNum == 1 ? 1 : s.botNum == 2 ? 2 : -1;
                if (entry >= 0) ++match->tallies->nearWinAvailableData[size_t(entry)];
            }
            break;
        case E::SeparationReduction: SetSeparationReductionWeights(); break;
        case E::StopProgression: SetStopProgressionWeights(); break;
        case E::NeverSix: SetWeights(ConstantWeights::NeverSixWeights[0]); break;
        case E::PawnCapture: SetPawnCaptureWeights(); break;
        case E::ReleaseSubsequentPawn: SetReleaseSubsequentWeights(); break;
        case E::None: SetWeights(ConstantWeights::balancedWeights); break;
    }
    SetDiceCardWeights(phase);
    if (phase != 0) SetBoardOverrides();
    // Comes after the other weight steps so that it overrides them, with all the weight on index
    // 4, a five.
    if (seat().isBulldoze) SetWeights(WeightRow{0, 0, 0, 0, 600, 0});
    for (const DiceWarrior* w : Movable())
        if (w->isSpiked) *w->isSpiked = false;
    diceValue = weightedRNG.GetRollValue();
    // Logged before powerUsed is cleared and the counters advance, while both still stand as they
    // did for the draw.
    WriteRollLog(e, diceValue);
    powerUsed = PowerType::NA;
    SetIncrementCounters(diceValue);
    return diceValue;
}
