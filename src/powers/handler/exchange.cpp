// The Steal and Swap exchange: the opponent, the card each side takes, the moves between the hands and the
// turn's resumption. The human's choices arrive from the HUD (SeatChosen, CardPicked); a bot's come from its
// evaluation of the card earlier in the turn.
#include <algorithm>

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_hands.h"
#include "powers/exchange_cards.h"
#include "powers/handler/powerup_handler.h"

namespace {

bool Holds(const std::vector<PowerType>& list, PowerType kind) {
    return std::ranges::find(list, kind) != list.end();
}

// A seat without a panel has no timer to stop, so the call does nothing.
void Pause(PlayerController& seat) {
    if (seat.playerUI) seat.playerUI->PauseTimer();
}

void Resume(PlayerController& seat) {
    if (seat.playerUI) seat.playerUI->ResumeTimer();
}

}  // namespace

// Runs one exchange from start to finish as a routine. It finds the opponent, settles the card or
// cards, starts the animation, and then waits for powerPlayed before handing the turn back. The
// human's input arrives through oppPlayer and powerSelected, which SeatChosen and CardPicked set
// while the routine waits.
engine::Routine PowerupHandler::CardReDistribution(PowerType power) {
    PlayerController& holder = *currentPlayer;
    playedExchange = power;
    stealing = power == PowerType::Steal;
    swapping = power == PowerType::Swap;
    // Both assets must be in place before GetPlayerToSwapWith, because ChoosePlayer reads a bot's
    // aim from them.
    stealSO = dynamic_cast<StealPower*>(PowerAsset(PowerType::Steal));
    swapSO = dynamic_cast<SwapPower*>(PowerAsset(PowerType::Swap));
    botSelectedPower = PowerType::NA;
    // Cleared before the opponent is looked up: with one candidate holding one card, that call
    // already sets powerSelected. Clearing it afterwards would lose the pick and leave the routine
    // waiting.
    powerPlayed = powerSelected = false;
    oppPlayer = GetPlayerToSwapWith(power);
    const bool human = !holder.isBot(true);
    if (human) {
        PowerType opponentsPick = PowerType::NA;
        co_await engine::Until([this] { return oppPlayer != nullptr; });
        // The opposing bot picks from the holder's hand before any card has moved, so it cannot
        // take the card the human is about to gain.
        if (swapping && swapSO) opponentsPick = swapSO->BotResponseToSwap(holder, *oppPlayer);
        co_await engine::Until([this] { return powerSelected; });
        powerSelected = false;
        SwapCards(*oppPlayer, SelectedPower, opponentsPick, power);
    } else if (oppPlayer) {
        ExchangePower* asset = stealing ? static_cast<ExchangePower*>(stealSO) : swapSO;
        PowerType gained = asset ? asset->aimedPower : PowerType::NA;
        // The aim was taken earlier in the turn; a hand that no longer holds it gives any of its cards.
        if (!Holds(oppPlayer->availablePowers, gained)) gained = holder.GetRandomPower(*oppPlayer);
        // Here no human has to choose: either the opponent is a bot that answers at once, or a
        // steal gives nothing back. A bot's swap against a human goes to the other branch, where
        // the bot takes its card first and the human's pick follows.
        if (oppPlayer->isBot(true) || stealing) {
            const PowerType lost =
                swapping && swapSO ? swapSO->BotResponseToSwap(holder, *oppPlayer) : PowerType::NA;
            SwapCards(*oppPlayer, gained, lost, power);
        } else {
            // Two records of the same card with different lives: botSelectedPower is used up when
            // the cards are laid out, while owedKind tells EndExchange that the human is still due
            // a card.
            botSelectedPower = owedKind = gained;
            MoveCardKind(*oppPlayer, holder, gained);
            animation = engine::Start(watch(), SwapCardAnim(gained, PowerType::NA, power));
        }
    } else {
        // Sets powerPlayed, so the wait below passes at once and the turn goes on.
        ResetBool();  // nobody holds a card: nothing to exchange
    }
    holder.canReDice = holder.isPowerupTurnMove = true;
    co_await engine::Until([this] { return powerPlayed; });
    if (oppPlayer) {
        CardHud& hud = CardHud::current();
        // A hand emptied by the exchange has no newest card to mark.
        if (!holder.IsBotForAI() && !holder.availablePowers.empty()) hud.CardReceived(holder, *oppPlayer);
        if (!oppPlayer->IsBotForAI() && !oppPlayer->availablePowers.empty())
            hud.CardReceived(*oppPlayer, holder);
    }
    holder.OnWarriorMoveComplete(false);
    holder.swapPowerEnable = holder.stealPowerEnable = false;
    co_await engine::NextFrame();
}

