/*
 * Computes six face weights, indexed from 0 for the face with one pip, that are meant to add up to
 * 600. The release rules share one shift toward the end faces, while the re-roll rules rework an
 * earlier list and return it unchanged when the thrown face is outside 0 to 5. Clamping and
 * truncation can leave a sum slightly off; CorrectSum repairs that, and no rule here calls it, so
 * it is a separate last step.
 */
#include "dice/dice_weights.h"

#include <algorithm>
#include <numeric>

namespace dice_weights {
namespace {

constexpr int kTotal = ConstantWeights::totalWeight;
constexpr int kMaxOneOrSix = kTotal / 2;

bool IsOneOrSix(int face) {
    return face == 0 || face == 5;
}

// Faces 2 to 5 lose x / 4 each; when that is not whole, faces 2 and 4 lose half a point less and faces 3
// and 5 half a point more, so that together they lose x.
double QuarterLoss(int face, int x) {
    // For x = 10 the quarter is 2.5, so indices 1 and 3 lose 2 and indices 2 and 4 lose 3, 10 in
    // all.
    const double loss = x / 4.0;
    if (x % 4 == 0) return loss;
    return face % 2 == 1 ? loss - 0.5 : loss + 0.5;
}

// Faces 1 and 6 gain x / 2 (at most 300), faces 2 to 5 lose a quarter of x (at least 0), before truncation.
std::array<double, 6> ShiftTowardOneAndSix(const WeightRow& base, int x) {
    // With 100 on every face and x = 9, the ends gain 4 each and the middle becomes 98.25 and
    // 97.25 by turns. Truncated later, that is 104, 98, 97, 98, 97, 104, a sum of 598.
    std::array<double, 6> v{};
    for (int i = 0; i < 6; ++i) {
        if (IsOneOrSix(i))
            v[size_t(i)] = std::min(base[size_t(i)] + x / 2, kMaxOneOrSix);
        else
            v[size_t(i)] = std::max(base[size_t(i)] - QuarterLoss(i, x), 0.0);
    }
    return v;
}

int Truncate(double v) {
    return int(v);
}

}  // namespace

WeightRow Release(const WeightRow& base, int x, int progressDifference, int releaseInitialCount) {
    const bool farBehind = progressDifference >= 15;
    // Floor and cap belong together: 150 on the ends with 75 on the four others is 600, and so is
    // 300 with 0. The second pair applies once releaseInitialCount is above 0 and leaves nothing
    // but 1 and 6.
    const double floor = !farBehind ? 0 : releaseInitialCount > 0 ? kTotal / 2 : kTotal / 4;
    const double cap = releaseInitialCount > 0 ? 0 : kTotal / 8;
    const auto v = ShiftTowardOneAndSix(base, x);
    WeightRow weights{};
    for (int i = 0; i < 6; ++i) {
        double w = v[size_t(i)];
        if (IsOneOrSix(i))
            w = std::max(w, floor);
        else if (farBehind)
            w = std::min(w, cap);
        weights[size_t(i)] = Truncate(w);
    }
    return weights;
}

WeightRow SubsequentRelease(const WeightRow& base, int y, bool farBehind) {
    if (farBehind) return {210, 45, 45, 45, 45, 210};
    const auto v = ShiftTowardOneAndSix(base, y);
    WeightRow weights{};
    for (size_t i = 0; i < 6; ++i) weights[i] = Truncate(v[i]);
    return weights;
}

WeightRow StopProgression(WeightRow row, const std::vector<int>& captureFaces) {
    auto isCapture = [&](int face) {
        return std::find(captureFaces.begin(), captureFaces.end(), face) != captureFaces.end();
    };
    int freed = 0;
    std::vector<int> keep;
    for (int i = 0; i < 6; ++i) {
        // A face that could not come up gets no share, so it stays impossible.
        if (row[size_t(i)] == 0) continue;
        if (isCapture(i))
            freed += row[size_t(i)];
        else
            keep.push_back(i);
    }
    // When no other face has weight, the row stays as it is; this also keeps the division below
    // from dividing by zero.
    if (keep.empty()) return row;
    // Row {210, 45, 45, 45, 45, 210} with capture indices 1 and 2 frees 90 for four faces: 22 each
    // and 2 left over for the first, giving {234, 0, 0, 67, 67, 232}.
    const int share = freed / int(keep.size()), rest = freed % int(keep.size());
    for (int i = 0; i < 6; ++i)
        if (isCapture(i)) row[size_t(i)] = 0;
    for (size_t k = 0; k < keep.size(); ++k) row[size_t(keep[k])] += share + (k == 0 ? rest : 0);
    return row;
}

WeightRow NearWin(int target, int base, int increment, int turns) {
    WeightRow weights{};
    for (int i = 0; i < 6; ++i) {
        // With base 200 and increment 50, two turns give the target 300 and the others 80 - 20 =
        // 60. From eight turns on the target has 600 and the others 0.
        if (i == target)
            weights[size_t(i)] = std::min(base + increment * turns, kTotal);
        else
            weights[size_t(i)] = std::max((kTotal - base) / 5 - (increment * turns) / 5, 0);
    }
    return weights;
}

WeightRow Capture(int face, int weight, bool reviveHeld) {
    // What does not divide by 5 goes to the chosen face. A weight of 302 leaves 298, so m is 3:
    // the face gets 305 and the others 59 each.
    const int m = (kTotal - weight) % 5;
    WeightRow weights{};
    for (int i = 0; i < 6; ++i) {
        weights[size_t(i)] = i == face ? weight + m : (kTotal - m - weight) / 5;
        // 60 more on one face and 12 less on five keeps the sum. The others stay at 0 or above as
        // long as weight is at most 540.
        if (reviveHeld) weights[size_t(i)] += i == face ? 60 : -12;
    }
    return weights;
}

WeightRow Doubler(const std::array<bool, 6>& safe) {
    const int n = int(std::count(safe.begin(), safe.end(), true));
    WeightRow weights{};
    if (n == 0) return ConstantWeights::doublerWeights[0];
    if (n == 1) {
        for (size_t i = 0; i < 6; ++i) weights[i] = safe[i] ? kTotal : 0;
        return weights;
    }
    int middle = 0;  // safe faces among 2 to 5
    for (size_t i = 1; i < 5; ++i) middle += safe[i];
    if (n == 2) {
        if (safe[0] && safe[5]) return {400, 0, 0, 0, 0, 200};
        for (size_t i = 1; i < 5; ++i) {
            if (!safe[i]) continue;
            // Next to a safe middle face, face 1 gets nothing and face 6 keeps 60; two middle
            // faces share evenly.
            if (safe[0])
                weights[i] = kTotal;
            else if (safe[5])
                weights[i] = 540, weights[5] = 60;
            else
                weights[i] = kTotal / 2;
        }
        return weights;
    }
    // Three or more safe faces include at least one from the middle, so the divisor is not 0. Both
    // 540 and 600 divide evenly by 1 to 4. With faces 1, 3, 4 and 6 safe, 3 and 4 get 270 each and
    // 6 gets 60.
    const int share = (safe[5] ? 540 : kTotal) / middle;
    for (size_t i = 1; i < 5; ++i) weights[i] = safe[i] ? share : 0;
    weights[5] = safe[5] ? 60 : 0;
    return weights;
}

WeightRow SpreadReRoll(const WeightRow& L, int p) {
    if (p < 0 || p > 5) return L;
    // The thrown face is taken to have weight in L, so one is subtracted for it.
    const int n = int(std::count_if(L.begin(), L.end(), [](int w) { return w != 0; })) - 1;
    // With one face left there is nobody to share with: the list stays as it is.
    if (n <= 0) return L;
    const int w = L[size_t(p)], q = w / n, m = w % n;
    WeightRow weights{};
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        if (L[size_t(i)] == 0 || i == p) continue;
        // From {0, 135, 135, 135, 135, 60} with p = 1, four faces share 135: 33 each, and the
        // first also takes the 3 left over, giving {0, 0, 171, 168, 168, 93}.
        weights[size_t(i)] = L[size_t(i)] + q + (first ? m : 0);
        first = false;
    }
    return weights;
}

