#pragma once
// Test runs: the same match played again and again by bots, the balancing log collecting a row per round
// and one per match. The warrior screen's run controls fill the shared run record and switch the mode on;
// the simulation fills a record of its own. Every match end of a run takes the re-run step, whatever ended
// the match and with no tutorial manager involved.
#include <QString>

struct GameReRunData;
class GameController;
class CsvManager;

namespace engine {
class Node;
}

// The run record the warrior screen's controls set and the game's test-run matches count in.
GameReRunData& TestRunRecord();

// The run length the developer typed: a whole decimal number, 0 when the text is not one. It is both the
// record's `numberOfGames` and its re-runs, so an entry of n plays n + 1 matches.
int SetReRunData(GameReRunData& run, const QString& entry);

// Hands a test-run match the record's rows and puts the balancing log beside it. On the run's first match
// the rows start below those the arena's files hold.
CsvManager* StartTestRunMatch(GameController& match, const engine::Node& logHolder, GameReRunData& run,
                              bool firstOfRun);
// Once the seats are set up: the player's seat is played by the bot logic (still counted as the human's),
// and the AI bots get the numbers the log tells them apart by.
void SeatTestRunBots(GameController& match);

// The re-run step at a match end: true when another match follows (one re-run fewer, the next summary row);
// false when the run is over, its rows reset for the next run.
bool TakeReRunStep(GameReRunData& run);
