#pragma once
// The HUD's answer to the card handler: the hand a seat may play this turn, a bot's card flight, the
// opponent targets of a Steal or Swap, and a hand changed by an exchange. Installed while the HUD lives.
// The laid-out cards of an exchange and their flights between the panels are not drawn yet: those steps
// answer at once, as a match without a HUD does.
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

private:
    GameHUD& hud;
};

// Hands a played card over: to the match's card handler, or, without one, to the seat itself.
void HandOverCard(PlayerController& seat, PowerType card, bool isBot);