WeightRow TargetReRoll(const WeightRow& L, int p, const std::vector<int>& targets, int targetFace) {
    if (p < 0 || p > 5) return L;
    WeightRow weights{};
    if (std::find(targets.begin(), targets.end(), p) != targets.end()) {
        weights[size_t(p)] = kTotal;
        return weights;
    }
    weights = L;
    weights[size_t(p)] = 0;
    // Added after p was cleared, so a targetFace equal to p gets its weight back. Without a valid
    // targetFace the sum falls by the weight p had.
    if (targetFace >= 0 && targetFace < 6) weights[size_t(targetFace)] += L[size_t(p)];
    return weights;
}

WeightRow ReleaseReRoll(const WeightRow& L, int p) {
    if (p < 0 || p > 5) return L;
    if (IsOneOrSix(p)) return {kMaxOneOrSix, 0, 0, 0, 0, kMaxOneOrSix};
    WeightRow weights = L;
    const int w = L[size_t(p)];
    weights[size_t(p)] = 0;
    // An odd weight gives its extra point to face 1: 45 is split into 23 and 22.
    weights[0] += w / 2 + w % 2;
    weights[5] += w / 2;
    return weights;
}

int Sum(const WeightRow& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

void CorrectSum(WeightRow& weights) {
    // Negative when the sum is too high; the whole difference then comes off that one weight.
    const int difference = kTotal - Sum(weights);
    if (difference == 0) return;
    for (int& w : weights)
        if (w != 0) {
            w += difference;
            return;
        }
}

}  // namespace dice_weights
