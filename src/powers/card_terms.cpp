/*
 * Reads a seat's standing in the race for the cards' bot rules, then narrows a list of warriors
 * down to one target. The race tests are built on the look helpers and change nothing, so a
 * trigger check may call them in any order. Target choice runs through DefaultTarget, which sorts
 * candidates into groups and hands each to PickBest; PickBest settles ties through PickAny, so
 * equal situations can give different targets.
 */
#include "powers/card_terms.h"

#include <algorithm>

#include "engine/data/random.h"
#include "match/match_flags.h"
#include "match/player_controller.h"

namespace terms {

int Turn(const PlayerController& t, int turns) {
    return look::IsAiSeat(t) ? turns + 1 : turns;
}

bool AllMoversBelow(const PlayerController& t, int index) {
    return std::ranges::all_of(look::MovableInGame(t),
                               [&](const WarriorController* w) { return w->warCurrentIndex < index; });
}

// With no opponents the leader stays null and the answer is false. Progress equal to the gap
// already counts: 40 against 25 passes a gap of 15.
bool LeaderAhead(const PlayerController& t, int gap) {
    const PlayerController* leader = nullptr;
    for (const PlayerController* o : look::Opponents(t))
        if (!leader || look::Progress(*o) > look::Progress(*leader)) leader = o;
    return leader && look::Progress(*leader) - look::Progress(t) >= gap;
}

// Four warriors with an end index of 50 need 200 cells in all; at a progress of 120 the seat still
// needs 80.
int Remaining(const PlayerController& seat) {
    return int(seat.warriorControllers.size()) * look::EndIndex(seat) - look::Progress(seat);
}

bool OpponentNeedsBelow(const PlayerController& t, int cells) {
    return std::ranges::any_of(look::Opponents(t),
                               [&](const PlayerController* o) { return Remaining(*o) < cells; });
}

// The comparison is strict: with an end index of 56 and 7 cells, a warrior at 50 counts and one at
// 49 does not.
bool MoverNearEnd(const PlayerController& t, int cells) {
    const int end = look::EndIndex(t);
    return std::ranges::any_of(look::Movable(t),
                               [&](const WarriorController* w) { return end - w->warCurrentIndex < cells; });
}

bool PowerCheatUse() {
    return MatchFlags().powerCheatUse;
}

}  // namespace terms

namespace terms {

WarriorController* PickBest(const std::vector<WarriorController*>& candidates,
                            const std::function<int(const WarriorController&)>& score) {
    std::vector<WarriorController*> best;
    int top = 0;
    for (WarriorController* w : candidates) {
        const int s = score(*w);
        if (s < 0) continue;
        // The empty test lets a first score of 0 in, since 0 does not beat the starting top.
        // Scores 3, -1, 5, 5 leave the two fives: the 3 is dropped when the first 5 arrives.
        if (best.empty() || s > top) best.clear(), top = s;
        if (s == top) best.push_back(w);
    }
    return PickAny(best);
}

WarriorController* PickAny(const std::vector<WarriorController*>& candidates) {
    return candidates.empty() ? nullptr : candidates[engine::rules().PickIndex(candidates.size())];
}

void EndCardStep(PlayerController& holder) {
    holder.OnWarriorMoveComplete(false);
}

}  // namespace terms

namespace terms {

WarriorController* DefaultTarget(const std::vector<WarriorController*>& candidates,
                                 WarriorController* fallback,
                                 const std::function<bool(const WarriorController&)>& isReturning,
                                 int holderEnd,
                                 const std::function<int(const WarriorController&)>& outboundScore) {
    if (candidates.empty()) return fallback;
    // A lone candidate is taken whatever its state or score, so the scoring functions need not
    // accept it.
    if (candidates.size() == 1) return candidates.front();
    std::vector<WarriorController*> returning, outbound;
    for (WarriorController* w : candidates) {
        if (isReturning(*w)) returning.push_back(w);
        if (w->state == WarriorState::Active || w->state == WarriorState::None) outbound.push_back(w);
    }
    // This also keeps a single returning warrior that stands past holderEnd, which PickBest would
    // drop for its negative score.
    if (returning.size() == 1) return returning.front();
    if (WarriorController* w = PickBest(
            returning, [holderEnd](const WarriorController& x) { return holderEnd - x.warCurrentIndex; }))
        return w;
    if (outbound.size() == 1) return outbound.front();
    // PickBest gives null when each outbound score is negative, and then the draw is over all
    // candidates.
    if (WarriorController* w = PickBest(outbound, outboundScore)) return w;
    return PickAny(candidates);
}

WarriorController* FirstEnemyWarrior(const PlayerController& holder) {
    const auto enemies = look::Opponents(holder);
    return enemies.empty() || enemies.front()->warriorControllers.empty()
               ? nullptr
               : enemies.front()->warriorControllers.front();
}

}  // namespace terms
