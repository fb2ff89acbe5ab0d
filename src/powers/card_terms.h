#pragma once
// Situations that several cards' bot rules test in the same words: the seat's standing in the race and its
// turn count. Each takes the evaluated seat.
#include <functional>

#include "powers/look_ahead.h"

namespace terms {

// The turn count from which a rule holds: an AI seat reaches it one turn later.
int Turn(const PlayerController& t, int turns);
// Every movable warrior among those still in the game stands below the index (true when there is none).
bool AllMoversBelow(const PlayerController& t, int index);
// The leading opponent (the first of equals) is at least `gap` progress ahead of the seat.
bool LeaderAhead(const PlayerController& t, int gap);
// Cells an opponent still needs in all: warriors times its end index, minus its progress.
int Remaining(const PlayerController& seat);
// Some opponent needs fewer than `cells` in all.
bool OpponentNeedsBelow(const PlayerController& t, int cells);
// Some movable warrior of the seat stands fewer than `cells` before its end index.
bool MoverNearEnd(const PlayerController& t, int cells);
bool PowerCheatUse();

}  // namespace terms

namespace terms {
// One of the warriors with the highest score, drawn uniformly, counting only scores of 0 or more; null when
// none counts.
WarriorController* PickBest(const std::vector<WarriorController*>& candidates,
                            const std::function<int(const WarriorController&)>& score);
WarriorController* PickAny(const std::vector<WarriorController*>& candidates);
// The seat plays its card's part and rolls: its card step ends.
void EndCardStep(PlayerController& holder);
}  // namespace terms

namespace terms {
// The default target of a bot's strike when its situations name none: a returning warrior that has the
// most ground left to its holder's end index, else an outbound one by its score, else any candidate; with
// no candidate the fallback.
WarriorController* DefaultTarget(const std::vector<WarriorController*>& candidates,
                                 WarriorController* fallback,
                                 const std::function<bool(const WarriorController&)>& isReturning,
                                 int holderEnd,
                                 const std::function<int(const WarriorController&)>& outboundScore);
// The first warrior of the first other seat.
WarriorController* FirstEnemyWarrior(const PlayerController& holder);
}  // namespace terms
