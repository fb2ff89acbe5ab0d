#pragma once
// The card offer of a power-up cell: a warrior that reaches one earns a card. A bot's seat gets one of the
// six offered kinds at random, flown to its card slot; the human picks one of three different kinds, which
// joins the hand. When several warriors earn an offer at once (the arrow storm can push several onto such
// cells) the offers run one after another, a bot's before the human's. The end of the move is the offer's
// when the warrior is the current seat's; otherwise the card that pushed it ends the move.
//
// The event `PowerUpObstacleInitEvent` starts an offer and `PowerUpObstacleCardSelectedEvent` brings the
// human's choice; what the offer shows goes through `PowerUpOfferView`, silent until the HUD installs one.
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/time/routine.h"

class CellHandler;
class PlayerController;
class PowerSlot;
class PowerupHandler;
class WarriorController;

class PowerUpOfferView {
public:
    virtual ~PowerUpOfferView() = default;
    // The human's three cards laid out to pick from.
    virtual void Offer(PlayerController& /*seat*/, const std::vector<PowerType>& /*kinds*/) {}
    // A bot's card flying from the middle of the screen to its card slot.
    virtual void FlyBotCard(PlayerController& /*seat*/, PowerType /*kind*/) {}
    // The human's chosen card moving into the hand.
    virtual void TakeCard(PlayerController& /*seat*/, PowerType /*kind*/, PowerSlot* /*slot*/) {}
};

class PowerUpObstacleHandler : public engine::Behaviour {
public:
    static constexpr PowerType kOffered[] = {PowerType::Revive, PowerType::Arrows, PowerType::Doubler,
                                             PowerType::Twice,  PowerType::Shield, PowerType::Fence};
    static constexpr int cardCount = 3;
    float cardFlyAnimDur = 0.5f;

    void Init(WarriorController* warrior, PowerupHandler* handler, PowerSlot* slot, CellHandler* cell);
    void PlayerSelectedCard(PowerType power, PowerSlot* slot);
    // One kind for a bot, three different kinds for the human.
    static std::vector<PowerType> GetRandomPowers(const PlayerController& player);

    PowerUpOfferView* view = &silent;
    std::vector<WarriorController*> allWarriorOnObstacle;
    PlayerController* player = nullptr;
    bool isComplete = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ObstacleInit(WarriorController* warrior);
    engine::Routine TakeCardAnim(PowerType power, PowerSlot* slot);
    WarriorController* Chosen(WarriorController* warrior, WarriorController*& waitFor) const;
    PowerUpOfferView silent;
};
