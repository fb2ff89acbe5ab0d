#pragma once
// The card definitions as the match flow reaches them (`GameController::powerupHandle`): the bots' test,
// the target choices and the effects of the shared definitions. The card handler of the match derives
// from this and adds the hand, the exchanges and the card animations.
#include "match/match_links.h"

class PowerCards : public MatchCards {
public:
    ~PowerCards() override { ForgetMatch(); }
    bool HasAsset(PowerType type) const override;
    void InitPower(PowerType type) override;
    void SetTargetPlayer(PlayerController* seat) override;
    bool BotUsePower(PowerType type, PlayerController& seat) override;
    void CheckPowerTriggers(PowerType type) override;
    int Strength(PowerType type) const override;
    WarriorController* GetChosenPawn(PowerType type, PlayerController& seat) override;
    void UsePower(PowerType type, PlayerController& seat) override;
    void UnfreezeWarrior(WarriorController& warrior) override;
    void StopBackwards(PlayerController& seat) override;
    bool isActivate() const override;

    // A tap on a warrior while a card waits for its target (Bulldoze, Freeze, Crush).
    void PlayCardOnWarrior(PowerType type, WarriorController& warrior, bool isSelected,
                           bool dirSelected) override;
    // A tap on a seat's target arrow while Backwards waits for its target.
    void PlayOnSeat(PowerType type, PlayerController& seat);
    // The match has ended: the shared definitions keep nothing of it.
    void ForgetMatch();
    void SetActivate(bool on);
};
