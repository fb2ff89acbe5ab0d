/*
 * Builds the log cells for a card choice and updates the seat's release counters. A Release card
 * goes to one of two helpers, depending on whether the seat has a warrior out; each logs its count
 * and starts it again from zero.
 */
#include "dice/bot_card_log.h"

QString ReleaseLogSuffix(bool isBotForAI, int botNum) {
    if (!isBotForAI) return "Human";
    if (botNum == 1 || botNum == 2) return QString("Bot%1").arg(botNum);
    return {};
}

namespace {

void FirstPawnRelease(const QString& suffix, ReleaseCounters& c, std::vector<LogCell>& cells) {
    // The releasing roll counts too: 2 on entry is logged as 3.
    ++c.rollsForRelease;
    const QString rolls = QString::number(c.rollsForRelease);
    cells.push_back({"Rolls used for release of First Pawn", rolls});
    // Only the first two such releases reach the summary; later ones, or an empty suffix, write
    // the detail cell alone.
    if (!suffix.isEmpty() && c.releaseCount == 0) {
        cells.push_back({"First Time " + suffix, rolls, true});
        cells.push_back({"Release Power Used by " + suffix, "Yes", true});
    } else if (!suffix.isEmpty() && c.releaseCount == 1) {
        cells.push_back({"Second Time " + suffix, rolls, true});
    }
    ++c.releaseCount;
    c.rollsForRelease = 0;
}

void SubsequentPawnRelease(ReleaseCounters& c, std::vector<LogCell>& cells) {
    ++c.rollsForSubsequentRelease;
    cells.push_back(
        {"Rolls used for release of Subsequent Pawn", QString::number(c.rollsForSubsequentRelease)});
    // Keeps the first count for good; later releases leave it unchanged.
    if (!c.subsequentReleaseRecord) {
        c.rollsForSubsequentRelease1 = c.rollsForSubsequentRelease;
        c.subsequentReleaseRecord = true;
    }
    c.rollsForSubsequentRelease = 0;
}

}  // namespace

std::vector<LogCell> BotCardLog(PowerType card, const QString& suffix, int inPlay, int inBase,
                                ReleaseCounters& counters) {
    std::vector<LogCell> cells{
        {"Power Used", QString::fromUtf8(Name(card).data(), qsizetype(Name(card).size()))}};
    if (card != PowerType::Release || inBase == 0) return cells;
    // Equal counts mean that every warrior not yet home is in the base.
    if (inBase == inPlay)
        FirstPawnRelease(suffix, counters, cells);
    else
        SubsequentPawnRelease(counters, cells);
    return cells;
}
