/*
 * Keeps the installed HUD and the running card handler as unowned pointers; without an installed
 * HUD, calls reach a fallback that passes a bot's card straight to the handler.
 */
#include "powers/handler/card_hud.h"

namespace {
CardHud fallback;
CardHud* installed = nullptr;
CardPlays* handler = nullptr;
}  // namespace

CardHud& CardHud::current() {
    return installed ? *installed : fallback;
}

void CardHud::Install(CardHud* hud) {
    installed = hud;
}

void CardHud::BotPowerupUsed(PlayerController& /*bot*/, PowerType card) {
    if (CardPlays* plays = CardPlays::current()) plays->PowerupClicked(card, true);
}

CardPlays* CardPlays::current() {
    return handler;
}

void CardPlays::SetCurrent(CardPlays* plays) {
    handler = plays;
}
