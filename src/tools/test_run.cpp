/*
 * One run record carries the re-runs left and the log's row numbers from match to match. The typed
 * length fills it, the start of a match hands it over, and a match end moves it on or resets its
 * rows.
 */
#include "tools/test_run.h"

#include <algorithm>

#include "engine/runtime/node.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "tools/csv_manager.h"

GameReRunData& TestRunRecord() {
    static GameReRunData record;
    return record;
}

int SetReRunData(GameReRunData& run, const QString& entry) {
    bool whole = false;
    const int n = entry.trimmed().toInt(&whole);
    // A negative entry is stored as it is, and TakeReRunStep treats it like 0.
    run.numberOfGames = run.reRunCount = whole ? n : 0;
    return run.reRunCount;
}

CsvManager* StartTestRunMatch(GameController& match, const engine::Node& logHolder, GameReRunData& run,
                              bool firstOfRun) {
    auto* log = logHolder.Add<CsvManager>();
    if (firstOfRun) {
        // The floors 1 and 2 are the same rows TakeReRunStep resets to.
        run.csvRow = std::max(1, log->DetailLines());
        run.rowNumber = std::max(2, log->SummaryLines());
    }
    match.reRunData = run;
    match.isTestRun = true;
    return log;
}

void SeatTestRunBots(GameController& match) {
    if (PlayerController* you = match.GetNonBotPlayer()) you->WarriorSeat::isBot = true;
    int number = 0;
    // A botNum of 0 means not numbered yet.
    for (PlayerController* seat : match.ActiveSeats())
        if (seat->isBotForAI && seat->botNum == 0) seat->botNum = ++number;
}

bool TakeReRunStep(GameReRunData& run) {
    // With 2 re-runs and row 2 it answers true twice, leaving row 4, then false.
    if (run.reRunCount < 1) {
        run.csvRow = 1;
        run.rowNumber = 2;
        return false;
    }
    --run.reRunCount;
    ++run.rowNumber;
    return true;
}
