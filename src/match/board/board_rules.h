#pragma once
// The rules every shipped board obeys, each a function that reports what breaks it.
#include "match/board/board_check.h"

void RunBoardRules(const CheckedBoard& board, BoardFaults& faults);

// Single rules, for the tests of the checker.
void CheckSeats(const CheckedBoard& board, BoardFaults& faults);
void CheckCastles(const CheckedBoard& board, BoardFaults& faults);
void CheckObstacleIndexes(const CheckedBoard& board, BoardFaults& faults);
void CheckRoutes(const CheckedBoard& board, BoardFaults& faults);
void CheckForks(const CheckedBoard& board, BoardFaults& faults);
void CheckSpacing(const CheckedBoard& board, BoardFaults& faults);
void CheckTree(const CheckedBoard& board, BoardFaults& faults);
void CheckCircuitHome(const CheckedBoard& board, BoardFaults& faults);
void CheckBonusDraws(const CheckedBoard& board, BoardFaults& faults);
void CheckRoundLimit(const CheckedBoard& board, BoardFaults& faults);
