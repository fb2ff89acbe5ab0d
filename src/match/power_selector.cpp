/*
 * Picks the card a bot plays before its throw, or NA to roll without one. GetBotChosenPower tries
 * its sources in order and the first that applies answers: the tutorial script, the hold switches,
 * the cheat, the activate mode, then the fixed priority and strength. It works on the match's
 * current player, so the seat must already be the one whose turn it is. AddBotUsablePowers fills
 * usablePowers afresh for GetPriorityPower.
 */
#include "match/power_selector.h"

#include <algorithm>

#include "engine/data/random.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "tutorials/script/ftue_manager.h"

namespace {

bool Holds(const std::vector<PowerType>& list, PowerType kind) {
    return std::ranges::find(list, kind) != list.end();
}

// The seat's turn number is noted when the bot picks one of these cards, to space out their use.
int* UseTurnOf(PlayerController& seat, PowerType kind) {
    switch (kind) {
        case PowerType::Fence: return &seat.fenceUseTurn;
        case PowerType::High: return &seat.highUseTurn;
        case PowerType::Low: return &seat.lowUseTurn;
        case PowerType::Steal: return &seat.stealUseTurn;
        case PowerType::Swap: return &seat.swapUseTurn;
        case PowerType::Thrice: return &seat.thriceUseTurn;
        case PowerType::Twice: return &seat.twiceUseTurn;
        default: return nullptr;
    }
}

}  // namespace

void PowerSelector::AddBotUsablePowers() {
    GameController& match = *GameController::instance();
    PlayerController& seat = *match.GetCurrentPlayer();
    usablePowers.clear();
    // The loop runs over a copy, so it stays valid even if a call inside changes the hand. A kind
    // held twice is listed twice, which doubles its weight in a later draw among equals.
    for (PowerType kind : std::vector<PowerType>(seat.availablePowers)) {
        if (!match.cards().HasAsset(kind)) continue;
        if (Holds(seat.ActivePowerups(false), kind) && match.cards().BotUsePower(kind, seat))
            usablePowers.push_back(kind);
    }
}

PowerType PowerSelector::GetBotChosenPower() {
    GameController& match = *GameController::instance();
    PlayerController& seat = *match.GetCurrentPlayer();
    // The scripted tutorial fixes the bot's card of every turn. A script that play has put out of step
    // may name a card the bot does not hold: it rolls instead, since a refused card would end the turn
    // nowhere.
    if (match.ftueManager) {
        const PowerType scripted = match.ftueManager->PlayBotCard();
        return Holds(seat.availablePowers, scripted) ? scripted : PowerType::NA;
    }
    const DevFlags& flags = MatchFlags();
    // Refilled before the early returns below, so usablePowers matches this turn even when no card
    // is chosen.
    AddBotUsablePowers();
    if (seat.numberOfTurnsPlayed != seat.prevTurn) seat.prevTurn = seat.numberOfTurnsPlayed;
    const std::vector<PowerType> playable = seat.ActivePowerups(false);
    if (match.cards().doNotUsePower() || flags.holdPowerUse) return PowerType::NA;
    if (flags.powerCheatUse)
        for (PowerType kind : {PowerType::Swap, PowerType::Steal})
            if (Holds(playable, kind)) {
                match.cards().CheckPowerTriggers(kind);
                return kind;
            }
    // This branch takes from the playable cards directly: the bot test, the priority and the
    // use-turn note are all skipped.
    if (match.cards().isActivate()) {
        if (Holds(playable, PowerType::Backwards)) return PowerType::Backwards;
        return playable.empty() ? PowerType::NA : playable.front();
    }
    if (usablePowers.empty()) return PowerType::NA;
    PowerType chosen = GetPriorityPower(usablePowers);
    if (int* useTurn = UseTurnOf(seat, chosen)) *useTurn = seat.numberOfTurnsPlayed;
    return chosen;
}

PowerType PowerSelector::GetPriorityPower(const std::vector<PowerType>& targetPowers) const {
    for (PowerType kind : {PowerType::Swap, PowerType::Steal, PowerType::Revive, PowerType::Fence})
        if (Holds(targetPowers, kind)) return kind;
    const MatchCards& cards = GameController::instance()->cards();
    std::vector<PowerType> strongest;
    // Starting at 0 keeps out negative strengths; if every one is negative the answer is NA. With
    // strengths 2, 5, 5 the first 5 clears the list, the second joins it, and the draw is between
    // those two.
    int best = 0;
    for (PowerType kind : targetPowers) {
        int strength = cards.Strength(kind);
        if (strength > best) strongest.clear(), best = strength;
        if (strength >= best) strongest.push_back(kind);
    }
    if (strongest.empty()) return PowerType::NA;
    return strongest[engine::rules().PickIndex(strongest.size())];
}
