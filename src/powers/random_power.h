#pragma once
// The wild card. It is never played itself: it holds the weighted table from which wild cards are drawn.
#include <vector>

#include "powers/power_base.h"

class RandomPower : public PowerBase {
public:
    std::vector<int> powerWeights{162, 162, 54, 54, 108, 108, 108, 108, 108, 108};
    std::vector<PowerType> probPowerTypes{PowerType::Backwards, PowerType::PlusSix,  PowerType::Thrice,
                                          PowerType::Tripler,   PowerType::Revive,   PowerType::Arrows,
                                          PowerType::Crush,     PowerType::Bulldoze, PowerType::Steal,
                                          PowerType::Cheatdice};
    int highestprobNmber = 1080;

    // Up to n different kinds in draw order; a drawn kind's weight passes to those left.
    std::vector<PowerType> GetRandomCardList(int numberOfCards) const;
    // One weighted draw from the asset's own table; NA when the range overshoots it.
    PowerType GetRandomCard() const;

    // Bots never consider a wild card: no situations, no weights.
    bool IsPowerUsable() override { return false; }
    void CheckPowerTriggers() override {}
    void SetBotWeights() override { botWeights.clear(); }
};
