// The card animation of a Steal or Swap: the taken card travels from the opponent to the player who played
// the card, and for a Swap one travels back. The HUD draws each flight; the waits, the moves still owed to
// the human and the bots' card counts are kept here, so a match without a HUD takes the same steps.
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_hands.h"
#include "powers/handler/powerup_handler.h"

namespace {

void Pause(PlayerController& seat) {
    if (seat.playerUI) seat.playerUI->PauseTimer();
}

}  // namespace

engine::Routine PowerupHandler::Fly(CardFlight::Leg leg, PlayerController& from, PlayerController& to,
                                    PowerType kind, float seconds) {
    CardHud::current().FlyCard({.leg = leg, .from = &from, .to = &to, .kind = kind, .seconds = seconds});
    if (AudioController* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(flipCardAudio.toStdString()), false);
    co_await engine::GameTime(seconds);
}

engine::Routine PowerupHandler::SwapCardAnim(PowerType type, PowerType powerLost, PowerType powerUsed) {
    PlayerController& holder = *currentPlayer;
    PlayerController& opponent = *oppPlayer;
    Pause(holder);
    co_await engine::GameTime(0.5f);
    if (holder.isBot(true) && opponent.isBot(true)) {
        co_await BotTakesFromBot(opponent, holder, type, false);
        if (swapping) co_await BotTakesFromBot(holder, opponent, powerLost, true);
    } else if (holder.isBot(true)) {
        co_await BotTakesFromHuman(type);
        if (swapping) co_await BotGivesToHuman(powerUsed);
    } else {
        co_await HumanTakes(type);
        if (swapping) co_await HumanGivesToBot(powerLost);
    }
    GameController::instance()->PlayHelperText(powerUsed, 2);  // "Power stolen" or "Powers exchanged"
    co_await engine::GameTime(0.5f);
    ResetBool();
}

// A copy of the giver's count slot jumps onto the receiver's; the counts follow.
engine::Routine PowerupHandler::BotTakesFromBot(PlayerController& from, PlayerController& to, PowerType kind,
                                                bool giving) {
    CardHud& hud = CardHud::current();
    if (giving) hud.HandChanged(from);
    const float seconds = giving ? 2.0f : (from.availablePowers.empty() ? 1.5f : 0.5f);
    co_await Fly(CardFlight::Leg::BotToBot, from, to, kind, seconds);
    hud.HandChanged(from);
    hud.HandChanged(to);
}

engine::Routine PowerupHandler::BotTakesFromHuman(PowerType type) {
    PlayerController& bot = *currentPlayer;
    PlayerController& human = *oppPlayer;
    co_await Fly(CardFlight::Leg::HumanToBot, human, bot, type, 3.1f);
    CardHud::current().HandChanged(human);
    if (stealing) CardHud::current().HandChanged(bot);
}

// The bot's half of a swap with the human: with two cards it gives back the one it did not take, with more
// the human picks which of the bot's cards to take back.
engine::Routine PowerupHandler::BotGivesToHuman(PowerType powerUsed) {
    PlayerController& bot = *currentPlayer;
    PlayerController& human = *oppPlayer;
    if (bot.availablePowers.size() <= 2) {
        const PowerType given = BotGivesBack(bot, owedKind);
        co_await engine::GameTime(0.2f);
        MoveCardKind(bot, human, given);
        owedKind = PowerType::NA;
        CardHud::current().HandChanged(bot);
        co_await Fly(CardFlight::Leg::BotToHuman, bot, human, given, 1.8f);
        CardHud::current().HandChanged(human);
        co_return;
    }
    co_await engine::GameTime(1);
    SetUpCards(bot, powerUsed);
    co_await engine::Until([this] { return powerSelected; });
    powerSelected = false;
    MoveCardKind(bot, human, SelectedPower);
    owedKind = PowerType::NA;
    CardHud::current().HandChanged(bot);
    co_await Fly(CardFlight::Leg::PickedToHand, bot, human, SelectedPower, 0.8f);
    CardHud::current().HandChanged(human);
}

engine::Routine PowerupHandler::HumanTakes(PowerType type) {
    PlayerController& human = *currentPlayer;
    PlayerController& bot = *oppPlayer;
    const size_t left = bot.availablePowers.size();
    const bool fromLayout = stealing ? left >= 1 : left > 1;
    if (fromLayout)
        co_await Fly(CardFlight::Leg::PickedToHand, bot, human, type, 0.7f);
    else
        co_await Fly(CardFlight::Leg::BotToHuman, bot, human, type, 2.0f);
    CardHud::current().HandChanged(bot);
    CardHud::current().HandChanged(human);
}

engine::Routine PowerupHandler::HumanGivesToBot(PowerType powerLost) {
    PlayerController& human = *currentPlayer;
    PlayerController& bot = *oppPlayer;
    co_await Fly(CardFlight::Leg::HumanToBot, human, bot, powerLost, 3.1f);
    CardHud::current().HandChanged(human);
    CardHud::current().HandChanged(bot);
}
