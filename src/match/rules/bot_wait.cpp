#include "match/rules/bot_wait.h"

#include "engine/data/random.h"

int DrawSelectionWait(int& previous) {
    int wait = engine::rules().Range(2, 5);
    for (int redraw = 0; redraw < 4 && wait == previous; ++redraw) wait = engine::rules().Range(2, 5);
    if (wait != previous) previous = wait;  // after four equal redraws the last is used and nothing stored
    return wait;
}
