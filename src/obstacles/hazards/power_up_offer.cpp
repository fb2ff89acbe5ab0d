/*
 * Runs the card offers of power-up cells as routines started by events. ObstacleInit queues the
 * warrior, waits for its turn, fixes the seat being served and has the cards drawn. A bot's card
 * is taken at once, while a human's offer waits for the selection event; both go through
 * TakeCardAnim. That routine adds the card to the seat and raises isComplete, which lets
 * ObstacleInit finish and, for the current seat, check the end of the move. The two routines share
 * player and isComplete, so they serve one offer at a time.
 */
#include "obstacles/hazards/power_up_offer.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/data/random.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(PowerUpObstacleHandler);

namespace {
bool IsBot(const WarriorController* w) {
    // The cast is unchecked, so a warrior's player must really be a PlayerController.
    return static_cast<const PlayerController*>(w->player)->isBot(true);
}
}  // namespace

void PowerUpObstacleHandler::OnEnable() {
    EventManager::PowerUpObstacleInitEvent.Subscribe(this, &PowerUpObstacleHandler::Init);
    EventManager::PowerUpObstacleCardSelectedEvent.Subscribe(this,
                                                             &PowerUpObstacleHandler::PlayerSelectedCard);
}

void PowerUpObstacleHandler::OnDisable() {
    EventManager::PowerUpObstacleInitEvent.Unsubscribe(this, &PowerUpObstacleHandler::Init);
    EventManager::PowerUpObstacleCardSelectedEvent.Unsubscribe(this,
                                                               &PowerUpObstacleHandler::PlayerSelectedCard);
}

void PowerUpObstacleHandler::Init(WarriorController* warrior, PowerupHandler*, PowerSlot*, CellHandler*) {
    if (warrior) StartRoutine(ObstacleInit(warrior));
}

void PowerUpObstacleHandler::PlayerSelectedCard(PowerType power, PowerSlot* slot) {
    StartRoutine(TakeCardAnim(power, slot));
}

