#include "presentation/hud/hud_cards.h"

#include "match/player_controller.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"

namespace {

PlayerUI* PanelOf(const PlayerController& seat) {
    return dynamic_cast<PlayerUI*>(seat.playerUI);
}

}  // namespace

void HandOverCard(PlayerController& seat, PowerType card, bool isBot) {
    if (CardPlays* plays = CardPlays::current())
        plays->PowerupClicked(card, isBot);
    else
        seat.PlayerPowerUsed(card, isBot);
}

void HudCards::EnableDisablePowers(PlayerController& seat, const std::vector<PowerType>& playable, bool,
                                   bool) {
    if (PlayerUI* panel = PanelOf(seat)) panel->EnableDisablePowers(playable);
}

void HudCards::BotPowerupUsed(PlayerController& bot, PowerType card) {
    if (PlayerUI* panel = PanelOf(bot))
        panel->BotPowerupUsed(card);
    else
        HandOverCard(bot, card, true);
}

void HudCards::ShowOpponentTargets(const std::vector<PlayerController*>& seats, PowerType card) {
    hud.selection().ShowSeatTargets(seats, card);
}

void HudCards::HideOpponentTargets() {
    hud.selection().CancelSeatChoice();
}

void HudCards::HandChanged(PlayerController& seat) {
    if (PlayerUI* panel = PanelOf(seat)) panel->Redeal();
}

void HudCards::SetExchangeOpen(bool open) {
    hud.canDrag = !open;
}
