#pragma once
// Which flag of the player model remembers each tip: by the index of the match's list, and by starter name
// for every host's list.
#include <QString>

#include "shell/model/player_save_data.h"

using TipFlag = bool PlayerSaveData::FtueClass::*;

// The flag of a match tip by its fixed index; null outside 0 to 16.
TipFlag MatchTipFlag(int tip);
// The flag a starter tests and sets; null for starters that set none of the tip flags.
TipFlag StarterFlag(const QString& starter);
// Starters that close themselves after a while when the player does not tap.
bool StarterAutoCloses(const QString& starter);

// The fixed indexes of the match's list.
namespace MatchTip {
inline constexpr int FirstDice = 0, FirstPower = 1, FirstRaid = 2, FirstSix = 3, FirstCapture = 4,
                     SafeCell = 5, Prison = 6, Boulder = 7, Spike = 8, Spring = 9, Recard = 10, Reroll = 11,
                     FirstHome = 12, Victory = 13, FinalRound = 14, FirstMatchStart = 15, HelpButton = 16,
                     Count = 17;
}  // namespace MatchTip
