#pragma once
// A whole match on a shipped board: the real level template, seats, warriors, driver and round counter,
// with a seeded die standing in for the dice panel. Every seat is played by the bots; the human's seat by
// the bot logic of a simulation run. A `MatchWatch` checks the match after each reported turn.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/tween.h"
#include "match/board/board_fixture.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/turn_counter.h"
#include "match_watch.h"
#include "platform/services.h"

namespace test {

// The dice panel's part in a turn: a second after the seat's turn is prepared, a face from the rules'
// generator arrives at the seat.
class SeededDice : public TurnDice {
public:
    void Init(PlayerController& seat, bool powerTurnMove) override;
    int throws = 0;

private:
    engine::Tween pending;
};

struct MatchOptions {
    QString arena = "Thar";
    uint64_t seed = 1;
    bool bonusLevel = false;
    int maxTurns = 0;                                  // 0: the board's own
    std::function<void(GameController&)> beforeSetUp;  // runs before the driver sets the match up
};

class MatchStage {
public:
    explicit MatchStage(const MatchOptions& options);
    ~MatchStage();

    // Steps the match until it has a result. False when it makes no progress for 120 s of its own time or
    // runs past maxSeconds; the reason, the seed and the last events are in `failure`.
    bool PlayToEnd(double maxSeconds = 1500);

    GameController& driver() const { return *match; }
    TurnCounter& rounds() const { return *counter; }
    const std::vector<PlayerController*>& seats() const { return seatList; }
    PlayerController* human() const { return match->GetNonBotPlayer(); }
    Game& game() { return stage.game(); }

    std::vector<int> banners;  // the round banners raised, in order
    bool over = false;         // the driver has left the level for the results
    MatchWatch watch;
    int& reports = watch.reports;
    QStringList& events = watch.events;
    QString& failure = watch.failure;
    std::vector<QString>& inconsistencies = watch.inconsistencies;

private:
    void Banner(int index) { banners.push_back(index); }

    MatchOptions options;
    std::unique_ptr<platform::Services> services;
    BoardStage stage;
    std::vector<std::unique_ptr<PlayerData>> data;
    std::vector<PlayerController*> seatList;
    GameController* match = nullptr;
    TurnCounter* counter = nullptr;
    SeededDice dice;
};

}  // namespace test
