#pragma once
// The reward of a finished puzzle outlives its screen and a stop of the game: it is noted when the last
// piece is placed and paid once, by the end of the win sequence or, when the game stopped before that, by
// the next opening of the puzzle list.
namespace jigsaw_reward {

// Notes the reward of the puzzle just finished (the reward table's row, the puzzle's index + 1).
void Note(int rewardRow);
// Pays the noted reward through the reward chest and forgets it; false when none was due.
bool PayDue();

}  // namespace jigsaw_reward
