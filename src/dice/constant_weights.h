#pragma once
// The constant tables every weighted roll is built from. A weight row holds the relative weights of the faces
// 1 to 6; a draw picks a face with probability weight / totalWeight. The near-win, capture and increment
// tables hold one value per game phase (0, 1, 2). Rules copy rows before changing them.
#include <array>

using WeightRow = std::array<int, 6>;
using PhaseRow = std::array<int, 3>;

struct ConstantWeights {
    static constexpr int totalWeight = 600;

    // Release of the first warrior: [phase]; increments [favourable][phase], per release turn.
    static constexpr std::array<WeightRow, 3> humanRoll1or6Weights = {
        {{150, 75, 75, 75, 75, 150}, {150, 75, 75, 75, 75, 150}, {120, 90, 90, 90, 90, 120}}};
    static constexpr std::array<WeightRow, 3> botRoll1or6Weights = {
        {{150, 75, 75, 75, 75, 150}, {150, 75, 75, 75, 75, 150}, {150, 75, 75, 75, 75, 150}}};
    static constexpr std::array<PhaseRow, 2> humanReleaseIncrement = {{{90, 90, 30}, {90, 90, 30}}};
    static constexpr std::array<PhaseRow, 2> botReleaseIncrement = {{{30, 90, 90}, {30, 30, 30}}};

    // Release of a further warrior: [phase], and the rows of the special layouts.
    static constexpr std::array<WeightRow, 3> humanReleaseSubsequentPawnWeights = {
        {{120, 90, 90, 90, 90, 120}, {120, 90, 90, 90, 90, 120}, {120, 90, 90, 90, 90, 120}}};
    static constexpr std::array<WeightRow, 3> botReleaseSubsequentPawnWeights = {
        {{120, 90, 90, 90, 90, 120}, {120, 90, 90, 90, 90, 120}, {150, 75, 75, 75, 75, 150}}};
    static constexpr WeightRow dakkhanReleaseSubsequentWeights = {100, 100, 100, 100, 100, 100};
    static constexpr WeightRow dwarkaReleaseSubsequentWeights = {120, 90, 90, 90, 90, 120};
    static constexpr std::array<WeightRow, 3> tharReleaseSubsequentWeights = {
        {{50, 125, 125, 125, 125, 50}, {90, 105, 105, 105, 105, 90}, {150, 75, 75, 75, 75, 150}}};

    // Near winning: the weight of the exact finishing face, [near-win row][phase]; increments [mode][phase].
    static constexpr std::array<PhaseRow, 3> humanNearWinWeights = {
        {{120, 120, 120}, {120, 120, 120}, {240, 240, 240}}};
    static constexpr std::array<PhaseRow, 3> botNearWinDefaultWeights = {
        {{0, 120, 120}, {0, 120, 120}, {0, 240, 240}}};
    static constexpr std::array<PhaseRow, 3> botNearWinFavourableWeights = {
        {{0, 100, 120}, {0, 100, 120}, {0, 220, 240}}};
    static constexpr std::array<PhaseRow, 2> humanNearWinDefaultIncrement = {
        {{120, 120, 75}, {120, 120, 75}}};
    static constexpr std::array<PhaseRow, 2> humanNearWinFavourableIncrement = {
        {{120, 120, 75}, {120, 120, 75}}};
    static constexpr std::array<PhaseRow, 2> botNearWinDefaultIncrement = {{{0, 120, 120}, {0, 120, 120}}};
    static constexpr std::array<PhaseRow, 2> botNearWinFavourableIncrement = {{{0, 0, 120}, {0, 0, 120}}};
    static constexpr std::array<int, 1> exceptionNearWinWeight = {300};

