/*
 * Keeps one constant table that ties each tip starter to the player-model flag that remembers its
 * tip and to whether the tip closes by itself. The index lookup reads the table by position, while
 * the two name lookups scan it from the top. The first 17 rows must therefore stay in the order of
 * the MatchTip constants.
 */
#include "tutorials/tips/tip_flags.h"

#include <array>

namespace {

using F = PlayerSaveData::FtueClass;

struct StarterRow {
    const char* starter;
    TipFlag flag;
    bool autoClose;
};

// In the order of the match's list; the map's and the story's starters follow.
constexpr std::array<StarterRow, 20> kStarters{{
    {"DiceThrowFtueStart", &F::firstDiceFtue, false},
    {"CardFtueStart", &F::firstPowerFtue, false},
    {"TolvaneFtueStart", &F::firstTolvane, true},
    {"Roll6FtueStart", &F::first6Roll, true},
    {"CaptureFtueStart", &F::firstCaptureFtue, true},
    {"SafeCellFtueStart", &F::safeFtue, true},
    {"JailFtueStart", &F::jailFtue, true},
    {"SkullFtueStart", &F::skullFtue, true},
    {"SpikeFtueStart", &F::spikeFtue, true},
    {"SpringFtueStart", &F::springFtue, true},
    {"RecardFtueStart", &F::recardFtue, false},
    {"RerollFtueStart", &F::rerollFtue, false},
    {"GoHeavenFtueStart", &F::firstgoHeaven, true},
    {"VictoryFtueStart", &F::firstGTHWin, true},
    {"FinalRoundFtueStart", &F::firstFinalRound, true},
    {"FirstMatchStart", &F::firstMatchStartFtue, false},
    {"FirstHelpButtonFtue", &F::firstHelpButtonFtue, false},
    {"GameStartFtue", &F::firstStartFtue, true},
    {"StoryStartFtue", nullptr, false},
    {"StoryStartFtue1", nullptr, false},
}};

}  // namespace

// The range test comes before the cast, so a negative index never becomes a huge one. Index 7
// gives skullFtue; 17 gives null although the table has a row there.
TipFlag MatchTipFlag(int tip) {
    return tip >= 0 && tip < MatchTip::Count ? kStarters[size_t(tip)].flag : nullptr;
}

// An unknown name gives null just as the two story starters do.
TipFlag StarterFlag(const QString& starter) {
    for (const StarterRow& row : kStarters)
        if (starter == row.starter) return row.flag;
    return nullptr;
}

bool StarterAutoCloses(const QString& starter) {
    for (const StarterRow& row : kStarters)
        if (starter == row.starter) return row.autoClose;
    return false;
}