// Seats with an empty hand are left out. None left gives null, one is taken without asking, and
// two or more go to ChoosePlayer.
PlayerController* PowerupHandler::GetPlayerToSwapWith(PowerType type) {
    std::vector<PlayerController*> candidates;
    for (PlayerController* other : GameController::instance()->GetOtherPlayers(currentPlayer->userId))
        if (!other->availablePowers.empty()) candidates.push_back(other);
    if (candidates.empty()) return nullptr;
    if (candidates.size() >= 2) return ChoosePlayer(candidates, type);
    PlayerController* only = candidates[engine::rules().PickIndex(candidates.size())];
    if (!currentPlayer->isBot(true)) CardSelection(*only, type);
    return only;
}

// A bot gets its seat at once. A human gets null for now, and the routine waits until SeatChosen
// fills in oppPlayer.
PlayerController* PowerupHandler::ChoosePlayer(const std::vector<PlayerController*>& candidates,
                                               PowerType type) {
    if (currentPlayer->isBot(true)) {
        const ExchangePower* asset = type == PowerType::Steal ? static_cast<ExchangePower*>(stealSO) : swapSO;
        PlayerController* aimed = asset ? asset->aimedEnemy : nullptr;
        // The aim dates from earlier in the turn, so it is used just when that seat is still a
        // candidate; otherwise a random candidate is taken.
        if (aimed && std::ranges::find(candidates, aimed) != candidates.end()) return aimed;
        return candidates[engine::rules().PickIndex(candidates.size())];
    }
    GameController::instance()->PlayHelperText(type, 0);  // "Choose an enemy"
    engine::Delay(GameController::instance()->helperTextDuration(),
                  [this, candidates, type] {
                      // The exchange may have ended, or an opponent been set, during the helper
                      // text; showing the targets then would open a choice nobody waits for.
                      if (!exchange.Running() || oppPlayer) return;
                      CardHud::current().ShowOpponentTargets(candidates, type);
                      Resume(*currentPlayer);
                      // Taps count from here on, once the targets are visible. The timer runs
                      // during this choice and CardSelection pauses it again.
                      isSelectionNeeded = true;
                  },
                  {.owner = watch()});
    return nullptr;
}

void PowerupHandler::SeatChosen(PlayerController& seat) {
    PlayerController* holder = currentPlayer;
    if (!holder) return;
    // A tap counts for the exchange while its choice is open and the seat is another one with
    // cards. Otherwise it is tried as the target of Backwards below.
    if (isSelectionNeeded && exchange.Running() && &seat != holder && !seat.availablePowers.empty()) {
        isSelectionNeeded = false;
        CardHud::current().HideOpponentTargets();
        if (AudioController* audio = AudioController::con())
            audio->PlayUISFX(engine::LoadClip(enemyChoosen.toStdString()), false);
        // Setting this releases the routine's first wait; the card choice that follows releases
        // the second.
        oppPlayer = &seat;
        CardSelection(seat, playedExchange);
        return;
    }
    if (!backwardsChoice || &seat == holder || seat.isBackwards) return;
    backwardsChoice = false;
    PlayOnSeat(PowerType::Backwards, seat);
}

void PowerupHandler::CardSelection(PlayerController& opponent, PowerType type) {
    Pause(*currentPlayer);
    // When a bot plays, its own hand is shown, since the human opponent is the one picking; when a
    // human plays, it is the opponent's hand.
    SetUpCards(currentPlayer->isBot(true) ? *currentPlayer : opponent, type);
}

void PowerupHandler::SetUpCards(PlayerController& shown, PowerType type) {
    // A single card leaves nothing to choose, so it is taken without a layout or helper text.
    if (shown.availablePowers.size() == 1) {
        SelectedPower = shown.availablePowers.front();
        powerSelected = true;
        return;
    }
    GameController::instance()->PlayHelperText(type, 1);  // "Choose a power"
    engine::Delay(GameController::instance()->helperTextDuration(),
                  [this, shown = &shown, type] {
                      if (exchange.Running()) InstantiateCards(*shown, type);
                  },
                  {.owner = watch()});
}

