// Installing the weights of a roll, the re-roll weights and the seat's counters after the draw.
#include "dice/dice_manipulator.h"
#include "dice/dice_weights.h"

void DiceManipulator::SetWeights(const WeightRow& playerWeights, const WeightRow& botWeights) {
    const WeightRow& chosen = isBot ? botWeights : playerWeights;
    WeightRow weights = chosen;
    if (match->forcedFace && *match->forcedFace >= 0 && *match->forcedFace < diceFaceCount) {
        weights = {};
        weights[size_t(*match->forcedFace)] = ConstantWeights::totalWeight;
    }
    // The developer's forced face does not reach a re-roll.
    if (isReRoll) weights = ReRollWeights(chosen);
    dice_weights::CorrectSum(weights);
    weightedRNG.currentWeights.assign(weights.begin(), weights.end());
}

WeightRow DiceManipulator::ReRollWeights(const WeightRow& weights) const {
    using E = DiceManipulationEvents;
    const int p = prevDiceVal;
    if (match->current().DiceCardArmed()) return dice_weights::SpreadReRoll(weights, p);
    switch (manipulationEvent) {
        case E::NearWinning:
            return dice_weights::TargetReRoll(weights, p, rollsLeadingToGTH, requiredRollForGTH - 1);
        case E::PawnCapture: return dice_weights::TargetReRoll(weights, p, rollsForCapture, selectedRoll);
        case E::ReleasePawn:
        case E::ReleaseSubsequentPawn: return dice_weights::ReleaseReRoll(weights, p);
        default: return dice_weights::SpreadReRoll(weights, p);
    }
}

void DiceManipulator::SetIncrementCounters(int diceVal) {
    using E = DiceManipulationEvents;
    DiceCounters& c = counters();
    const bool missedRelease = diceVal != 0 && diceVal != 5;
    const E e = manipulationEvent;
    c.releaseTurn = e == E::ReleasePawn && missedRelease ? c.releaseTurn + 1 : 0;
    c.releaseSubsequentTurn =
        e == E::ReleaseSubsequentPawn && missedRelease ? c.releaseSubsequentTurn + 1 : 0;
    c.nearWinTurn = e != E::NearWinning || diceVal + 1 == requiredRollForGTH ? 0 : c.nearWinTurn + 1;
    separationFarCount =
        e == E::SeparationReduction && progressDifference >= separationFarNum ? separationFarCount + 1 : 0;
}
