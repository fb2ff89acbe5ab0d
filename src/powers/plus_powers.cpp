/*
 * Holds the bot rules shared by the two plus cards, which differ only in the constants each one
 * supplies. The usability test rejects hopeless boards, the scan then records up to nine
 * independent triggers, and the base class draws against the weights set here.
 */
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/roll_cards.h"

REGISTER_POWER(PlusThree, PlusThreePower)
REGISTER_POWER(PlusSix, PlusSixPower)

const PlusPower::Constants& PlusThreePower::constants() const {
    // Built on the first call and kept, so references into it, such as `reach` in NegativeRun,
    // stay valid. The values go to the fields by position.
    static const Constants three{
        3, look::Range(1, 6), look::Range(4, 9), look::Range(1, 4), look::Range(1, 3), 5, 20};
    return three;
}

const PlusPower::Constants& PlusSixPower::constants() const {
    static const Constants six{
        6, look::Range(1, 9), look::Range(7, 12), look::Range(1, 6), look::Range(1, 6), 8, 14};
    return six;
}

bool PlusPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto movers = look::Movable(t);
    const int end = look::EndIndex(t);
    if (movers.empty()) return false;
    // Each test must hold for all movers by itself to rule the card out. With one mover blocked
    // and another only walled, neither test does, and the card stays usable.
    if (std::ranges::all_of(
            movers, [&](const WarriorController* w) { return look::Blocked(*w, constants().block, end, t); }))
        return false;
    if (std::ranges::all_of(
            movers, [&](const WarriorController* w) { return look::Walled(*w, constants().wall, end); }))
        return false;
    return !t.isBackwards;
}

// Every route of some movable warrior has a bad cell within the card's reach (six cells are walked, so a
// locked castle further on still ends the later routes).
bool PlusPower::NegativeRun() const {
    const PlayerController& t = *targetPlayer;
    const auto& reach = constants().negativeRun;
    for (const WarriorController* w : look::Movable(t)) {
        // Declared outside the route loop so that a locked castle met on one route still affects
        // the warrior's later routes.
        look::LockFlag lock;
        size_t live = 0, negative = 0;
        for (const CellPath* route : look::LiveRoutes(*w)) {
            ++live;
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                if (!c) break;
                if (look::IsCastle(c) && lock.Ends(c, t)) break;
                if (std::ranges::find(reach, d) != reach.end() && look::IsNegative(c)) {
                    ++negative;
                    break;
                }
            }
        }
        // A warrior with no live route also answers true here, as 0 equals 0.
        if (live == negative) return true;
    }
    return false;
}

void PlusPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (terms::AllMoversBelow(t, 7)) Found(1);
    if (terms::LeaderAhead(t, 15)) Found(2);
    if (look::ContactScan(constants().contact, look::AllMovers(), t)) Found(3);
    if (NegativeRun()) Found(4);
    // Trigger 5 matches one exact turn count, while trigger 6 holds from its threshold onwards.
    if (look::TurnsPlayed(t) == terms::Turn(t, 6)) Found(5);
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Found(6);
    if (terms::OpponentNeedsBelow(t, 18)) Found(7);
    if (terms::MoverNearEnd(t, constants().ownFinish)) Found(8);
    if (terms::PowerCheatUse() && look::TurnsPlayed(t) >= terms::Turn(t, 1)) Found(9);
}

void PlusPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 15},
                {"Trigg2Diff1", 70},
                {"Trigg3Diff1", 25},
                {"Trigg5Diff1", 33},
                {"Trigg6Diff1", 100},
                {"Trigg7Diff1", 100},
                {"Trigg8Diff1", 80}});
    // Must follow SetWeights, which clears the table.
    AddWeight("Trigg4Diff1", constants().negativeRunWeight);
    // Trigger 9 has a weight only under the condition that lets it be found; Evaluate throws for a
    // found trigger without one.
    if (terms::PowerCheatUse()) AddWeight("Trigg9Diff1", 100);
}
