#pragma once
// The measures of a finished match that need no scene: the margins of victory and the leader at the
// round limit.
#include <optional>
#include <vector>

struct Margins {
    int mov = 0;
    int avg = 0;
};

// The margins of the current seat's progress over the other seats': against one seat both are the
// difference; else against the best of them and against the truncated half of their sum.
Margins MarginsOfVictory(int progress, const std::vector<int>& others);

// The index of the seat that leads by progress, keeping list order among equals; none while the first two
// are level (and `tiesCount`), so that a tie-breaker round follows.
std::optional<int> RoundLeader(const std::vector<int>& progress, bool tiesCount);

// A resumed match continues with every seat's count at the snapshots less one.
constexpr int ResumedTurnCount(int snapshots) {
    return snapshots - 1;
}
// A rewind of `turns` keeps the snapshots before the first one it drops (never the first snapshot), and
// every seat's count is the snapshots less the turns, at least 0.
constexpr int RewindFirstDropped(int snapshots, int turns) {
    return snapshots - turns + 2 > 2 ? snapshots - turns + 2 : 2;
}
constexpr int RewoundTurnCount(int snapshots, int turns) {
    return snapshots - turns > 0 ? snapshots - turns : 0;
}
