#pragma once
// What the bots' card choice writes to the balancing log: the card's name, and for a Release card how
// many rolls the seat needed before it released a warrior.
#include <QString>
#include <vector>

#include "core/shared_enums.h"

struct LogCell {
    QString column, value;
    bool summary = false;  // the summary file, else the detail file
    bool operator==(const LogCell&) const = default;
};

// The seat's release counters, as the seat keeps them.
struct ReleaseCounters {
    int rollsForRelease = 0;
    int releaseCount = 0;
    int rollsForSubsequentRelease = 0;
    int rollsForSubsequentRelease1 = 0;
    bool subsequentReleaseRecord = false;
};

// Which summary columns a seat writes: "Human", "Bot1", "Bot2", or none (an AI bot of another number).
QString ReleaseLogSuffix(bool isBotForAI, int botNum);

// The cells of a bot's card choice; advances the release counters when the card is Release. `inPlay` and
// `inBase` count the seat's warriors not yet home and those still in the base.
std::vector<LogCell> BotCardLog(PowerType card, const QString& suffix, int inPlay, int inBase,
                                ReleaseCounters& counters);
