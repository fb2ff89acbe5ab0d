#pragma once
// The bot's choice of the warrior that moves when several may: a fixed order of rules over what each
// mover's predicates say, with uniform draws from the rules' generator to break ties. The seat gathers the
// facts from its warriors and moves the warrior at the answered index.
#include <climits>
#include <vector>

#include "core/shared_enums.h"

struct PawnFacts {
    bool canCapture = false;  // CheckWarriorCanCapture
    bool canUnlock = false;   // CheckWarriorCanUnlock
    bool canFinish = false;   // CheckWarriorCanGTH
    bool safe = false;        // CheckWarriorAwayNegativeObstacle is false
    bool good = false;        // CheckWarriorToPositiveObstacle
    std::vector<SpecialCellType> negatives, positives;
    int forwardKey = 0;   // min(END index − path index, 6)
    int backwardKey = 0;  // cells back to the start of the leg the warrior is on
};

struct PawnChoiceContext {
    int roll = 1;
    int difficulty = 0;
    bool aiBot = true;  // a seat of the normal bot rules, as opposed to the simulated human
    bool backwards = false;
    int phase = 0;  // the dice weighting's match phase
    bool favourable = false;
};

struct PawnChoice {
    int index = 0;
    bool bpsNone = false;  // the phase rules found neither bad nor good cells ("BPS_None" in the log)
};

// The index into `movers` (at least two) of the warrior to move.
PawnChoice ChooseBotPawn(const std::vector<PawnFacts>& movers, const PawnChoiceContext& context);
