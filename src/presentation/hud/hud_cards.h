#pragma once
// The HUD's answer to the card handler: the hand a seat may play this turn, a bot's card flight, the
// opponent targets of a Steal or Swap, the opponent's cards laid out for the pick, and a hand changed by an
// exchange. Installed while the HUD lives. The cards' flights between the panels during an exchange are not
// drawn: the handler's waits run on, and the panels show the new hands when it reports them.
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
    int laidOut() const { return int(choices.size()); }

private:
    GameHUD& hud;
    std::vector<engine::Node> choices;
};

// Hands a played card over: to the match's card handler, or, without one, to the seat itself.
void HandOverCard(PlayerController& seat, PowerType card, bool isBot);
