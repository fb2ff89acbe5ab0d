/*
 * Draws kinds by weight to replace a wild card. A random number is run down a list of weights, and
 * the index where it drops below zero picks from a parallel list of kinds. Single draws use the
 * instance's own lists; the list draw works on copies of the built-in ones. For a slot, the flip
 * turns to 180 degrees, draws and swaps the kind into the seat's hand there, and turns on to 360.
 */
#include "powers/random_power.h"

#include <algorithm>

#include "engine/data/random.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"
#include "match/player_controller.h"
#include "powers/power_directory.h"

REGISTER_POWER(Random, RandomPower)

namespace {

// The entry at which the draw r, less each weight in turn, drops below zero; -1 when it never does.
int WeightedIndex(const std::vector<int>& weights, int r) {
    // With the built-in weights a draw of 330 leaves 168, then 6, then -48, so it gives index 2,
    // Thrice.
    for (size_t i = 0; i < weights.size(); ++i)
        if ((r -= weights[i]) < 0) return int(i);
    return -1;
}

}  // namespace

std::vector<PowerType> RandomPower::GetRandomCardList(int numberOfCards) const {
    const RandomPower table;  // always the built-in table, never the asset's edited lists
    std::vector<int> weights = table.powerWeights;
    std::vector<PowerType> kinds = table.probPowerTypes;
    std::vector<PowerType> drawn;
    int shared = 0;
    for (int n = 0; n < numberOfCards && !kinds.empty(); ++n) {
        // The last drawn kind's weight is spread over those left, so the sum stays 1080: after a
        // first draw of 162 the other nine gain 18 each. What the division leaves over goes to the
        // front entry.
        if (shared != 0) {
            const int k = int(weights.size()), each = shared / k;
            for (int& w : weights) w += each;
            weights.front() += shared - k * each;
        }
        const int at = WeightedIndex(weights, engine::rules().Range(0, highestprobNmber));
        // Cleared before a miss can skip the rest, or the same weight would be spread twice. A
        // miss still uses up one of the draws.
        shared = 0;
        if (at < 0) continue;
        drawn.push_back(kinds[size_t(at)]);
        shared = weights[size_t(at)];
        weights.erase(weights.begin() + at);
        kinds.erase(kinds.begin() + at);
    }
    return drawn;
}

PowerType RandomPower::GetRandomCard() const {
    const int at = WeightedIndex(powerWeights, engine::rules().Range(0, highestprobNmber));
    // The two lists can be edited apart, so an index past the end of the kinds gives NA too.
    return at < 0 || size_t(at) >= probPowerTypes.size() ? PowerType::NA : probPowerTypes[size_t(at)];
}

namespace {

// The slot's turn about its upright axis, as the card template draws it.
engine::Property<float> FlipAngle(const RandomCardSlot& slot) {
    const engine::Widget rect = slot.flipRect();
    return {rect.node().watch(), &slot, [rect] { return rect.Get("flipAngle").toFloat(); },
            [rect](const float& degrees) { rect.Set("flipAngle", degrees); }};
}

}  // namespace

PowerType RandomPower::GetRandomCard(RandomCardSlot& slot, PlayerController& seat) const {
    auto wild = std::ranges::find(seat.availablePowers, PowerType::Random);
    if (wild == seat.availablePowers.end()) return PowerType::NA;  // already drawn
    const PowerType kind = GetRandomCard();
    if (kind != PowerType::NA) {
        *wild = kind;
        if (auto gained = std::ranges::find(seat.acquiredPowers, PowerType::Random);
            gained != seat.acquiredPowers.end())
            *gained = kind;
    }
    // On NA the wild card stays in the hand, yet the slot is still told.
    slot.DealDrawn(seat, kind);
    return kind;
}

void RandomPower::StartRandomCardGeneration(RandomCardSlot& slot, PlayerController& seat) const {
    AnimateCard(slot, seat);
}

// Turned on past 180 degrees in the same direction, never back the short way.
void RandomPower::AnimateCard(RandomCardSlot& slot, PlayerController& seat) const {
    if (!slot.flipRect()) return;
    engine::KillTweensOf(&slot);
    const engine::Property<float> angle = FlipAngle(slot);
    angle.set(0);
    // The slot and the seat are captured by reference, so both must still exist when the first
    // half completes.
    engine::To(angle, 180, firstFlipAnimDuration).Ease(firstEase).OnComplete([this, &slot, &seat, angle] {
        GetRandomCard(slot, seat);
        engine::To(angle, 360, secondFlipAnimDuration).Ease(secondEase).OnComplete([angle] { angle.set(0); });
    });
}
