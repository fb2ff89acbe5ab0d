/*
 * Both functions work on plain progress numbers and keep no state; the leader search sorts seat
 * indices rather than values, so its result is a position in the caller's own list.
 */
#include "match/rules/match_result.h"

#include <algorithm>
#include <numeric>

Margins MarginsOfVictory(int progress, const std::vector<int>& others) {
    if (others.size() == 1) return {progress - others[0], progress - others[0]};
    // With no other seats both margins equal the progress itself; 50 against 30 and 41 gives 9 and
    // 15.
    int best = others.empty() ? 0 : *std::ranges::max_element(others);
    int sum = std::accumulate(others.begin(), others.end(), 0);
    return {progress - best, progress - sum / 2};
}

std::optional<int> RoundLeader(const std::vector<int>& progress, bool tiesCount) {
    std::vector<int> order(progress.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return progress[a] > progress[b]; });
    if (order.empty()) return std::nullopt;
    if (tiesCount && order.size() > 1 && progress[order[0]] == progress[order[1]]) return std::nullopt;
    return order[0];
}
