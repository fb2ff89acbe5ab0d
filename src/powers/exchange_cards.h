#pragma once
// Steal and Swap: the cards that act on the other seats' hands. The card handler runs the exchange; these
// classes hold the bots' side: when a bot may play the card, the card and the opponent it aims at, and the
// card a bot gives up when a swap is played against it. Both are shared definitions: the aim is written
// when a bot evaluates the card and read when it plays it later in the same turn.
#include <vector>

#include "powers/power_base.h"

class ExchangePower : public PowerBase {
public:
    std::vector<PowerType> powerOptions;     // the kinds a bot may aim at, from the last trigger check
    std::vector<PowerType> allEnemyPowers;   // every card of the opponents looked at
    PowerType aimedPower = PowerType::NA;    // the kind a bot will take
    PlayerController* aimedEnemy = nullptr;  // and from whom
    bool reviveOverride = false;             // an opponent holds two or more Revive cards
    std::vector<PlayerController*> revivePlayers;

    bool IsPowerUsable() override;
    void SetBotWeights() override = 0;
    void ForgetMatch() override;

    // The distinct kinds worth taking from the seats' hands (never Steal, Swap or Release), first seen first.
    std::vector<PowerType> GetEnemyPowers(const std::vector<PlayerController*>& seats);
    // The strongest of the options, ties at random; with no option any card of the opponents looked at.
    PowerType GetPowerToSwap(const std::vector<PowerType>& options) const;
    // The bot's aim: the kind to take, and a random other seat that holds it.
    void SetParams();

protected:
    virtual int UseTurn(const PlayerController& t) const = 0;
    // Looks at every other seat's hand and sets the aim; trigger 1 when there is something to take.
    void AimAtOpponents();
};

class StealPower : public ExchangePower {
public:
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

private:
    int UseTurn(const PlayerController& t) const override;
};

class SwapPower : public ExchangePower {
public:
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    // The card that `player` takes from `swapPlayer`'s hand in a swap played against `player`.
    PowerType BotResponseToSwap(PlayerController& swapPlayer, PlayerController& player);

private:
    int UseTurn(const PlayerController& t) const override;
};