    // Separation reduction: row = phase + 3 (three-player YLayout or Circuit) + 6 (far behind).
    static constexpr std::array<WeightRow, 12> humanSeparationReductionWeights = {{
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 200, 200, 200},
    }};
    static constexpr std::array<WeightRow, 12> botSeparationReductionDefaultWeights = {{
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 150, 150, 300},
    }};
    static constexpr std::array<WeightRow, 12> botSeparationReductionFavourableWeights = {{
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 240, 240, 120},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 240, 240, 120},
        {0, 0, 0, 200, 200, 200},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 90, 90, 420},
        {0, 0, 0, 150, 150, 300},
        {0, 0, 0, 240, 240, 120},
        {0, 0, 0, 150, 150, 300},
    }};
    // [0] no six, when every warrior is close to a fenced castle; [1] the second far roll in a row on.
    static constexpr std::array<WeightRow, 2> separationReductionExceptionWeights = {
        {{120, 120, 120, 120, 120, 0}, {0, 0, 0, 210, 210, 180}}};

    // Pawn capture: the weight of the chosen capture face, [capture row][phase]. Before: the capturing
    // warrior is outbound; after: it has raided a castle.
    using CaptureTable = std::array<PhaseRow, 3>;
    static constexpr CaptureTable humanPawnCaptureBeforeTolvaneDefaultWeights = {
        {{168, 138, 100}, {150, 138, 100}, {138, 60, 72}}};
    static constexpr CaptureTable humanPawnCaptureAfterTolvaneDefaultWeights = {
        {{210, 180, 100}, {180, 180, 100}, {150, 100, 78}}};
    static constexpr CaptureTable humanPawnCaptureBeforeTolvaneFavourableWeights = {
        {{168, 168, 100}, {150, 150, 100}, {138, 78, 78}}};
    static constexpr CaptureTable humanPawnCaptureAfterTolvaneFavourableWeights = {
        {{210, 210, 100}, {180, 180, 100}, {150, 78, 78}}};
    static constexpr CaptureTable botPawnCaptureBeforeTolvaneDefaultWeights = {
        {{0, 168, 210}, {120, 168, 210}, {78, 60, 150}}};
    static constexpr CaptureTable botPawnCaptureAfterTolvaneDefaultWeights = {
        {{0, 210, 180}, {150, 210, 180}, {78, 100, 150}}};
    static constexpr CaptureTable botPawnCaptureBeforeTolvaneFavourableWeights = {
        {{0, 100, 210}, {120, 120, 210}, {78, 78, 150}}};
    static constexpr CaptureTable botPawnCaptureAfterTolvaneFavourableWeights = {
        {{0, 100, 180}, {150, 150, 180}, {78, 78, 150}}};

    // Single rows and the dice cards.
    static constexpr WeightRow balancedWeights = {100, 100, 100, 100, 100, 100};
    static constexpr std::array<WeightRow, 1> NeverSixWeights = {{{120, 120, 120, 120, 120, 0}}};
    // [1] once the round number of the match is past 4.
    static constexpr std::array<WeightRow, 2> stopProgressionWeights = {
        {{120, 120, 120, 120, 120, 0}, {200, 200, 200, 0, 0, 0}}};
    static constexpr std::array<WeightRow, 1> pawnsStuckWeights = {{{120, 120, 120, 120, 120, 0}}};
    // [0] when no face is safe; [1] an AI bot in phase 0.
    static constexpr std::array<WeightRow, 2> doublerWeights = {
        {{0, 135, 135, 135, 135, 60}, {300, 300, 0, 0, 0, 0}}};
    static constexpr std::array<WeightRow, 1> triplerWeights = {{{0, 150, 150, 150, 150, 0}}};
    static constexpr std::array<WeightRow, 1> plusThreeWeights = {{{100, 100, 100, 100, 100, 100}}};
    static constexpr std::array<WeightRow, 1> plusSixWeights = {{{120, 120, 120, 120, 120, 0}}};
    static constexpr std::array<WeightRow, 1> thriceWeights = {{{135, 135, 135, 135, 60, 0}}};
};
