// The driver's answer to a seat's report: progress, the end of a finished raid, the extra roll or the
// rotation of the queue, turn counts and rounds, the expiry of timed effects, the rewind snapshot, tips,
// and the start of the next turn. It is the only place where timed effects end.
#include <algorithm>

#include "core/constant_vars.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "match/rules/timed_effects.h"
#include "match/turn_counter.h"
#include "warriors/warrior_controller.h"

namespace {

// Takes out the first entry of that power only; a list without it stays as it is.
void Remove(std::vector<PowerType>& list, PowerType power) {
    if (auto at = std::ranges::find(list, power); at != list.end()) list.erase(at);
}

}  // namespace

// The reporter is always the current seat past the guard. With A on turn and B, C queued, a plain
// report makes the queue B, C, A, then takes B out as current and leaves C, A.
void GameController::OnPlayerTurnComplete(PlayerController* reporter) {
    // Only the seat on turn reports; a late second report would hand the turn on twice.
    if (reporter != current) return;
    if (onTurnReported) onTurnReported(reporter);
    isFirstTurnPlayed = true;
    const std::vector<PlayerController*> seats = ActiveSeats();
    for (PlayerController* seat : seats) {
        // On a bonus level only the first active seat's progress is worked out.
        seat->progressCalculator.CalculateWarriorProgress(*seat);
        if (isBonusLevel) break;
    }
    // A bonus level does not rotate after an ordinary report, so the same seat stays current and
    // the count below, which needs a change of seat, is passed over; its turn is counted here
    // instead.
    if (isBonusLevel && !reporter->canReDice) ++current->numberOfTurnsPlayed;
    if (reporter == GetNonBotPlayer() && resetRecard) resetRecard();
    if (!isGameRunning()) return;

    const bool finished = reporter->isCompletedTolvane;
    bool rotate = !current->canReDice && !isBonusLevel;
    if (finished) {
        // The end of the match waits in the tip's callback, so this path leaves the queue and the
        // current seat untouched.
        if (tips && tips->enabled() && !tips->done(kFirstWinTip)) {
            tips->Show({kFirstWinTip}, [this] { GameOver(false, false); });
            return;
        }
        GameOver(false, false);
        rotate = true;
    }
    _previousPlayerId = reporter->userId;
    if (rotate) {
        // A finished seat is not queued again, so it gets no further turn.
        if (!finished) currentPlayingPlayers.push_back(reporter);
        if (currentPlayingPlayers.empty()) return;
        current = currentPlayingPlayers.front();
        currentPlayingPlayers.pop_front();
        EventManager::PlayerReminderTimerStopEventCaller();
        if (!current->isBotForAI) RecordTurnRow();
    }
    PlayerController& next = *current;
    const bool powerMove = next.isPowerupTurnMove;
    // An extra roll keeps the same seat: its turn count stands still and neither its curse nor the
    // round limit is tested again.
    if (next.userId != _previousPlayerId) {
        if (next.cursePowerEnable && CurseEnded(next.numberOfTurnsPlayed, next.curseStartTurn))
            next.cursePowerEnable = false;
        // After a finish the queue has moved on, but no turn is counted or started for the seat
        // now current.
        if (finished) return;
        if (&next == GetNonBotPlayer())
            if (TurnCounter* rounds = TurnCounter::instance(); rounds && rounds->CheckTurnsForGameEnd())
                return;
        // Counted before the expiry below, so that effects are judged by the number of the turn
        // about to start.
        ++next.numberOfTurnsPlayed;
    }
    // Only a first value: the expiry takes it by reference and may overwrite it.
    bool oneCycle = OneCycleComplete(next.numberOfTurnsPlayed, next.powerCycleCount);
    ExpireTimedEffects(next, oneCycle);
    // Stored after the counts and the expiry and before the seat acts, so the snapshot holds the
    // state at the start of its turn.
    SaveSnapshot(*reporter, rotate);
    if (ftueManager) return;  // the tutorial script hands every turn on itself
    StartTurnAfterTips(next, powerMove, oneCycle);
}

// Does nothing outside the tutorial. The seat's report comes back to `OnPlayerTurnComplete`, which
// again stops short of starting the next turn.
void GameController::OnTurnCompleted(PlayerController* /*reporter*/) {
    if (!ftueManager || !current || !isGameRunning()) return;
    current->OnPlayerTurn([this](PlayerController* seat) { OnPlayerTurnComplete(seat); },
                          current->isPowerupTurnMove, false);
}

