#pragma once
// The situation a roll is decided in; the first that applies, in the order below, wins.
#include <array>
#include <string_view>

enum class DiceManipulationEvents : int {
    ReleasePawn = 0,            // every warrior still in play is in the base
    NearWinning = 1,            // every warrior still in play is within 6 cells of the end
    SeparationReduction = 2,    // the seat trails the leader by 11 or more
    StopProgression = 3,        // an AI bot in phase 0
    NeverSix = 4,               // the seat's third roll in a row
    PawnCapture = 5,            // some face lands a warrior on an enemy
    ReleaseSubsequentPawn = 6,  // some warrior is still in the base
    None = 7,
};

constexpr std::string_view Name(DiceManipulationEvents e) {
    constexpr std::array<std::string_view, 8> names = {
        "ReleasePawn", "NearWinning", "SeparationReduction",   "StopProgression",
        "NeverSix",    "PawnCapture", "ReleaseSubsequentPawn", "None"};
    return names.at(size_t(e));
}
