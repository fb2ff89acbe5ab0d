/*
 * Steps a match frame by frame and audits its state each time a seat reports its turn. Watch hooks
 * into the driver's report callback, and from then on each report runs CheckAfterTurn, which
 * compares the seats, warriors and cells with each other and with what it remembered of the
 * previous report. PlayToEnd moves time on and learns through its callbacks whether the match is
 * over or still progressing. Broken rules pile up in inconsistencies without stopping play, while
 * failure holds the reason why PlayToEnd gave up.
 */
#include "match_watch.h"

#include <algorithm>

#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "support/game.h"
#include "warriors/warrior_controller.h"

namespace test {

namespace {

constexpr double kStallSeconds = 120;
constexpr double kFrame = 1.0 / 30;

}  // namespace

// Any callback already installed is kept and runs first. The new one captures this, so the watch
// must outlive the driver's reports. Watching the same driver twice would check each report twice
// and record it as a repeated turn.
void MatchWatch::Watch(GameController& driver) {
    match = &driver;
    auto before = driver.onTurnReported;
    driver.onTurnReported = [this, before](PlayerController* reporter) {
        if (before) before(reporter);
        CheckAfterTurn(reporter);
    };
}

void MatchWatch::Note(const QString& event) {
    events << event;
    // Keeps the latest 20 events, so a failure message shows what led up to it and stays short.
    if (events.size() > 20) events.removeFirst();
}

bool MatchWatch::PlayToEnd(Game& game, const std::function<bool()>& over,
                           const std::function<int()>& progress, const std::function<void()>& act,
                           double maxSeconds) {
    double quiet = 0;
    int last = progress();
    for (double t = 0; t < maxSeconds; t += kFrame) {
        // Tested before act and Step, so a match that has ended gets no more input; it has 15 s to
        // leave the level.
        if (!GameController::isGameRunning()) {
            // The finishing animation, then the result and the leaving fade.
            if (game.StepUntil(over, 15)) return true;
            failure = QString("the match never left the level (seed %1)").arg(seed);
            return false;
        }
        // The default is an empty std::function, and calling one throws.
        if (act) act();
        game.Step(kFrame);
        const int now = progress();
        // Any change counts as progress and restarts the quiet time, which otherwise grows by a
        // frame per step.
        quiet = now != last ? 0 : quiet + kFrame;
        last = now;
        if (quiet > kStallSeconds) {
            failure = QString("no progress for %1 s (seed %2): %3")
                          .arg(kStallSeconds)
                          .arg(seed)
                          .arg(events.join("; "));
            return false;
        }
    }
    failure = QString("no result within %1 s (seed %2): %3").arg(maxSeconds).arg(seed).arg(events.join("; "));
    return false;
}

// After each reported turn: warriors stand where their state says, on their route, listed by their cell;
// finished ones stand nowhere; exactly one seat has the turn, it is the one reporting, and it reports once.
void MatchWatch::CheckAfterTurn(PlayerController* reporter) {
    // Raised first, so the messages number the reports from 1.
    ++reports;
    auto fail = [&](const QString& what) {
        inconsistencies.push_back(QString("seed %1, report %2: %3").arg(seed).arg(reports).arg(what));
    };
    Note(QString("%1 reports (turns %2, extra roll %3)")
             .arg(reporter->userId)
             .arg(reporter->numberOfTurnsPlayed)
             .arg(reporter->canReDice));
    // This relies on the driver calling the hook before it hands the turn on.
    if (reporter != match->GetCurrentPlayer()) fail(reporter->userId + " reported out of turn");
    if (lastReporter) {
        // An extra roll keeps the seat and its count; any other turn is reported once.
        const bool sameTurn = reporter == lastReporter && reporter->numberOfTurnsPlayed == lastCount;
        if (lastExtraRoll && !sameTurn)
            fail(reporter->userId + " took the extra roll of " + lastReporter->userId);
        if (!lastExtraRoll && sameTurn) fail(reporter->userId + " reported one turn twice");
    }
    lastReporter = reporter;
    // A seat that has finished its raid plays no further roll, so its flag is not carried over.
    lastExtraRoll = reporter->canReDice && !reporter->isCompletedTolvane;
    lastCount = reporter->numberOfTurnsPlayed;
    for (PlayerController* other : match->currentPlayingPlayers)
        if (other == match->GetCurrentPlayer()) fail("the playing seat is also queued");
    // Cells of all seats are gathered because a finished warrior must not linger on a rival's cell
    // either.
    std::vector<CellHandler*> cells;
    for (PlayerController* seat : match->ActiveSeats())
        cells.insert(cells.end(), seat->cells.begin(), seat->cells.end());
    for (PlayerController* seat : match->ActiveSeats()) {
        for (WarriorController* w : seat->warriorControllers) {
            auto listing = [&](const CellHandler* c) {
                return std::ranges::count(c->warriorsInCell, static_cast<CellOccupant*>(w)) > 0;
            };
            if (w->state == WarriorState::TolvaneDone) {
                if (std::ranges::any_of(cells, listing)) fail(w->warriorId + " is home but still on a cell");
                continue;
            }
            // The checks below read through currentCell, so a warrior without one is reported and
            // skipped.
            if (!w->currentCell) {
                fail(w->warriorId + " stands on no cell");
                continue;
            }
            const bool onRoute = std::ranges::find(w->currentPath, w->currentCell) != w->currentPath.end();
            if (!onRoute) fail(w->warriorId + " is off its route at " + w->currentCell->cellId);
            if (!listing(w->currentCell)) fail(w->currentCell->cellId + " does not list " + w->warriorId);
            // Tested both ways: a warrior in state None outside a base is a fault, and so is one
            // in any other state inside it.
            const bool inBase = w->currentCell->type == CellType::BASE;
            if (inBase != (w->state == WarriorState::None))
                fail(w->warriorId + " is in state " + QString::number(int(w->state)) + " on " +
                     w->currentCell->cellId);
        }
    }
}

}  // namespace test