void PowerupHandler::InstantiateCards(PlayerController& shown, PowerType type) {
    SelectedPower = PowerType::NA;
    CardHud& hud = CardHud::current();
    hud.DestroyCards();
    laidOut.clear();
    shownSeat = &shown;
    // One copy is left out, not the whole kind. If the bot took Freeze and now holds Freeze, Even,
    // Freeze, the first Freeze is skipped and the layout offers Even, Freeze.
    PowerType leftOut = swapping ? botSelectedPower : PowerType::NA;
    for (PowerType card : shown.availablePowers) {
        if (card == leftOut && leftOut != PowerType::NA) {
            leftOut = botSelectedPower = PowerType::NA;  // the kind the bot just took is not offered back
            continue;
        }
        laidOut.push_back(card);
    }
    hud.LayOutCards(shown, laidOut, type);
    hud.SetExchangeOpen(true);
    // The cards fly out 0.2 s apart; the timer goes on 0.8 s after the last.
    Pause(*currentPlayer);
    // Three cards give 0.2 * 3 + 0.8 = 1.4 seconds of pause.
    engine::Delay(0.2f * float(laidOut.size()) + 0.8f,
                  [this] {
                      if (currentPlayer) Resume(*currentPlayer);
                  },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

void PowerupHandler::CardPicked(PowerType kind, int index) {
    if (!exchange.Running() || laidOut.empty() || powerSelected) return;
    // The index and the kind must agree with the layout: with Even, Freeze laid out, index 1 and
    // kind Even is ignored.
    if (index < 0 || index >= int(laidOut.size()) || laidOut[size_t(index)] != kind) return;
    SelectedPower = kind;
    SelectedPowerSlot = index;
    // An empty layout makes a second tap fail the first test above, so a choice is taken once.
    laidOut.clear();
    CardHud::current().DestroyCards();
    powerSelected = true;
}

void PowerupHandler::SwapCards(PlayerController& opponent, PowerType powerGained, PowerType powerLost,
                               PowerType powerUsed) {
    PlayerController& holder = *currentPlayer;
    MoveCardKind(opponent, holder, powerGained);
    // A steal moves one card, so powerLost is not read there and may be NA.
    if (swapping) MoveCardKind(holder, opponent, powerLost);
    animation = engine::Start(watch(), SwapCardAnim(powerGained, powerLost, powerUsed));
}

// Setting powerPlayed is what lets a waiting CardReDistribution finish, so this belongs at the end
// of an exchange.
void PowerupHandler::ResetBool() {
    stealing = swapping = false;
    powerPlayed = true;
    CardHud::current().SetExchangeOpen(false);
}

void PowerupHandler::DestroyCards() {
    laidOut.clear();
    CardHud::current().DestroyCards();
}

// Takes the first card of another kind: a hand of Freeze, Even with Freeze taken gives Even. If
// the bot holds nothing else, the taken kind itself goes back.
PowerType PowerupHandler::BotGivesBack(const PlayerController& bot, PowerType taken) const {
    for (PowerType card : bot.availablePowers)
        if (card != taken) return card;
    return taken;
}

// A turn that times out in the middle of an exchange: the choice goes, a bot that has taken the human's
// card in a swap gives one back, and the exchange's flags end with it, so the next exchange starts clean.
void PowerupHandler::EndExchange() {
    PlayerController& holder = *currentPlayer;
    // The debt is settled first, while oppPlayer and owedKind still hold their values; both are
    // cleared further down.
    if (owedKind != PowerType::NA && oppPlayer) {
        MoveCardKind(holder, *oppPlayer, BotGivesBack(holder, owedKind));
        CardHud::current().HandChanged(*oppPlayer);
        CardHud::current().HandChanged(holder);
    }
    // Stopped before ResetBool sets powerPlayed, otherwise the routine could pass its last wait
    // and complete the move for a turn that has already run out.
    exchange.Stop();
    animation.Stop();
    DestroyCards();
    isSelectionNeeded = powerSelected = false;
    botSelectedPower = owedKind = PowerType::NA;
    oppPlayer = shownSeat = nullptr;
    ResetBool();
    // The stopped routine does not reach its own reset of these two flags, so it is done here.
    holder.swapPowerEnable = holder.stealPowerEnable = false;
}
