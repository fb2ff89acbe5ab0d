/*
 * Steal and Swap share one way of aiming: gather the opponents' cards, choose a kind, then draw
 * one of the seats that hold it. GetEnemyPowers must run before GetPowerToSwap, which falls back
 * on the full card list the former leaves in allEnemyPowers. The chosen kind and seat stay in
 * aimedPower and aimedEnemy. The two cards differ in the turn they were last used and in their
 * turn-based triggers.
 */
#include "powers/exchange_cards.h"

#include <algorithm>

#include "engine/data/random.h"
#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"

REGISTER_POWER(Steal, StealPower)
REGISTER_POWER(Swap, SwapPower)

namespace {

bool Holds(const std::vector<PowerType>& list, PowerType kind) {
    return std::ranges::find(list, kind) != list.end();
}

}  // namespace

bool ExchangePower::IsPowerUsable() {
    if (terms::PowerCheatUse()) return true;
    const PlayerController& t = *targetPlayer;
    const int n = look::TurnsPlayed(t);
    if (n <= (look::IsAiSeat(t) ? 2 : 1)) return false;
    // Bars a second use in the turn that is already recorded for this card.
    return UseTurn(t) != n;
}

void ExchangePower::ForgetMatch() {
    PowerBase::ForgetMatch();
    powerOptions.clear();
    allEnemyPowers.clear();
    revivePlayers.clear();
    aimedPower = PowerType::NA;
    aimedEnemy = nullptr;
}

// Returns each kind once, without Steal, Swap and Release, while allEnemyPowers keeps every card.
// A seat with Crush, Crush and Steal gives one kind but three entries. The lists start empty on
// each call, so they describe only the seats passed last.
std::vector<PowerType> ExchangePower::GetEnemyPowers(const std::vector<PlayerController*>& seats) {
    allEnemyPowers.clear();
    revivePlayers.clear();
    reviveOverride = false;
    std::vector<PowerType> kinds;
    for (PlayerController* seat : seats) {
        int revives = 0;
        for (PowerType card : seat->availablePowers) {
            allEnemyPowers.push_back(card);
            if (card == PowerType::Steal || card == PowerType::Swap || card == PowerType::Release) continue;
            if (!Holds(kinds, card)) kinds.push_back(card);
            revives += card == PowerType::Revive;
        }
        // Two Revives in one hand are enough to set the override and remember the seat.
        if (revives >= 2) reviveOverride = true, revivePlayers.push_back(seat);
    }
    return kinds;
}

PowerType ExchangePower::GetPowerToSwap(const std::vector<PowerType>& options) const {
    std::vector<PowerType> strongest;
    int best = 0;
    for (PowerType kind : options) {
        const PowerBase* asset = PowerAsset(kind);
        // A kind without an asset counts as strength 0 and stays eligible; a negative strength
        // takes a kind out.
        const int strength = asset ? asset->strength : 0;
        if (strength < 0) continue;
        if (strongest.empty() || strength > best) strongest.clear(), best = strength;
        if (strength == best) strongest.push_back(kind);
    }
    // Under the cheat switch this order beats strength: with Freeze and PlusThree on offer,
    // PlusThree is taken.
    if (terms::PowerCheatUse())
        for (PowerType kind : {PowerType::PlusThree, PowerType::PlusSix, PowerType::Crush, PowerType::Freeze,
                               PowerType::Backwards, PowerType::Bulldoze, PowerType::Cheatdice})
            if (Holds(options, kind)) return kind;
    // With no eligible kind the draw is over all the gathered cards, where duplicates raise a
    // kind's chance and the excluded kinds can come up. No cards at all gives NA.
    const std::vector<PowerType>& pool = strongest.empty() ? allEnemyPowers : strongest;
    return pool.empty() ? PowerType::NA : pool[engine::rules().PickIndex(pool.size())];
}

// The kind is fixed first, since the seat is then drawn only from opponents holding it; aimedEnemy
// is null when none does.
void ExchangePower::SetParams() {
    aimedPower = GetPowerToSwap(powerOptions);
    std::vector<PlayerController*> holders;
    for (PlayerController* o : look::Opponents(*targetPlayer))
        if (Holds(o->availablePowers, aimedPower)) holders.push_back(o);
    aimedEnemy = holders.empty() ? nullptr : holders[engine::rules().PickIndex(holders.size())];
}

void ExchangePower::AimAtOpponents() {
    powerOptions = GetEnemyPowers(look::Opponents(*targetPlayer));
    SetParams();
    // The trigger depends on the filtered kinds, so opponents holding nothing but Steal, Swap or
    // Release do not set it off.
    if (!powerOptions.empty()) Found(1);
}

// --- Steal ----------------------------------------------------------------------------------------------

int StealPower::UseTurn(const PlayerController& t) const {
    return t.stealUseTurn;
}

void StealPower::CheckPowerTriggers() {
    AimAtOpponents();
    const PlayerController& t = *targetPlayer;
    if (look::TurnsPlayed(t) >= terms::Turn(t, 5)) Found(2);
}

void StealPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 33}, {"Trigg2Diff1", 100}});
}

// --- Swap -----------------------------------------------------------------------------------------------

int SwapPower::UseTurn(const PlayerController& t) const {
    return t.swapUseTurn;
}

void SwapPower::CheckPowerTriggers() {
    TargetCurrent();
    AimAtOpponents();
    const PlayerController& t = *targetPlayer;
    const int n = look::TurnsPlayed(t);
    // Triggers 2 and 3 never overlap: turns 3 and 4 give the first and turn 5 onward the second,
    // each one turn later for an AI seat.
    if (n >= terms::Turn(t, 3) && n < terms::Turn(t, 5)) Found(2);
    if (n >= terms::Turn(t, 5)) Found(3);
}

void SwapPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 33}, {"Trigg2Diff1", 66}, {"Trigg3Diff1", 100}});
}

// Points the card at the answering seat for the choice, then back at the current one. The gathered
// card lists are overwritten with swapPlayer's hand, but aimedPower and aimedEnemy keep their
// values.
PowerType SwapPower::BotResponseToSwap(PlayerController& swapPlayer, PlayerController& player) {
    SetTargetPlayer(&player);
    const PowerType answer = GetPowerToSwap(GetEnemyPowers({&swapPlayer}));
    TargetCurrent();
    return answer;
}
