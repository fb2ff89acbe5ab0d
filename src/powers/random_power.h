#pragma once
// The wild card. It is never played itself: it holds the weighted table from which wild cards are drawn.
#include <vector>

#include "engine/runtime/widget.h"
#include "engine/time/ease.h"
#include "powers/power_base.h"

class PlayerController;

// A hand slot that shows a wild card: the rectangle the flip turns, and the deal of the kind drawn for it.
class RandomCardSlot {
public:
    virtual ~RandomCardSlot() = default;
    virtual engine::Widget flipRect() const = 0;
    // Fills the slot with the drawn kind for the seat (NA when the draw fell past the table).
    virtual void DealDrawn(PlayerController& seat, PowerType kind) = 0;
};

class RandomPower : public PowerBase {
public:
    std::vector<int> powerWeights{162, 162, 54, 54, 108, 108, 108, 108, 108, 108};
    std::vector<PowerType> probPowerTypes{PowerType::Backwards, PowerType::PlusSix,  PowerType::Thrice,
                                          PowerType::Tripler,   PowerType::Revive,   PowerType::Arrows,
                                          PowerType::Crush,     PowerType::Bulldoze, PowerType::Steal,
                                          PowerType::Cheatdice};
    int highestprobNmber = 1080;
    // The face flip: over to the back in the first half, on round to the front in the second.
    float firstFlipAnimDuration = 0.3f;
    engine::Ease firstEase = engine::Ease::InQuad;
    float secondFlipAnimDuration = 0.45f;
    engine::Ease secondEase = engine::Ease::OutBack;

    // Up to n different kinds in draw order; a drawn kind's weight passes to those left.
    std::vector<PowerType> GetRandomCardList(int numberOfCards) const;
    // One weighted draw from the asset's own table; NA when the range overshoots it.
    PowerType GetRandomCard() const;
    // One draw dealt into the slot; the seat's hand holds the drawn kind in place of the wild card.
    PowerType GetRandomCard(RandomCardSlot& slot, PlayerController& seat) const;
    // Turns the slot over to its back, deals the drawn kind there, and turns on round to the front.
    void StartRandomCardGeneration(RandomCardSlot& slot, PlayerController& seat) const;
    void AnimateCard(RandomCardSlot& slot, PlayerController& seat) const;

    // Bots never consider a wild card: no situations, no weights.
    bool IsPowerUsable() override { return false; }
    void CheckPowerTriggers() override {}
    void SetBotWeights() override { botWeights.clear(); }
};
