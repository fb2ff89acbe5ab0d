/*
 * Keeps one process-wide probe and asks it afresh on each call, so no match state is stored here.
 */
#include "core/running_match.h"

namespace {
std::function<std::optional<RunningMatch>()>& Probe() {
    static std::function<std::optional<RunningMatch>()> probe;
    return probe;
}
}  // namespace

std::optional<RunningMatch> CurrentMatch() {
    return Probe() ? Probe()() : std::nullopt;
}

void SetMatchProbe(std::function<std::optional<RunningMatch>()> probe) {
    Probe() = std::move(probe);
}
