#pragma once
// The card handler of a match: a behaviour beside the match driver, which it installs itself on as the
// driver's `powerupHandle`. At each seat's turn start it hands the seat's panel the cards it may play now;
// when a card has been played (by the human's hand or a bot's panel) it runs the seat's bookkeeping and then
// the card's own effect: the arrow storm, the Steal or Swap exchange, or the effect of the card's shared
// definition. It answers the warriors' castle-lock test and holds the state of an exchange.
//
//     Behaviour { kind: "PowerupHandler" }     // or node.Add<PowerupHandler>() after the driver and dice
//
// A turn that times out while a card's choice is open is closed here (`CancelChoice`): target arrows, the
// Cheatdice panel and an exchange's layout go, and a half-done swap is finished so that no card is lost.
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/time/routine.h"
#include "engine/time/tween_handle.h"
#include "powers/handler/card_hud.h"
#include "powers/power_cards.h"

class MatchDice;
class StealPower;
class SwapPower;

class PowerupHandler : public engine::Behaviour, public PowerCards, public CardPlays {
public:
    PowerupHandler();
    ~PowerupHandler() override;
    // Installs this handler on the match driver and the dice (waking does it; a handler made in code may
    // call it).
    void Register();

    // The turn's cards (MatchCards).
    void InitPowers(PlayerController& seat, bool isPlayerOneCycleComplete) override;
    void InitPowersFTUE(PlayerController& seat, const std::vector<PowerType>& activePowers);
    bool doNotUsePower() const override { return doNotUsePowerFlag; }
    void SetDoNotUsePower(bool hold) override { doNotUsePowerFlag = hold; }
    void CancelChoice(PlayerController& seat) override;

    // A bot has decided on a card (the dice's card delay is over): its panel plays it.
    void BotPowerUpUsed(PowerType type);
    // CardPlays: the HUD's answers.
    void PowerupClicked(PowerType power, bool isBot) override;
    void SeatChosen(PlayerController& seat) override;
    void CardPicked(PowerType kind, int index) override;
    bool isSteal() const override { return stealing; }
    bool isSwap() const override { return swapping; }

    void ArrowStormPower();
    // Whether one of the cells is the castle cell of a seat whose Fence runs (the asking seat's included).
    bool CheckLockCastlePower(const std::vector<CellHandler*>& baseCells) const;

    // The bot's pause before a card's effect, drawn for the card.
    float BotPause(PowerType power) const;

    // State, as the HUD and tests read it.
    PlayerController* currentPlayer = nullptr;
    bool isPowersDisabled = false;
    PlayerController* oppPlayer = nullptr;
    bool isSelectionNeeded = false;
    bool powerSelected = false, powerPlayed = false;
    PowerType SelectedPower = PowerType::NA;
    int SelectedPowerSlot = -1;
    PowerType botSelectedPower = PowerType::NA;
    // The kinds laid out for the human's pick, in the HUD's order; empty while no layout is open.
    std::vector<PowerType> laidOut;
    float cardFlyAnimDur = 0.5f;
    QString cardClickAudio = "sound/ui/tap", enemyChoosen = "sound/cards/select",
            flipCardAudio = "sound/cards/flip", arrowStormAudio = "sound/cards/arrow_storm";
    // A card's activation is under way (its pause or effect has not handed the turn back yet).
    bool activationPending = false;
    bool exchangeRunning() const { return exchange.Running(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MatchDice* Dice() const;
    // The seat whose turn it is: the driver's, or the one the last turn start named.
    PlayerController* Playing() const;
    void RunCard(PlayerController& seat, PowerType power, bool isBot);

    // The exchange (exchange.cpp).
    engine::Routine CardReDistribution(PowerType power);
    PlayerController* GetPlayerToSwapWith(PowerType type);
    PlayerController* ChoosePlayer(const std::vector<PlayerController*>& candidates, PowerType type);
    void CardSelection(PlayerController& opponent, PowerType type);
    void SetUpCards(PlayerController& shown, PowerType type);
    void InstantiateCards(PlayerController& shown, PowerType type);
    void SwapCards(PlayerController& opponent, PowerType powerGained, PowerType powerLost,
                   PowerType powerUsed);
    void ResetBool();
    void DestroyCards();
    void EndExchange();
    // The card a bot in a swap with the human gives back without asking: its first card other than the
    // one it took, or the one it took when it holds no other.
    PowerType BotGivesBack(const PlayerController& bot, PowerType taken) const;

    // The exchange's card animation (swap_card_anim.cpp).
    engine::Routine SwapCardAnim(PowerType type, PowerType powerLost, PowerType powerUsed);
    engine::Routine BotTakesFromBot(PlayerController& from, PlayerController& to, PowerType kind,
                                    bool giving);
    engine::Routine BotTakesFromHuman(PowerType type);
    engine::Routine BotGivesToHuman(PowerType powerUsed);
    engine::Routine HumanTakes(PowerType type);
    engine::Routine HumanGivesToBot(PowerType powerLost);
    engine::Routine Fly(CardFlight::Leg leg, PlayerController& from, PlayerController& to, PowerType kind,
                        float seconds);

    bool doNotUsePowerFlag = false;
    bool stealing = false, swapping = false;
    bool backwardsChoice = false;  // the player is to tap the seat that Backwards turns round
    // The seat whose exchange cards were laid out for the human's pick.
    PlayerController* shownSeat = nullptr;
    engine::RoutineHandle exchange, animation;
    engine::Tween pendingCard;
    StealPower* stealSO = nullptr;
    SwapPower* swapSO = nullptr;
    PowerType playedExchange = PowerType::NA;
    // The kind a bot took from the human in a swap, until it has given one back.
    PowerType owedKind = PowerType::NA;
};
