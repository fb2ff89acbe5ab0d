/*
 * Supplies the shared seat and match behaviour that needs no screen. Seat queries walk the
 * warriors and fort cells, while the match picks opponents by filtering activePlayers on userId.
 * The arrow volley and the direction prompt have fallbacks here that still call their callbacks,
 * so a caller waiting on one can go on.
 */
#include "warriors/warrior_seat.h"

#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "presentation/effects/arrow_vfx.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"

bool WarriorSeat::IsPowerRunning(PowerType power) const {
    for (const WarriorController* warrior : warriorControllers)
        if (warrior && warrior_rules::Contains(warrior->runningPowers, power)) return true;
    return false;
}

CellPath WarriorSeat::GetFortCells(const WarriorSeat* target) const {
    CellPath forts = baseCells;
    if (tolvaneCell) forts.push_back(tolvaneCell);
    // Passing the seat itself as target would otherwise list its own forts twice.
    if (target && target != this) {
        forts.insert(forts.end(), target->baseCells.begin(), target->baseCells.end());
        if (target->tolvaneCell) forts.push_back(target->tolvaneCell);
    }
    return forts;
}

std::vector<WarriorSeat*> WarriorMatch::GetOtherPlayers(const QString& userId) const {
    std::vector<WarriorSeat*> others;
    for (WarriorSeat* seat : activePlayers)
        if (seat && seat->userId != userId) others.push_back(seat);
    return others;
}

WarriorSeat* WarriorMatch::SeatNamed(const QString& userId) const {
    for (WarriorSeat* seat : activePlayers)
        if (seat && seat->userId == userId) return seat;
    return nullptr;
}

WarriorSeat* WarriorMatch::GetRandomTarget(const QString& userId) const {
    const std::vector<WarriorSeat*> others = GetOtherPlayers(userId);
    if (others.empty()) return nullptr;
    // The index relies on Range leaving out its upper end: with two others it is 0 or 1. The empty
    // case has already returned.
    return others[size_t(engine::rules().Range(0, int(others.size())))];
}

void WarriorMatch::SlowMotion(float scale) const {
    engine::clock().SetTimeScale(scale);
}

engine::Sequence WarriorMatch::FireArrows(WarriorController& warrior, std::function<void()> hit) {
    if (auto* arrows = warrior.node().GetInChildren<ArrowVFX>(true)) return arrows->FireArrow(std::move(hit));
    engine::Sequence volley(warrior.watch());
    volley.InsertCallback(0.5f, std::move(hit));
    return volley;
}

// The match overrides this and keeps `answer` until a direction is tapped, so it is taken by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void WarriorMatch::DirectionInit(WarriorSeat& seat, std::function<void(WarriorSeat*, int)> answer) {
    // Stays null when every other seat has completed, and the answer is still called, so its
    // receiver must accept a null target.
    WarriorSeat* target = nullptr;
    for (WarriorSeat* other : GetOtherPlayers(seat.userId))
        if (!other->isCompletedTolvane) {
            target = other;
            break;
        }
    // The answer runs before this function returns. A directionSelected of -1, meaning none chosen
    // yet, is passed on as 0.
    answer(target, seat.directionSelected >= 0 ? seat.directionSelected : 0);
}
