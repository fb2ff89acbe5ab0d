/*
 * Keeps a seat's three card lists in step as cards change hands, with acquired cards lying at the
 * end of the hand.
 */
#include "powers/card_hands.h"

#include <algorithm>

#include "match/player_controller.h"
#include "powers/power_base.h"

bool MoveCardKind(PlayerController& from, PlayerController& to, PowerType kind) {
    auto& hand = from.availablePowers;
    const auto at = std::ranges::find(hand, kind);
    if (at == hand.end()) return false;
    const size_t index = size_t(at - hand.begin());
    // Worked out before the erase changes the size: with five cards, two of them acquired, indexes
    // 3 and 4 are the tail.
    const bool acquired = index >= hand.size() - from.acquiredPowers.size();
    hand.erase(at);
    if (acquired)
        if (auto tail = std::ranges::find(from.acquiredPowers, kind); tail != from.acquiredPowers.end())
            from.acquiredPowers.erase(tail);
    to.availablePowers.push_back(kind);
    to.acquiredPowers.push_back(kind);
    to.allAcquiredPowers.push_back(kind);
    return true;
}

void GainCard(PlayerController& seat, PowerType kind) {
    seat.availablePowers.push_back(kind);
    seat.acquiredPowers.push_back(kind);
    seat.allAcquiredPowers.push_back(kind);
    if (PowerBase* power = PowerAsset(kind)) power->Init();
}
