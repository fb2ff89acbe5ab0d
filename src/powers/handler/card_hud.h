#pragma once
// What the card handler asks of the match's HUD, and how the HUD answers it.
//
// `CardHud` is the HUD's side: each seat's hand (which cards may be played now), a bot's card flight on its
// panel, the opponent choice and the card layout of a Steal or Swap, the cards flying between the panels in
// an exchange, and the pause button while an exchange runs. The HUD installs its own; the default shows
// nothing and answers at once, so a match without a HUD plays every card.
//
// `CardPlays` is the handler's side, reached by the HUD through `CardPlays::current()` while a match runs:
// a card has finished its play animation, a seat was tapped as a target, a laid-out card was picked. A
// tapped warrior target goes to the warrior itself (`WarriorController::OnWarriorClicked`).
//
// The handler keeps the timing: every wait of an exchange is its own (game time), and the HUD animates each
// step within the seconds it is given. The turn timers are paused and resumed through the seats' panels.
#include <vector>

#include "core/shared_enums.h"

class PlayerController;

// One card moving between two seats in a Steal or Swap. The lists of both seats already show the move when
// the HUD is told; `seconds` is how long the handler waits before its next step.
struct CardFlight {
    enum class Leg {
        BotToBot,     // a copy of the giver's count slot jumps onto the receiver's
        HumanToBot,   // the human's hand card of `kind` leaves the fan for the bot's count slot
        BotToHuman,   // a card flies from the bot's count slot into the human's hand
        PickedToHand  // the card the human picked from the layout joins the human's hand
    };
    Leg leg = Leg::BotToBot;
    PlayerController* from = nullptr;
    PlayerController* to = nullptr;
    PowerType kind = PowerType::NA;
    float seconds = 0;
};

class CardHud {
public:
    virtual ~CardHud() = default;
    static CardHud& current();
    static void Install(CardHud* hud);

    // The turn's hand: the seat's panel enables exactly the cards listed (hand order, one entry per card)
    // and then the dice; every other card shows disabled. While an exchange runs nothing is draggable.
    virtual void EnableDisablePowers(PlayerController& /*seat*/, const std::vector<PowerType>& /*playable*/,
                                     bool /*isSteal*/, bool /*isSwap*/) {}
    // A bot plays a card: its count slot shows the card's flight and dissolve, then calls
    // `CardPlays::current()->PowerupClicked(card, true)`. The default calls it at once.
    virtual void BotPowerupUsed(PlayerController& bot, PowerType card);

    // The human must tap an opponent for a Steal or Swap: each listed seat's panel shows its bobbing target
    // button; a tap calls `CardPlays::SeatChosen`.
    virtual void ShowOpponentTargets(const std::vector<PlayerController*>& /*seats*/, PowerType /*card*/) {}
    virtual void HideOpponentTargets() {}
    // The cards of `shown` laid out for the human's pick, in hand order (the handler has already left out
    // a card that may not be offered). The cards fly out of the shown seat's panel one by one, 0.2 s apart,
    // each over 0.5 s; their use button reads the played card's name ("Steal" or "Swap"). A card tapped
    // and used calls `CardPlays::CardPicked` with its kind and its place in `kinds`.
    virtual void LayOutCards(PlayerController& /*shown*/, const std::vector<PowerType>& /*kinds*/,
                             PowerType /*played*/) {}
    // The laid-out cards are destroyed (a pick was made, or the turn timed out).
    virtual void DestroyCards() {}
    // One step of an exchange's card animation.
    virtual void FlyCard(const CardFlight& /*flight*/) {}
    // The seat's hand changed outside its own play: a bot's count slot shows its new count, the human's
    // hand is laid out again.
    virtual void HandChanged(PlayerController& /*seat*/) {}
    // While an exchange is open the HUD's pause button is faded out and takes no touches.
    virtual void SetExchangeOpen(bool /*open*/) {}
    // The human's newest card came from `giver` in an exchange: its slot remembers the giver's art and
    // may be dragged.
    virtual void CardReceived(PlayerController& /*receiver*/, PlayerController& /*giver*/) {}
};

class CardPlays {
public:
    virtual ~CardPlays() = default;
    // The match's card handler; null outside a match.
    static CardPlays* current();

    // A played card has finished its play animation (the hand slot for the human, the count slot for a
    // bot); the handler runs the card.
    virtual void PowerupClicked(PowerType power, bool isBot) = 0;
    // The human tapped a seat's target: the opponent of a Steal or Swap, or the seat that Backwards
    // (`CardStage::ShowSeatTargets`) is to send backwards. A tap while no such choice is open does nothing.
    virtual void SeatChosen(PlayerController& seat) = 0;
    // The human picked the laid-out card at `index` of the layout's list.
    virtual void CardPicked(PowerType kind, int index) = 0;
    // A Steal or a Swap is under way.
    virtual bool isSteal() const = 0;
    virtual bool isSwap() const = 0;

protected:
    static void SetCurrent(CardPlays* handler);
};
