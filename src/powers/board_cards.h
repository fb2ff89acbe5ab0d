#pragma once
// The cards whose effect the seat and the card handler carry out alone: the arrow storm, the castle fence
// and the immunity of one warrior. Their classes hold the bots' side, and Immune the bots' choice of warrior.
#include "powers/power_base.h"

class ArrowsPower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
};

class FencePower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
};

// Bots never play Immune by its own rule: the card has no situations and no weights, so asking about it
// answers no without failing. It still chooses the warrior when a bot ends up playing it.
class ImmunePower : public PowerBase {
public:
    bool IsPowerUsable() override { return false; }
    void CheckPowerTriggers() override {}
    void SetBotWeights() override { botWeights.clear(); }
    WarriorController* GetChosenPawn() override;
};
