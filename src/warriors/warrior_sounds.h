#pragma once
// The clips of the warriors, by address, and the channels of the audio hub they play on. Playing does
// nothing while the hub has not woken (a board without sound).
#include <QString>

namespace warrior_sounds {

inline constexpr const char* kHop = "sound/match/hop";
inline constexpr const char* kSkipHop = "sound/match/hop_skip";
inline constexpr const char* kFlipHop = "sound/match/hop_flip";
inline constexpr const char* kThud = "sound/match/thud";
inline constexpr const char* kSafeCell = "sound/match/safe_cell";
inline constexpr const char* kKick = "sound/match/kick";
inline constexpr const char* kCellExpand = "sound/match/cell_expand";
inline constexpr const char* kStun = "sound/match/stun";
inline constexpr const char* kExclaim = "sound/match/exclaim";
inline constexpr const char* kSnore = "sound/match/snore";
inline constexpr const char* kCastleComplete = "sound/match/castle_complete";
inline constexpr const char* kCheckpointBell = "sound/match/checkpoint_bell";
inline constexpr const char* kCrown = "sound/match/crown";
inline constexpr const char* kNegativeText = "sound/match/text_bad";
inline constexpr const char* kFirecrackerWhistle = "sound/match/win";
inline constexpr const char* kRevive = "sound/match/revive";
inline constexpr const char* kBubblePop = "sound/cards/bubble_pop";
inline constexpr const char* kImmuneBubble = "sound/cards/bubble";

enum class Channel { Game, Game1, Ui, Extra, Extra1, Cell, Obstacle, Firecracker };
void Play(Channel channel, const QString& clip, float volume = 1, bool pitchChange = false);

}  // namespace warrior_sounds
