#pragma once
// The cards that act on one of the holder's own warriors: Release takes one out of its base, Revive walks a
// captured one back to where it fell, Shield guards one for two turns. The seat carries out the effect;
// these classes hold the bots' side and the warrior a bot aims the card at.
#include <vector>

#include "powers/power_base.h"
#include "warriors/warrior_seat.h"

class ReleasePower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    WarriorController* GetChosenPawn() override;
};

class RevivePower : public PowerBase {
public:
    bool IsPowerUsable() override { return true; }
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    WarriorController* GetChosenPawn() override;
};

class ShieldPower : public PowerBase {
public:
    // The warriors the shield may go to, and those of them the last scan found threatened.
    std::vector<WarriorController*> movablePawns, capturablePawns;

    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    WarriorController* GetChosenPawn() override;
    void ForgetMatch() override;

private:
    void Threatened(WarriorController* w);
    void ScanRoute(const WarriorController& w, const CellPath& route, int reach, int direction);
};
