/*
 * Turns a loss count into the difficulty of one match, starting again from the table's value on
 * each call, so repeated calls do not add up.
 */
#include "core/level_details.h"

#include "core/player_link.h"

void LevelDetails::DiffcultyCascade(int losses, int totalWins) {
    currentDiffculty = initailDiffculty;
    const float mark = totalWins <= 10 ? 1.0f : 1.5f;
    lossMark = mark;
    // Outside 1 to 3 the table's value stands uneased.
    if (initailDiffculty < 1 || initailDiffculty > 3) return;
    // Whole marks of losses, at most the steps down to 0.
    int steps = 0;
    while (steps < initailDiffculty && float(losses) >= float(steps + 1) * mark) ++steps;
    // With 3 losses, a mark of 1.5 and an initial 3, two steps leave 1.
    currentDiffculty = initailDiffculty - steps;
}

void LevelDetails::DiffcultyCascade(int losses) {
    DiffcultyCascade(losses, PlayerLink::Read().totalWins);
}
