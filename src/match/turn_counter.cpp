#include "match/turn_counter.h"

#include "core/event_manager.h"
#include "engine/core/lifetime.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/rules/match_result.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(TurnCounter);

namespace {

struct Registered {
    TurnCounter* counter = nullptr;
    engine::Watch watch;
};
Registered registered;

constexpr int kTieBreakerBanner = 0, kFinalRoundBanner = 1, kNextToLastBanner = 2;

// The seat that leads the round limit, or null while the two leaders are level (not on a bonus level).
PlayerController* Leader(const GameController& match) {
    std::vector<PlayerController*> seats = match.ActiveSeats();
    std::vector<int> progress;
    progress.reserve(seats.size());
    for (PlayerController* seat : seats) progress.push_back(seat->progressCalculator.GetPlayerProgress());
    std::optional<int> leader = RoundLeader(progress, !match.isBonusLevel);
    return leader ? seats[size_t(*leader)] : nullptr;
}

}  // namespace

TurnCounter* TurnCounter::instance() {
    return registered.watch.Alive() ? registered.counter : nullptr;
}

void TurnCounter::Register() {
    registered = {this, watch()};
}

void TurnCounter::Awake() {
    Register();
}

void TurnCounter::Raise(int banner, const QString& text) {
    label = text;
    lastBanner = banner;
    EventManager::TurnTextAnimEventCaller(banner);
}

bool TurnCounter::CheckTurns() {
    GameController& match = *GameController::instance();
    const PlayerController* human = match.GetNonBotPlayer();
    currentTurn = (human ? human->numberOfTurnsPlayed : 0) + 1;
    if (currentTurn > maxTurns) {
        PlayerController* winner = Leader(match);
        if (!winner) {
            Raise(kTieBreakerBanner, "Tie Breaker");
            return true;
        }
        DeclareWinner(*winner, true);
        return false;
    }
    if (currentTurn == maxTurns) {
        Raise(kFinalRoundBanner, "Final Round");
        return true;
    }
    label = QString("Round %1 of %2").arg(currentTurn).arg(maxTurns);
    if (currentTurn + 1 == maxTurns) {
        Raise(kNextToLastBanner, label);
        return true;
    }
    return false;
}

bool TurnCounter::CheckTurnsForGameEnd() {
    if (currentTurn < maxTurns) return false;
    PlayerController* winner = Leader(*GameController::instance());
    if (!winner) return false;
    DeclareWinner(*winner, false);
    return true;
}

// The round limit decided the match: the leader wins and its warriors still out go home.
void TurnCounter::DeclareWinner(PlayerController& seat, bool sendHome) {
    GameController& match = *GameController::instance();
    match.winner = &seat;
    match.rankOrderList.push_back(&seat);
    UserData::gamestate = seat.isPlayerBot() ? UserData::GameState::LOST : UserData::GameState::WIN;
    bool first = true;
    for (WarriorController* w : seat.warriorControllers) {
        if (w->state == WarriorState::TolvaneDone) continue;
        if (sendHome) w->state = WarriorState::TolvaneDone;
        std::function<void()> end;
        if (first)
            end = [] {
                if (GameController* driver = GameController::instance()) driver->GameOver(false, false);
            };
        w->GoHeaven(1, 3, end);
        first = false;
    }
    if (first) match.GameOver(false, false);
}
