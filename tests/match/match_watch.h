#pragma once
// Watches a whole match as it is played: after each reported turn it checks that the warriors stand where
// their states say, on their routes and listed by their cells, that finished ones stand nowhere, that one
// seat has the turn and that each turn is reported once. It steps the match to its end and fails one that
// makes no progress for 120 s of its own time, with the seed and the last events.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class GameController;
class PlayerController;

namespace test {

class Game;

class MatchWatch {
public:
    explicit MatchWatch(uint64_t seed) : seed(seed) {}

    // Checks every report of the driver from now on.
    void Watch(GameController& match);
    void Note(const QString& event);

    // Steps frames, running `act` before each, until `over` holds. `progress` counts what moves the match
    // on (throws and reports). False when the match stalls or runs past maxSeconds; see `failure`.
    bool PlayToEnd(Game& game, const std::function<bool()>& over, const std::function<int()>& progress,
                   const std::function<void()>& act = {}, double maxSeconds = 1500);

    int reports = 0;
    QStringList events;
    QString failure;
    std::vector<QString> inconsistencies;

private:
    void CheckAfterTurn(PlayerController* reporter);

    uint64_t seed;
    GameController* match = nullptr;
    PlayerController* lastReporter = nullptr;
    bool lastExtraRoll = false;
    int lastCount = 0;
};

}  // namespace test
