#pragma once
// The jigsaw mode's rules that need no screen: the repair of the saved records against what is unlocked,
// each tile's state, the texts, the current puzzle and where a piece released over the strip goes.
#include <QString>
#include <memory>
#include <vector>

#include "modes/jigsaw/jigsaw_table.h"
#include "shell/model/player_save_data.h"

namespace jigsaw_rules {

using Records = std::vector<PlayerSaveData::JigsawLevelDataPerMode>;
using Puzzles = std::vector<std::shared_ptr<JigSawSO>>;

// Puzzles whose first batch is unlocked.
int OpenPuzzleCount(const Puzzles& puzzles);
// Records that hold more pieces than their puzzle has unlocked are emptied, and so is the last record when
// it holds a piece outside the current puzzle's unlocked ones. New records are the caller's (they log).
void RepairRecords(Records& records, const Puzzles& puzzles);

enum class TileState { Locked, Finished, WaitingForWins, InProgress };
TileState StateOf(size_t tile, const Records& records, const JigSawSO& puzzle);

// The tile the list opens at.
size_t CurrentTile(const Records& records, size_t tileCount);

// "Win <color=#44FF00>7 </color>       more to unlock": a locked tile's line.
QString LockedUnlockText(int wins);
// The line of a tile in progress or waiting for wins.
QString TileUnlockText(int wins, int frequency);
// The puzzle screen's line while every unlocked piece is placed.
QString GameUnlockText(int wins, int frequency);
inline const QString kCompletePrevious = QStringLiteral("Complete previous             to unlock");

// The slot a piece released over the strip goes to: `nearest` the slot under it (-1 for none), `packed` the
// slots that hold a piece, `slots` the slots in the row. -1: it goes nowhere.
int StripTargetSlot(int nearest, int packed, int slots);

}  // namespace jigsaw_rules
