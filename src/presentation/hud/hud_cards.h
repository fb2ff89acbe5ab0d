#pragma once
// The HUD's answer to the card handler: the hand a seat may play this turn, a bot's card flight, the
// opponent targets of a Steal or Swap, the opponent's cards laid out for the pick, and a hand changed by an
// exchange, and the cards flying between the panels in an exchange (hud_card_flights.cpp). Installed while
// the HUD lives.
#include <QVector2D>
#include <vector>

#include "engine/runtime/node.h"
#include "powers/handler/card_hud.h"

class GameHUD;

class HudCards : public CardHud {
public:
    explicit HudCards(GameHUD& hud) : hud(hud) {}
    void EnableDisablePowers(PlayerController& seat, const std::vector<PowerType>& playable, bool isSteal,
                             bool isSwap) override;
    void BotPowerupUsed(PlayerController& bot, PowerType card) override;
    void ShowOpponentTargets(const std::vector<PlayerController*>& seats, PowerType card) override;
    void HideOpponentTargets() override;
    void HandChanged(PlayerController& seat) override;
    void SetExchangeOpen(bool open) override;
    void LayOutCards(PlayerController& shown, const std::vector<PowerType>& kinds, PowerType played) override;
    void DestroyCards() override;
    void FlyCard(const CardFlight& flight) override;
    void CardReceived(PlayerController& receiver, PlayerController& giver) override;
    int laidOut() const { return int(choices.size()); }
    int cardsInFlight() const;

private:
    GameHUD& hud;
    std::vector<engine::Node> choices, flights;
};

// The places of an opponent's cards laid out for a pick, about the middle of the layout: one row under three
// cards, else two (the first the longer), each spread over a width that grows with its count.
std::vector<QVector2D> ChoicePlaces(int count);

// Hands a played card over: to the match's card handler, or, without one, to the seat itself.
void HandOverCard(PlayerController& seat, PowerType card, bool isBot);