// The human's draw is without replacement: each pick leaves the pool, so the kinds differ. If
// index 2 takes Doubler from the six, the pool shrinks to five and index 2 then means Twice.
std::vector<PowerType> PowerUpObstacleHandler::GetRandomPowers(const PlayerController& seat) {
    std::vector<PowerType> pool(std::begin(kOffered), std::end(kOffered));
    if (seat.isBot(true)) return {pool[size_t(engine::rules().Range(0, int(pool.size())))]};
    std::vector<PowerType> drawn;
    for (int i = 0; i < cardCount && !pool.empty(); ++i) {
        const size_t at = size_t(engine::rules().Range(0, int(pool.size())));
        drawn.push_back(pool[at]);
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
    return drawn;
}

// Whose offer runs now, and the warrior whose offer must finish first (none when it may go on at once).
WarriorController* PowerUpObstacleHandler::Chosen(WarriorController* warrior,
                                                  WarriorController*& waitFor) const {
    // Stays null unless a branch below finds an offer to wait for, so the caller can test it
    // directly.
    waitFor = nullptr;
    const auto& queue = allWarriorOnObstacle;
    if (queue.size() < 2) return warrior;
    WarriorController* last = queue.back();
    const bool allBots = std::ranges::all_of(queue, IsBot);
    const bool allHuman = std::ranges::none_of(queue, IsBot);
    const bool oneOwner =
        std::ranges::all_of(queue, [last](const WarriorController* w) { return w->player == last->player; });
    // Falls back to the calling warrior when nothing in the queue matches, so the result is not
    // null for a valid caller.
    auto firstWhere = [&](auto test) {
        auto found = std::ranges::find_if(queue, test);
        return found == queue.end() ? warrior : *found;
    };
    // With a queue of A then B, A's routine gets A and goes on at once, while B's routine gets B
    // but must wait for A.
    if ((allBots && oneOwner) || allHuman) {
        WarriorController* first = firstWhere([last](const WarriorController* w) { return w != last; });
        if (warrior != last) return first;
        waitFor = first;
        return last;
    }
    // Bots of different owners are told apart by seat instead of by warrior. With A of one seat
    // and B of another queued last, B waits for A.
    if (allBots) {
        WarriorController* first =
            firstWhere([last](const WarriorController* w) { return w->player != last->player; });
        if (warrior->player != last->player) return first;
        waitFor = first;
        return last;
    }
    // In a mixed queue the bot goes first whatever the arrival order: with human H queued before
    // bot B, H's routine still waits for B.
    WarriorController* firstBot = firstWhere(IsBot);
    if (IsBot(warrior)) return firstBot;
    waitFor = firstBot;
    return firstWhere([](const WarriorController* w) { return !IsBot(w); });
}

engine::Routine PowerUpObstacleHandler::ObstacleInit(WarriorController* warrior) {
    if (warrior->IsPowerUpObstacleStart) allWarriorOnObstacle.push_back(warrior);
    // The queue is examined only after this pause, so Chosen also sees warriors that joined during
    // it.
    co_await engine::GameTime(warrior->isHitByArrow ? 3.2f : 2.8f);
    WarriorController* waitFor = nullptr;
    WarriorController* chosen = Chosen(warrior, waitFor);
    if (waitFor) {
        co_await engine::Until([waitFor] { return waitFor->IsPowerUpComplete; });
        // Uses up the signal, so it cannot satisfy a later wait.
        waitFor->IsPowerUpComplete = false;
    }
    // Set after the wait because TakeCardAnim reads player; setting it earlier would redirect the
    // card of the offer still running.
    player = static_cast<PlayerController*>(chosen->player);
    // A capture by this warrior has to finish before the cards appear.
    if (warrior->CanCaptureEnemy) {
        co_await engine::Until([warrior] { return warrior->CaptureComplete; });
        warrior->CaptureComplete = warrior->CanCaptureEnemy = false;
    }
    const std::vector<PowerType> kinds = GetRandomPowers(*player);
    if (player->isBot(true))
        StartRoutine(TakeCardAnim(kinds.front(), nullptr));
    else
        view->Offer(*player, kinds);
    co_await engine::Until([this] { return isComplete; });
    // Lowered at once, or the next offer would pass its wait without a card being taken.
    isComplete = false;
    chosen->IsPowerUpComplete = true;
    if (chosen->isHitByArrow) chosen->IsPowerUpCompleteArrow = true;
    chosen->IsPowerUpObstacleStart = false;
    if (std::ranges::all_of(allWarriorOnObstacle,
                            [](const WarriorController* w) { return w->IsPowerUpComplete; }))
        allWarriorOnObstacle.clear();
    const GameController* match = GameController::instance();
    // The argument is true only when both cells exist and the warrior stands on its seat's end
    // cell.
    if (match && player == match->GetCurrentPlayer())
        warrior->CheckTolvaneComplete(warrior->currentCell && player->endCell &&
                                      warrior->currentCell->cellId == player->endCell->cellId);
}

engine::Routine PowerUpObstacleHandler::TakeCardAnim(PowerType power, PowerSlot* slot) {
    co_await engine::GameTime(0.5f);
    // The local copy keeps the card with this seat even if player changes during the waits below.
    PlayerController* seat = player;
    if (!seat) co_return;
    if (seat->isBot(true)) {
        view->FlyBotCard(*seat, power);
        co_await engine::GameTime(1.8f + 0.8f);
        // A bot's card joins after 0.5 + 2.6 = 3.1 s and the routine ends at 4.1 s; a human's
        // joins at 1.2 s and ends at 1.7 s.
        seat->availablePowers.push_back(power);
        co_await engine::GameTime(0.5f + 0.5f);
    } else {
        view->TakeCard(*seat, power, slot);
        co_await engine::GameTime(0.2f + 0.5f);
        seat->availablePowers.push_back(power);
        co_await engine::GameTime(0.5f);
    }
    // Raised last, so the card is already in availablePowers when ObstacleInit goes on.
    isComplete = true;
}
