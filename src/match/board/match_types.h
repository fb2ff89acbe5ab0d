#pragma once
// The vocabularies of the board and the match. The members shared with the menus and the shell live in
// core/shared_enums.h; the ones only the match uses are declared here. Values are stored in saves and
// boards, so a member keeps its number.
#include <array>
#include <string_view>

#include "core/shared_enums.h"

enum class CellEffect { NA = 0, Positive = 1, Negative = 2 };
enum class DirectionalCell { NA = 0, LEFT = 1, RIGHT = 2 };
enum class WarriorFaces {
    Squeeze = 0,
    HeadBack = 1,
    HeadFront = 2,
    Angry = 3,
    Sad = 4,
    Laugh = 5,
    Blink = 6
};
enum class WildCardState { Enabled = 0, Disabled = 1, Used = 2, Empty = 3 };
enum class CastleType { Pentagon = 0, Octagon = 1, Square = 2 };

enum class VFXID {
    GROUNDBLAST = 0,
    SHEILD = 1,
    ARROW = 2,
    HEAL = 3,
    BUBBLE = 4,
    LEVELUP = 5,
    ZONE = 6,
    LOCKHOME = 7,
    SUPERUP = 8,
    BLAST = 9,
    FIRE = 10,
    LIGHTING = 11,
    FREEZE = 12,
    COINSHOWER = 13,
    TOLVANECOIN = 14
};

constexpr std::array<std::string_view, 8> kCellTypeNames = {
    "NORMAL", "HOME_SAFE", "START", "END", "BASE", "CENTER", "TOLVANE", "TOLVANECENTER"};
constexpr std::array<std::string_view, 11> kSpecialCellTypeNames = {
    "NA",      "SAFECELL", "IMPRISION", "SPRING", "SPIKE", "CAUGHT",
    "POWERUP", "Coin",     "Reroll",    "Recard", "Rewind"};
constexpr std::array<std::string_view, 6> kLayoutTypeNames = {"YLayout", "Circuit",     "Sprint",
                                                              "Dash",    "Collision2P", "SprintDevurod"};
constexpr std::array<std::string_view, 3> kLevelModeNames = {"ThreePlayer", "TwoPlayer", "NA"};

constexpr std::string_view Name(CellType type) {
    return kCellTypeNames.at(size_t(type));
}
constexpr std::string_view Name(SpecialCellType type) {
    return kSpecialCellTypeNames.at(size_t(type));
}
constexpr std::string_view Name(LayoutType type) {
    return kLayoutTypeNames.at(size_t(type));
}
constexpr std::string_view Name(LevelMode mode) {
    return kLevelModeNames.at(size_t(mode));
}

// The number of seats that play in a mode: 2 for TwoPlayer, otherwise 3.
constexpr int SeatCount(LevelMode mode) {
    return mode == LevelMode::TwoPlayer ? 2 : 3;
}
