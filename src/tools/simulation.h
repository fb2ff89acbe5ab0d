#pragma once
// Balancing runs: whole matches of the real game played by bots on every seat, one after another, as fast as
// the clock can be stepped, with the balancing log written by each match. The seat that stands for the
// player is played by the bot logic too (a bot, but not one of the AI bots the log counts as Bot1 and Bot2).
// Each match end takes the re-run step: the match's rows go to the files, the run record counts the match
// and the arena's level scene is loaded again for the next one. A run starts below the rows the files hold.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>

namespace engine {
class Runtime;
}

struct SimulationOptions {
    int matches = 1;
    QString arena = "Ziruri";
    QString level;              // a level of the arena's road by name; empty: its first
    uint64_t seed = 1;          // match k of the run plays with seed + k
    QString logFolder;          // where the two log files go
    double frame = 1.0 / 30;    // seconds of the player's time per stepped frame
    double stallSeconds = 120;  // a match that moves on neither by a throw nor a turn this long has stalled
};

struct MatchOutcome {
    QString winner;      // the winning seat's warrior, "none" when no seat won
    QString winnerSeat;  // "Human", "Bot1" or "Bot2": the winner's place in the seat list
    QString progress;    // each seat's progress over its whole raid, "Human 31/62 Bot1 40/62"
    QString ending;      // "raid finished", "round limit" or "tie breaker"
    double seconds = 0;  // the player's time from the scene's load to the match's end, as a window plays it
    int rounds = 0;
};

// Checks the arena and level names: an empty text when they exist, else a line naming what does.
QString CheckSimulationOptions(const SimulationOptions& options);

// Plays the run, printing a line per match to `out`. 0 when every match ended; 2 when one stalled, with
// its seed printed to `err`.
int RunSimulation(engine::Runtime& runtime, const SimulationOptions& options, std::FILE* out = stdout,
                  std::FILE* err = stderr);

// The game time a whole run took and the wall time it cost, of the last run (for the bench).
struct SimulationCost {
    double gameSeconds = 0, wallSeconds = 0;
};
SimulationCost LastSimulationCost();
