/*
 * Narrows the movers to one by filtering lists of their indexes. ChooseBotPawn asks in turn about
 * captures, a roll of six, finishing and unlocking, and the first rule that applies answers; what
 * is left goes to PlainRule or PhaseRule. The helpers pass indexes into the caller's list rather
 * than facts, so an answer can be returned as it is. Nothing is kept between calls except the
 * state of the shared random generator.
 */
#include "match/rules/bot_pawn_choice.h"

#include <algorithm>

#include "engine/data/random.h"

namespace {

using Indexes = std::vector<int>;

// The list must not be empty, since the drawn index is used unchecked; callers test for that first
// or fall back to a fuller list.
int RandomOf(const Indexes& list) {
    return list[engine::rules().PickIndex(list.size())];
}

Indexes All(const std::vector<PawnFacts>& movers) {
    Indexes all(movers.size());
    for (size_t i = 0; i < movers.size(); ++i) all[i] = int(i);
    return all;
}

template <class Test>
Indexes Where(const std::vector<PawnFacts>& movers, const Indexes& from, Test test) {
    Indexes kept;
    for (int i : from)
        if (test(movers[i])) kept.push_back(i);
    return kept;
}

bool Holds(const std::vector<SpecialCellType>& kinds, SpecialCellType kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// The first non-empty list of movers landing on the kinds in preference order; empty when none is.
Indexes FirstByKind(const std::vector<PawnFacts>& movers, const Indexes& from,
                    std::vector<SpecialCellType> PawnFacts::*kinds,
                    std::initializer_list<SpecialCellType> order) {
    for (SpecialCellType kind : order) {
        Indexes list = Where(movers, from, [&](const PawnFacts& f) { return Holds(f.*kinds, kind); });
        if (!list.empty()) return list;
    }
    return {};
}

constexpr std::initializer_list<SpecialCellType> kBadOrder = {
    SpecialCellType::SPIKE, SpecialCellType::IMPRISION, SpecialCellType::CAUGHT};
constexpr std::initializer_list<SpecialCellType> kGoodOrder = {
    SpecialCellType::POWERUP, SpecialCellType::SAFECELL, SpecialCellType::SPRING};

// A random good member of the list, else a random member.
int PreferGood(const std::vector<PawnFacts>& movers, const Indexes& list) {
    Indexes good = Where(movers, list, [](const PawnFacts& f) { return f.good; });
    return RandomOf(good.empty() ? list : good);
}

// A lone safe mover wins outright. With none safe, the draw is among those landing on the first
// kind found in kBadOrder, or among all.
int SixRule(const std::vector<PawnFacts>& movers, const PawnChoiceContext& context) {
    Indexes safe = Where(movers, All(movers), [](const PawnFacts& f) { return f.safe; });
    if (safe.size() == 1) return safe[0];
    if (safe.empty()) {
        Indexes bad = FirstByKind(movers, All(movers), &PawnFacts::negatives, kBadOrder);
        return RandomOf(bad.empty() ? All(movers) : bad);
    }
    Indexes farthest, nearest;
    int maxForward = 0, minBackward = INT_MAX;
    for (int i : safe) {
        const PawnFacts& f = movers[i];
        // With keys 3, 6, 6 the first mover is replaced by the second and the third joins it,
        // leaving indexes 1 and 2. Keys are capped at 6, so all movers with six or more cells to
        // go tie.
        if (f.forwardKey > maxForward)
            farthest = {i}, maxForward = f.forwardKey;
        else if (f.forwardKey == maxForward)
            farthest.push_back(i);
        if (f.backwardKey < minBackward)
            nearest = {i}, minBackward = f.backwardKey;
        else if (f.backwardKey == minBackward)
            nearest.push_back(i);
    }
    const Indexes& list = context.backwards ? nearest : farthest;
    if (list.empty()) return RandomOf(safe);
    if (list.size() == 1) return list[0];
    return PreferGood(movers, list);
}

// Safe movers that land on nothing good are preferred here, the reverse of PreferGood.
int PlainRule(const std::vector<PawnFacts>& movers) {
    Indexes safe = Where(movers, All(movers), [](const PawnFacts& f) { return f.safe; });
    if (safe.empty()) return RandomOf(All(movers));
    if (safe.size() == 1) return safe[0];
    Indexes plain = Where(movers, safe, [](const PawnFacts& f) { return !f.good; });
    return RandomOf(plain.empty() ? safe : plain);
}

// The simulated human's rules: in the harder phases the dice and the moves work against it.
PawnChoice PhaseRule(const std::vector<PawnFacts>& movers, const PawnChoiceContext& context) {
    const bool against = context.phase == 2 || (context.phase == 1 && !context.favourable);
    Indexes all = All(movers);
    Indexes safe = Where(movers, all, [](const PawnFacts& f) { return f.safe; });
    if (safe.size() < movers.size()) {
        Indexes bad = FirstByKind(movers, all, &PawnFacts::negatives, kBadOrder);
        // Without a listed kind the first mover stands in. The draw is made even if the result
        // goes unused, so moving it would change the generator's later numbers.
        int preferredBad = bad.empty() ? 0 : RandomOf(bad);
        if (!safe.empty()) {
            if (context.phase == 1 && context.favourable && engine::rules().Range(0, 10) > 6) {
                Indexes unsafe = Where(movers, all, [](const PawnFacts& f) { return !f.safe; });
                return {unsafe[0]};
            }
            return {RandomOf(safe)};
        }
        return {against ? preferredBad : RandomOf(all)};
    }
    Indexes good = Where(movers, all, [](const PawnFacts& f) { return f.good; });
    if (good.empty()) return {RandomOf(all), true};
    Indexes preferred = FirstByKind(movers, good, &PawnFacts::positives, kGoodOrder);
    // The good flag is set apart from positives, so a good mover may list none of the three kinds;
    // the first good one then stands in.
    int preferredGood = preferred.empty() ? good[0] : RandomOf(preferred);
    return {against ? preferredGood : RandomOf(good)};
}

}  // namespace

PawnChoice ChooseBotPawn(const std::vector<PawnFacts>& movers, const PawnChoiceContext& context) {
    Indexes all = All(movers);
    Indexes capturing = Where(movers, all, [](const PawnFacts& f) { return f.canCapture; });
    if (!capturing.empty()) {
        // At difficulty 0 an aiBot seat captures only when every mover can.
        if (context.difficulty == 0 && context.aiBot) {
            Indexes others = Where(movers, all, [](const PawnFacts& f) { return !f.canCapture; });
            if (!others.empty()) return {RandomOf(others)};
        }
        return {capturing[0]};
    }
    // A six is settled here, so canFinish and canUnlock have no say in it.
    if (context.roll == 6) return {SixRule(movers, context)};
    Indexes finishing = Where(movers, all, [](const PawnFacts& f) { return f.canFinish; });
    if (!finishing.empty()) return {finishing[0]};
    Indexes leaving = Where(movers, all, [](const PawnFacts& f) { return f.canUnlock; });
    if (!leaving.empty()) return {leaving[0]};
    // PhaseRule is reached only with a non-zero difficulty and aiBot false.
    if (context.difficulty == 0 || context.aiBot) return {PlainRule(movers)};
    return PhaseRule(movers, context);
}
