/*
 * Tests ChooseBotPawn, which picks one mover from a list of PawnFacts under a PawnChoiceContext.
 * Small helpers build the facts and contexts, and each table case pairs them with the set of
 * indices the rule may answer. The parameterised test runs a case over 64 seeds of the shared
 * rules generator, so a forced choice and a random draw are checked in the same way. Two separate
 * tests cover how often a chance branch is taken and when the result carries bpsNone.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/data/random.h"
#include "match/rules/bot_pawn_choice.h"

namespace {

using Kinds = std::vector<SpecialCellType>;

PawnFacts Base() {
    return {.canUnlock = true};
}
// The good flag and the list of positives are set together, so a mover marked good also names a
// good cell. The two keys rank movers by their way ahead and their way back.
PawnFacts Safe(int forward = 6, int backward = 0, bool good = false) {
    PawnFacts f{.safe = true, .good = good, .forwardKey = forward, .backwardKey = backward};
    if (good) f.positives = {SpecialCellType::SPRING};
    return f;
}
// Leaves safe unset, so the mover is known only by the bad cells it would land on.
PawnFacts Landing(Kinds negatives) {
    return {.negatives = std::move(negatives)};
}

struct Case {
    const char* name;
    PawnChoiceContext context;
    std::vector<PawnFacts> movers;
    std::set<int> allowed;  // every index the rule may answer
};

// Phase, favourable and backwards keep their defaults here; cases that need them spell the whole
// context out.
PawnChoiceContext Roll(int roll, int difficulty = 1, bool aiBot = true) {
    return {.roll = roll, .difficulty = difficulty, .aiBot = aiBot};
}

class BotPawnChoice : public testing::TestWithParam<Case> {};

TEST_P(BotPawnChoice, FollowsTheRuleOrder) {
    const Case& c = GetParam();
    // Every seed must land in the allowed set, and over the seeds every allowed index must come up.
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        // Seeding again before each choice makes the answer depend on the seed alone, so the seed
        // in a failure message is enough to repeat it.
        engine::rules().Seed(seed);
        int index = ChooseBotPawn(c.movers, c.context).index;
        EXPECT_TRUE(c.allowed.contains(index)) << c.name << ": index " << index << " with seed " << seed;
        seen.insert(index);
    }
    // Equality also catches an allowed index that never comes up. For an even draw between two
    // movers, 64 seeds agreeing by chance has odds of 1 in 2 to the 63rd.
    EXPECT_EQ(seen, c.allowed) << c.name;
}

// Built on Safe, so in the difficulty 0 case the two movers differ in canCapture alone and the
// choice can only turn on that.
PawnFacts Capturing() {
    PawnFacts f = Safe();
    f.canCapture = true;
    return f;
}
PawnFacts Finishing() {
    PawnFacts f = Safe();
    f.canFinish = true;
    return f;
}

// Each case keeps its movers alike except for the fact under test. Under Backwards, for example,
// Safe(6, 9) and Safe(6, 4) tie on the forward key, and the lower backward key, 4, makes index 1
// the answer. Tests are named by index because the case names hold spaces, which GoogleTest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Rules, BotPawnChoice,
    testing::Values(
        Case{"a six with only base warriors releases any of them",
             Roll(6),
             {Base(), Base(), Base()},
             {0, 1, 2}},
        Case{"a six moves the one free board warrior, not a base warrior",
             Roll(6),
             {Base(), Safe(), Base()},
             {1}},
        Case{"a six between equals takes the one landing on a good cell",
             Roll(6),
             {Safe(6), Safe(6, 0, true)},
             {1}},
        Case{"a six between equals with no good landing is a draw", Roll(6), {Safe(6), Safe(6)}, {0, 1}},
        Case{"a six takes the warrior with more of the six ahead of it", Roll(6), {Safe(4), Safe(6)}, {1}},
        Case{"a six under Backwards takes the warrior nearest its leg's start",
             {.roll = 6, .difficulty = 1, .backwards = true},
             {Safe(6, 9), Safe(6, 4)},
             {1}},
        Case{"a six with no safe mover walks into a spike before a jail",
             Roll(6),
             {Landing({SpecialCellType::IMPRISION}), Landing({SpecialCellType::SPIKE})},
             {1}},
        Case{"a forward key below zero never wins; a random safe mover moves",
             Roll(6),
             {Safe(-2), Safe(-1)},
             {0, 1}},
        Case{"at difficulty 0 a bot spares the capture", Roll(3, 0), {Capturing(), Safe()}, {1}},
        Case{"at difficulty 0 a bot captures when every mover can",
             Roll(3, 0),
             {Capturing(), Capturing()},
             {0}},
        Case{"above difficulty 0 the first capturing mover moves",
             Roll(3, 1),
             {Safe(), Capturing(), Capturing()},
             {1}},
        Case{"finishing comes before release", Roll(1), {Base(), Finishing()}, {1}},
        Case{"release comes before the plain rule", Roll(1), {Safe(), Base()}, {1}},
        Case{"a bot lands on neither bad nor good cells when it can choose",
             Roll(3),
             {Safe(3, 0, true), Safe(3)},
             {1}},
        Case{
            "a bot with one safe mover takes it", Roll(3), {Landing({SpecialCellType::CAUGHT}), Safe()}, {1}},
        Case{"in phase 2 the simulated human walks into the preferred bad cell",
             {.roll = 3, .difficulty = 2, .aiBot = false, .phase = 2},
             {Landing({SpecialCellType::CAUGHT}), Landing({SpecialCellType::SPIKE}),
              Landing({SpecialCellType::IMPRISION})},
             {1}},
        Case{"in phase 0 the simulated human takes any safe mover",
             {.roll = 3, .difficulty = 2, .aiBot = false, .phase = 0},
             {Landing({SpecialCellType::SPIKE}), Safe(), Safe()},
             {1, 2}},
        Case{"in phase 2 the simulated human takes the preferred good cell",
             {.roll = 3, .difficulty = 2, .aiBot = false, .phase = 2},
             {Safe(3, 0, true),
              [] {
                  // Swapping the spring for a power-up leaves both movers safe and good, so only
                  // the kind of cell can decide.
                  PawnFacts f = Safe(3, 0, true);
                  f.positives = {SpecialCellType::POWERUP};
                  return f;
              }()},
             {1}}),
    [](const testing::TestParamInfo<Case>& info) { return "rule_" + std::to_string(info.index); });

TEST(BotPawnChoicePhases, ASafeMoverIsLeftForABadCellThreeTimesInTenInAFavourablePhaseOne) {
    const std::vector<PawnFacts> movers{Safe(), Landing({SpecialCellType::SPIKE})};
    const PawnChoiceContext context{
        .roll = 3, .difficulty = 2, .aiBot = false, .phase = 1, .favourable = true};
    // Seeded once, outside the loop: seeding at each turn would repeat the same draw 4000 times.
    engine::rules().Seed(7);
    int bad = 0;
    for (int i = 0; i < 4000; ++i) bad += ChooseBotPawn(movers, context).index == 1;
    // The band accepts roughly 1080 to 1320 bad landings. One standard deviation is about 0.007,
    // so 0.03 leaves some four of them on either side.
    EXPECT_NEAR(bad / 4000.0, 0.3, 0.03);
}

TEST(BotPawnChoicePhases, EverySafeMoverWithNoGoodLandingIsLoggedAsNone) {
    const PawnChoiceContext context{.roll = 3, .difficulty = 2, .aiBot = false, .phase = 1};
    // No seed is set here, so the flag has to come out right whichever mover is drawn.
    EXPECT_TRUE(ChooseBotPawn({Safe(), Safe()}, context).bpsNone);
    EXPECT_FALSE(ChooseBotPawn({Safe(), Safe(3, 0, true)}, context).bpsNone);
}

}  // namespace
