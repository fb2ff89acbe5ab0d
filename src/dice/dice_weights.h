#pragma once
// The weight rules of the dice as pure functions of the numbers they depend on. DiceManipulator gathers
// those numbers from the match and its tables; these turn them into six face weights. All divisions
// truncate towards zero.
#include <array>
#include <vector>

#include "dice/constant_weights.h"

namespace dice_weights {

// Release of the first warrior: faces 1 and 6 rise by half of x (at most 300), faces 2 to 5 fall by a
// quarter of it (at least 0). A seat trailing by 15 or more gets a floor on 1 and 6 and a cap on the rest.
WeightRow Release(const WeightRow& base, int x, int progressDifference, int releaseInitialCount);
// Release of a further warrior; far behind (by half the route's total) it gets 210 on 1 and 6, 45 elsewhere.
WeightRow SubsequentRelease(const WeightRow& base, int y, bool farBehind);
// The capture faces of the row give their weight to its other non-zero faces.
WeightRow StopProgression(WeightRow row, const std::vector<int>& captureFaces);
// One favoured face: `target` gets base + increment x turns (at most 600), the others share what is left.
WeightRow NearWin(int target, int base, int increment, int turns);
// The chosen capture face gets W (plus what keeps the sum at 600); a held Revive makes it likelier still.
WeightRow Capture(int face, int weight, bool reviveHeld);
// Doubler: the faces whose doubled roll leaves some movable warrior off a holding obstacle.
WeightRow Doubler(const std::array<bool, 6>& safe);

// Re-roll weights of a list L whose face p was thrown.
// Spread: p can no longer come up; its weight is shared among the faces that can.
WeightRow SpreadReRoll(const WeightRow& L, int p);
// Target: a target face thrown comes again; otherwise p's weight goes to the target face.
WeightRow TargetReRoll(const WeightRow& L, int p, const std::vector<int>& targets, int targetFace);
// Release: a 1 or a 6 thrown gives 1 or 6 again; otherwise p's weight goes to 1 and 6.
WeightRow ReleaseReRoll(const WeightRow& L, int p);

// Makes the sum exactly totalWeight by changing the first non-zero weight; all zero stays all zero.
void CorrectSum(WeightRow& weights);
int Sum(const WeightRow& weights);

}  // namespace dice_weights
