// A bot seat's choice of the warrior that moves: the warriors' predicates feed the rule order.
#include <algorithm>

#include "core/constant_vars.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_flags.h"
#include "match/player_controller.h"
#include "match/rules/bot_pawn_choice.h"
#include "warriors/warrior_controller.h"

namespace {

// Cells are matched by cellId, not by pointer; a null cell, or one that is not on the path, gives
// -1.
int IndexOf(const CellPath& path, const CellHandler* cell) {
    if (!cell) return -1;
    auto found = std::ranges::find_if(path, [&](const CellHandler* c) { return c->cellId == cell->cellId; });
    return found == path.end() ? -1 : int(found - path.begin());
}

}  // namespace

void PlayerController::CheckBotPriority(const std::vector<WarriorController*>& movers) {
    // The choice waits a moment; by then the turn may have moved on and left nothing to move.
    if (movers.empty()) return;
    GameController& match = *GameController::instance();
    if (match.ftueManager) {
        movers.front()->MoveWarrior(false, false, false);
        return;
    }
    // With this flag set the movers are only enabled for picking; nothing moves from here.
    if (MatchFlags().BotPawnSelection) {
        for (WarriorController* w : movers) w->EnableWarrior(true);
        return;
    }
    const int end =
        warriorControllers.empty() ? -1 : IndexOf(warriorControllers.front()->currentPath, endCell);
    // The facts keep the order of the movers, because the chosen index is applied to that list at
    // the end. Leaving a mover out here would shift the choice to another warrior.
    std::vector<PawnFacts> facts;
    for (WarriorController* w : movers) {
        PawnFacts f;
        f.canCapture = w->CheckWarriorCanCapture();
        f.canUnlock = w->CheckWarriorCanUnlock();
        f.canFinish = w->CheckWarriorCanGTH();
        f.safe = !w->CheckWarriorAwayNegativeObstacle();
        f.good = w->CheckWarriorToPositiveObstacle();
        f.negatives = w->possibleNegativeCells;
        f.positives = w->possiblePositiveCells;
        // The distance to the end cell is capped at 6. With the end at index 56, a warrior at 40
        // gets 6 and one at 53 gets 3, so movers six or more cells away tie on this key.
        f.forwardKey = std::min(end - w->warCurrentIndex, 6);
        const CellHandler* castle = w->targetPlayer ? w->targetPlayer->tolvaneCell : nullptr;
        // An Active warrior's key is its index on its path; in another state it is the number of
        // cells from there to the target castle.
        f.backwardKey = w->state == WarriorState::Active
                            ? w->warCurrentIndex
                            : IndexOf(w->currentPath, castle) - w->warCurrentIndex;
        facts.push_back(std::move(f));
    }
    PawnChoiceContext context;
    // The first mover exists here, since an empty list has returned above.
    context.roll = movers.front()->playerDiceValue;
    context.difficulty = UserData::leveldetails ? UserData::leveldetails->currentDiffculty : 0;
    context.aiBot = isBot(true) && isBotForAI;
    context.backwards = isBackwards;
    context.phase = match.gamePhase;
    context.favourable = match.isFavourable;
    PawnChoice choice = ChooseBotPawn(facts, context);
    if (choice.bpsNone) {
        LogColumn(ConstantVars::BPSEventsTriggered, "BPS_None");
        LogColumn(ConstantVars::BPSEventsApplied, "BPS_None");
    }
    movers[choice.index]->MoveWarrior(false, false, false);
}

void PlayerController::RecordBPSEventData(const std::vector<WarriorController*>& movers) const {
    std::vector<QString> labels;
    auto any = [&](bool (WarriorController::*test)()) {
        return std::ranges::any_of(movers, [&](WarriorController* w) { return (w->*test)(); });
    };
    // The capture check is a non-const method and the other two are const; their member pointers
    // have different types, so each kind needs its own helper.
    auto anyConst = [&](bool (WarriorController::*test)() const) {
        return std::ranges::any_of(movers, [&](WarriorController* w) { return (w->*test)(); });
    };
    if (any(&WarriorController::CheckWarriorCanCapture)) labels.emplace_back("BPS_Capture");
    if (anyConst(&WarriorController::CheckWarriorCanUnlock)) labels.emplace_back("BPS_Release");
    if (anyConst(&WarriorController::CheckWarriorCanGTH)) labels.emplace_back("BPS_GTH");
    // Labels count kinds of chance, not warriors: a capture and a finish give "(BPS_Capture;
    // BPS_GTH; )" and a clash, while two warriors that can both capture give one label and no
    // clash.
    QString text = "(";
    for (const QString& label : labels) text += label + "; ";
    LogColumn(ConstantVars::BPSEventsTriggered, text + ")");
    LogColumn(ConstantVars::BPSEventClash, labels.size() > 1 ? "True" : "False");
}