// Only the seat now due is looked at, against its own turn count, so effects on the other seats
// wait for their own turns. It runs before an extra roll too, with the count unchanged.
void GameController::ExpireTimedEffects(PlayerController& next, bool& oneCycle) {
    const int n = next.numberOfTurnsPlayed;
    for (WarriorController* w : next.warriorControllers) {
        if (w->isShield && EffectEnded(TimedEffect::Shield, n, w->shieldTurns)) {
            w->EnablePower(PowerType::Shield, false);
            Remove(w->runningPowers, PowerType::Shield);
            w->shieldTurns = 0;
            // The warrior's own mark decided that the shield ends; the cycle is judged by the
            // seat's mark. Fence and Immune, tested later, overwrite this value when they run.
            oneCycle = EffectEnded(TimedEffect::Shield, n, next.ShieldTurn);
        }
    }
    // Sets the flag both ways: true once the term is over, false while it still runs. The power
    // itself is not switched off here.
    if (next.IsPowerRunning(PowerType::Fence))
        oneCycle = next.isDisableFence = EffectEnded(TimedEffect::Fence, n, next.FenceTurn);
    const bool immune =
        std::ranges::any_of(next.warriorControllers, [](const WarriorController* w) { return w->isImmune; });
    if (immune) oneCycle = next.isDisableImmune = EffectEnded(TimedEffect::Immune, n, next.ImmuneTurn);
    for (WarriorController* w : next.warriorControllers) {
        if (w->isImprisoned && w->currentCell &&
            EffectEnded(TimedEffect::Prison, n, w->turnsAfterImprision) && hazards)
            hazards->Release(*w, *w->currentCell);
        if (w->isFrozen && EffectEnded(TimedEffect::Freeze, n, w->freezeTurns)) cards().UnfreezeWarrior(*w);
    }
    if (next.isBackwards && EffectEnded(TimedEffect::Backwards, n, next.BackwardsTurn))
        cards().StopBackwards(next);
}

// The balancing log's row of a turn handed to a seat that is not an AI bot.
void GameController::RecordTurnRow() {
    // Keeps the row number used below, since `csvRow` moves on at the end; until then every
    // `LogColumn` call lands in the same row.
    turnCountRow = reRunData.csvRow;
    LogColumn(ConstantVars::Turn, QString::number(turnCount++));
    LogColumn(ConstantVars::TotalRolls, QString::number(totalRollCount));
    for (PlayerController* seat : ActiveSeats()) {
        const char* column = !seat->isBotForAI   ? ConstantVars::HumanRolls
                             : seat->botNum == 1 ? ConstantVars::Bot1Rolls
                                                 : ConstantVars::Bot2Rolls;
        LogColumn(column, QString::number(seat->currentRollCount));
        seat->previousRollCount = seat->currentRollCount;
    }
    ++reRunData.csvRow;
}

// `current` is already the seat due next. With one human and two AI bots, a round stores one
// snapshot, when the turn returns to the human; an extra roll stores none.
void GameController::SaveSnapshot(const PlayerController& reporter, bool rotated) {
    if (!reWindController || reporter.isCompletedTolvane) return;
    const std::vector<PlayerController*> seats = ActiveSeats();
    if (isBonusLevel) {
        if (!reporter.canReDice && !seats.empty()) reWindController->SaveTurn({seats.front()});
        return;
    }
    if (rotated && !(current->isPlayerBot() && current->isBotForAI)) reWindController->SaveTurn(seats);
}

void GameController::StartTurnAfterTips(PlayerController& next, bool powerMove, bool oneCycle) {
    const int n = next.numberOfTurnsPlayed;
    std::vector<int> queued;
    if (tips) {
        const bool human = &next == GetNonBotPlayer();
        if (tips->enabled() && human && n == 2 && !tips->done(kFirstPowerTip))
            queued.push_back(kFirstPowerTip);
        if (tips->enabled() && human && n == 9 && !tips->done(kFinalRoundTip))
            queued.push_back(kFinalRoundTip);
        if (!tips->done(kHelpButtonTip)) queued.push_back(kHelpButtonTip);
    }
    // May run long after this function has returned, once the last tip closes, so the two flags
    // are captured by value, while `current` is read when it runs.
    auto start = [this, powerMove, oneCycle] {
        current->OnPlayerTurn([this](PlayerController* seat) { OnPlayerTurnComplete(seat); }, powerMove,
                              oneCycle);
    };
    // Tips added during the turn also hold the start, even when nothing was queued here.
    if (!queued.empty() || (tips && tips->pending())) {
        tips->Show(queued, start);
        return;
    }
    // `gamesPlayedBefore` starts at -1, so nothing is logged until it has been set to 0.
    if (gamesPlayedBefore == 0 && (n == 4 || n == 6 || n == 8))
        if (EngagementManager* analytics = EngagementManager::instance())
            analytics->LogFirebaseAnalytics(QString("1stBattle_ EndOfTurn%1").arg(n));
    start();
}
