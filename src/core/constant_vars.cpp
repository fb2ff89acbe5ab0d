/*
 * Chooses game speeds by whether a match exists and, for one, its tutorial flag.
 */
#include "core/constant_vars.h"

#include "core/running_match.h"

float ConstantVars::DEFAULT_SPEED() {
    const auto match = CurrentMatch();
    if (!match) return 1.0f;
    return match->tutorial ? 1.2f : 1.4f;
}

float ConstantVars::CAPTURE_SPEED() {
    return CurrentMatch() ? 0.8f : 1.0f;
}
