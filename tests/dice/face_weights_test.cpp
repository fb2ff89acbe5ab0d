// The weights a roll is drawn from, situation by situation, and the draw itself.
#include <gtest/gtest.h>

#include "dice/dice_fixture.h"
#include "dice/dice_weights.h"

namespace {

using W = std::vector<int>;

// The expected row is indexed by zero-based face, so its third number belongs to a rolled 3. Each
// row adds up to 600, as 195 + 53 + 52 + 53 + 52 + 195 does.
struct WeightCase {
    const char* name;
    // Runs on a new fixture, which has no warriors yet and stands in phase 1, not favourable, so a
    // case states only what differs from that.
    std::function<void(DiceFixture&)> setUp;
    W expected;
};

class FaceWeights : public testing::TestWithParam<WeightCase> {};

// GetDiceValue both installs the weights and draws from them, so they are read after the call. A
// draw with no weight on any face gives -1, hence the check before the face is used as an index.
TEST_P(FaceWeights, InstalledForTheRoll) {
    DiceFixture f;
    GetParam().setUp(f);
    const int face = f.dice->GetDiceValue();
    EXPECT_EQ(f.Weights(), GetParam().expected) << Name(f.dice->manipulationEvent);
    ASSERT_GE(face, 0);
    EXPECT_GT(f.Weights()[size_t(face)], 0) << "a face of weight 0 came up";
}

// GTHWarriors is preset to 1, the number of warriors in game, because a change in that number
// restarts nearWinTurn and the turns asked for would be lost. With 0, 1 and 4 turns the needed
// face gets 120, 240 and 600, and the other five share the rest: (600 - 240) / 5 = 72.
void HumanNearWin(DiceFixture& f, int turns) {
    f.match.anyNumberForGTH = true;
    f.Warrior(16);  // needs a 3
    f.Counters().nearWinTurn = turns;
    f.dice->GTHWarriors = 1;
}

// Warrior() places a warrior but leaves the seat's progress alone, so cases that depend on the gap
// between the seats set progress by hand. Phase() takes a difficulty, not a phase: 0 is phase 0, 1
// is phase 1 favourable, 2 is phase 1 and 3 is phase 2.
const WeightCase kWeights[] = {
    // First release.
    {"release, human phase 0, one turn",
     [](DiceFixture& f) { f.Warrior(0), f.Phase(0), f.Counters().releaseTurn = 1; },
     {195, 53, 52, 53, 52, 195}},
    {"release, human phase 0, four turns",
     [](DiceFixture& f) { f.Warrior(0), f.Phase(0), f.Counters().releaseTurn = 4; },
     {300, 0, 0, 0, 0, 300}},
    {"release, bot 20 behind, first roll",
     [](DiceFixture& f) { f.Warrior(0), f.AIBot(), f.seat(1).progress = 20; },
     {150, 75, 75, 75, 75, 150}},
    {"release, bot 20 behind, second roll",
     [](DiceFixture& f) {
         // The gap of 20 is that of the case above. With releaseInitialCount and releaseTurn at 1,
         // the one and the six take the whole weight, 300 each instead of 150.
         f.Warrior(0), f.AIBot(), f.seat(1).progress = 20, f.Counters().releaseInitialCount = 1,
                                  f.Counters().releaseTurn = 1;
     },
     {300, 0, 0, 0, 0, 300}},
    {"release, human favourable phase 1, two turns",
     [](DiceFixture& f) { f.Warrior(0), f.Phase(1), f.Counters().releaseTurn = 2; },
     {240, 30, 30, 30, 30, 240}},
    // Further release.
    {"further release, other layouts, one turn",
     [](DiceFixture& f) { f.Warrior(0), f.Warrior(3), f.Counters().releaseSubsequentTurn = 1; },
     {150, 75, 75, 75, 75, 150}},
    {"further release, Circuit two-player, two on the board",
     [](DiceFixture& f) {
         // The progress of 8 is the 3 and the 5 of the two warriors on the board. The one and the
         // six, at 150 in the case above, drop to 50 here.
         f.Warrior(0), f.Warrior(3), f.Warrior(5), f.match.layoutSelected = LayoutType::Circuit,
                                                   f.seat().progress = 8;
     },
     {50, 125, 125, 125, 125, 50}},
    {"further release, far behind",
     [](DiceFixture& f) { f.Warrior(0), f.Warrior(3), f.seat(1).progress = 19, f.seat().progress = 0; },
     {210, 45, 45, 45, 45, 210}},
    {"further release, built Sprint three-player",
     [](DiceFixture& f) {
         // Only builtLayout names Sprint; layoutSelected is left as the fixture has it. The row
         // stays even although three turns are counted.
         f.Warrior(0), f.Warrior(3), f.match.builtLayout = LayoutType::Sprint,
                                     f.match.levelModeSelected = LevelMode::ThreePlayer,
                                     f.Counters().releaseSubsequentTurn = 3;
     },
     {100, 100, 100, 100, 100, 100}},
    // Stop progression (an AI bot in phase 0).
    {"stop progression, captures on 2 and 5, round 3",
     [](DiceFixture& f) {
         // From 4, the rivals on 6 and 9 are hit by a 2 and a 5, so indexes 1 and 4 get 0. The six
         // has 0 as well, which leaves 600 / 3 = 200 for each of the faces 1, 3 and 4.
         f.Warrior(4), f.Enemy(6), f.Enemy(9), f.AIBot(), f.Phase(0), f.match.currentTurn = 3;
     },
     {200, 0, 200, 200, 0, 0}},
    {"stop progression, round 5",
     [](DiceFixture& f) { f.Warrior(4), f.AIBot(), f.Phase(0), f.match.currentTurn = 5; },
     {200, 200, 200, 0, 0, 0}},
    {"never six",
     [](DiceFixture& f) { f.Warrior(4), f.seat().currentRollCount = 2; },
     {120, 120, 120, 120, 120, 0}},
    {"no event", [](DiceFixture& f) { f.Warrior(4); }, {100, 100, 100, 100, 100, 100}},
    // Near winning.
    {"near win, human phase 1, no turn yet",
     [](DiceFixture& f) { HumanNearWin(f, 0); },
     {96, 96, 120, 96, 96, 96}},
    {"near win, human phase 1, one turn",
     [](DiceFixture& f) { HumanNearWin(f, 1); },
     {72, 72, 240, 72, 72, 72}},
    {"near win, human phase 1, four turns", [](DiceFixture& f) { HumanNearWin(f, 4); }, {0, 0, 600, 0, 0, 0}},
    {"near win, lone bot in phase 0",
     [](DiceFixture& f) { f.match.anyNumberForGTH = true, f.Warrior(16), f.AIBot(), f.Phase(0); },
     {150, 150, 0, 150, 150, 0}},
    {"near win, bot phase 0, all on one cell",
     [](DiceFixture& f) {
         // Both warriors need the same 3, and that face gets 300; for the lone bot of the case
         // above it gets 0.
         f.match.anyNumberForGTH = true, f.Warrior(16), f.Warrior(16), f.AIBot(), f.Phase(0);
     },
     {60, 60, 300, 60, 60, 60}},
    // Separation reduction.
    {"separation 12 behind, two-player YLayout phase 1",
     [](DiceFixture& f) { f.Warrior(2), f.seat(1).progress = 14, f.seat().progress = 2; },
     {0, 0, 0, 150, 150, 300}},
    {"separation far, second far roll",
     [](DiceFixture& f) {
         // The gap is 20 - 2 = 18 in this case and the next, and separationFarCount tells them
         // apart. Left untouched, it gives the six 420; at 1 the six falls to 180 and faces 4 and
         // 5 rise from 90 to 210.
         f.Warrior(2), f.seat(1).progress = 20, f.seat().progress = 2, f.dice->separationFarCount = 1;
     },
     {0, 0, 0, 210, 210, 180}},
    {"separation far, first far roll",
     [](DiceFixture& f) { f.Warrior(2), f.seat(1).progress = 20, f.seat().progress = 2; },
     {0, 0, 0, 90, 90, 420}},
    {"separation, three-player Circuit, favourable bot",
     [](DiceFixture& f) {
         f.Warrior(2), f.AIBot(), f.Phase(1), f.match.layoutSelected = LayoutType::Circuit,
                                              f.match.levelModeSelected = LevelMode::ThreePlayer,
                                              f.seat(1).progress = 14, f.seat().progress = 2;
     },
     {0, 0, 0, 240, 240, 120}},
    {"separation, every warrior close to a fenced castle",
     [](DiceFixture& f) {
         // From 6, the faces 4 to 6 that separation otherwise favours would lead to the fenced
         // castle at 10 or past it. The expected row therefore brings the low faces back and
         // leaves only the six at 0.
         f.Warrior(6), f.seat(1).fenceRunning = true, f.seat(1).progress = 14, f.seat().progress = 2;
     },
     {120, 120, 120, 120, 120, 0}},
    // Capture.
    {"capture, outbound human, row 0 phase 0",
     [](DiceFixture& f) { f.Warrior(4), f.Enemy(7), f.Phase(0), f.match.layoutSelected = LayoutType::Dash; },
     {86, 86, 170, 86, 86, 86}},
    {"capture with a rival holding two Revives",
     [](DiceFixture& f) {
         // The two cards raise the capturing face, 7 - 4 = 3, from the 170 of the case above to
         // 230. The others get (600 - 230) / 5 = 74.
         f.Warrior(4), f.Enemy(7), f.Phase(0), f.match.layoutSelected = LayoutType::Dash,
                                               f.seat(1).reviveCards = 2;
     },
     {74, 74, 230, 74, 74, 74}},
    {"capture, returning bot, two-player YLayout phase 1",
     [](DiceFixture& f) { f.Warrior(12, WarriorState::Tolvane), f.Enemy(13), f.AIBot(); },
     {210, 78, 78, 78, 78, 78}},
    // Dice cards.
    {"doubler with faces 3 and 5 on spikes",
     [](DiceFixture& f) {
         f.Warrior(1), f.seat().diceDoublersPowerEnable = true;
         // The doubler moves twice the face: from 1, a 3 ends on 1 + 2 * 3 = 7 and a 5 on 1 + 2 *
         // 5 = 11. Those faces lose their 135 each, and the 270 is split over the 2 and the 4, 135
         // + 135 = 270 each, while the six keeps its 60.
         f.cell(7).specialCellType = f.cell(11).specialCellType = SpecialCellType::SPIKE;
     },
     {0, 270, 0, 270, 0, 60}},
    {"doubler with every warrior in the base",
     [](DiceFixture& f) { f.Warrior(0), f.seat().diceDoublersPowerEnable = true; },
     {0, 135, 135, 135, 135, 60}},
    {"doubler, AI bot in phase 0",
     [](DiceFixture& f) { f.Warrior(4), f.AIBot(), f.Phase(0), f.seat().diceDoublersPowerEnable = true; },
     {300, 300, 0, 0, 0, 0}},
    {"tripler and plus six in phase 2: plus six",
     [](DiceFixture& f) {
         f.Warrior(4), f.Phase(3), f.seat().diceTriplerPowerEnable = f.seat().dicePlusSixEnable = true;
     },
     {120, 120, 120, 120, 120, 0}},
    {"tripler of a human in phase 0 keeps the event",
     [](DiceFixture& f) { f.Warrior(4), f.Phase(0), f.seat().diceTriplerPowerEnable = true; },
     {100, 100, 100, 100, 100, 100}},
    {"thrice",
     [](DiceFixture& f) { f.Warrior(4), f.seat().thriceActive = true; },
     {135, 135, 135, 135, 60, 0}},
    // Board overrides and Bulldoze.
    {"stuck before a fenced castle",
     [](DiceFixture& f) { f.Warrior(8), f.seat(1).fenceRunning = true; },
     {120, 120, 120, 120, 120, 0}},
    {"every warrior frozen",
     [](DiceFixture& f) { f.Warrior(8).heldBack = true; },
     {120, 120, 120, 120, 120, 0}},
    {"stuck rule off in phase 0",
     [](DiceFixture& f) { f.Warrior(8).heldBack = true, f.Phase(0); },
     {100, 100, 100, 100, 100, 100}},
    {"a spiked lone warrior",
     [](DiceFixture& f) { *f.Warrior(4).isSpiked = true; },
     {120, 120, 0, 120, 120, 120}},
    {"bulldoze in phase 0",
     [](DiceFixture& f) { f.Warrior(4), f.Phase(0), f.seat().isBulldoze = true; },
     {0, 0, 0, 0, 600, 0}},
    {"the developer's six",
     [](DiceFixture& f) { f.Warrior(4), f.match.forcedFace = 5; },
     {0, 0, 0, 0, 0, 600}},
};

// The Dice prefix puts these cases in a suite apart from the plain FaceWeights tests below, which
// do not use the parameterised class. CaseName turns punctuation into underscores, so two names
// that differ only there would clash.
INSTANTIATE_TEST_SUITE_P(Dice, FaceWeights, testing::ValuesIn(kWeights), CaseName());

// The warriors need a 3 and a 2, and either may be the chosen finishing face, so the target is
// read back from the dice after the roll instead of being fixed here. The seeds vary the run,
// since each fixture starts from the same one.
TEST(FaceWeights, ABotInPhase0NeverGetsItsFinishingFace) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
        DiceFixture f;
        f.random.Seed(seed);
        f.match.anyNumberForGTH = true;
        f.Warrior(16);
        f.Warrior(17);
        f.AIBot();
        f.Phase(0);
        f.dice->GetDiceValue();
        // requiredRollForGTH counts from 1 and the weights from 0.
        const int target = f.dice->requiredRollForGTH - 1;
        W expected(6, 120);
        expected[size_t(target)] = 0;
        EXPECT_EQ(f.Weights(), expected);
    }
}

TEST(FaceWeights, TheSpikeFlagIsClearedByTheRoll) {
    DiceFixture f;
    // The flag lives in the fixture's spikes and the warrior only points to it, so this pointer
    // sees the change the roll makes. The spike thus weighs on one roll and not on the next.
    bool* spiked = f.Warrior(4).isSpiked;
    *spiked = true;
    f.dice->GetDiceValue();
    EXPECT_FALSE(*spiked);
}

// Tables are listed by hand, so a new one must be added here and the row count raised with it.
TEST(FaceWeights, EveryTableRowSumsTo600) {
    using CW = ConstantWeights;
    std::vector<WeightRow> rows;
    // A generic lambda, because the tables need not have the same number of rows.
    auto add = [&](const auto& table) { rows.insert(rows.end(), table.begin(), table.end()); };
    add(CW::humanRoll1or6Weights), add(CW::botRoll1or6Weights), add(CW::humanReleaseSubsequentPawnWeights);
    add(CW::botReleaseSubsequentPawnWeights), add(CW::tharReleaseSubsequentWeights);
    add(CW::humanSeparationReductionWeights), add(CW::botSeparationReductionDefaultWeights);
    add(CW::botSeparationReductionFavourableWeights), add(CW::separationReductionExceptionWeights);
    add(CW::NeverSixWeights), add(CW::stopProgressionWeights), add(CW::pawnsStuckWeights),
        add(CW::doublerWeights);
    add(CW::triplerWeights), add(CW::plusThreeWeights), add(CW::plusSixWeights), add(CW::thriceWeights);
    rows.push_back(CW::dakkhanReleaseSubsequentWeights), rows.push_back(CW::dwarkaReleaseSubsequentWeights);
    rows.push_back(CW::balancedWeights);
    // Catches a row added or dropped, which the sums alone would not show.
    EXPECT_EQ(rows.size(), 66u);
    for (const WeightRow& row : rows) EXPECT_EQ(dice_weights::Sum(row), 600);
    // The near-win tables stay out of the sum check; only the first entry of each row is held to
    // 0.
    for (const auto& row : CW::botNearWinDefaultWeights) EXPECT_EQ(row[0], 0);
    for (const auto& row : CW::botNearWinFavourableWeights) EXPECT_EQ(row[0], 0);
}

// Re-roll weights: what the face thrown first leaves for the second throw.
TEST(ReRollWeights, ByEventAndCard) {
    using E = DiceManipulationEvents;
    // The weights are the row before the re-roll, and thrown is the zero-based face that came up
    // first.
    struct Case {
        const char* name;
        E event;
        bool cardArmed;
        WeightRow weights;
        int thrown;
        WeightRow expected;
    };
    // The thrown face usually gives its weight to others that have some. Under None, 100 / 5 = 20
    // makes each of them 120. A release hands it to the one and the six: 75 becomes 38 and 37,
    // hence 188 and 187. With a card armed, 135 over four faces is 33 each with 3 left for the
    // first: 135 + 33 + 3 = 171, then 168, 168 and 93. A lone face has nobody to give to and
    // stays.
    const Case cases[] = {
        {"release, a six thrown",
         E::ReleasePawn,
         false,
         {195, 53, 52, 53, 52, 195},
         5,
         {300, 0, 0, 0, 0, 300}},
        {"release, a three thrown",
         E::ReleaseSubsequentPawn,
         false,
         {150, 75, 75, 75, 75, 150},
         2,
         {188, 75, 0, 75, 75, 187}},
        {"separation, a six thrown",
         E::SeparationReduction,
         false,
         {0, 0, 0, 150, 150, 300},
         5,
         {0, 0, 0, 300, 300, 0}},
        {"none, a two thrown",
         E::None,
         false,
         {100, 100, 100, 100, 100, 100},
         1,
         {120, 0, 120, 120, 120, 120}},
        {"never six, a one thrown",
         E::NeverSix,
         false,
         {120, 120, 120, 120, 120, 0},
         0,
         {0, 150, 150, 150, 150, 0}},
        {"a card armed spreads under release",
         E::ReleasePawn,
         true,
         {0, 135, 135, 135, 135, 60},
         1,
         {0, 0, 171, 168, 168, 93}},
        {"a lone face keeps its weight", E::None, true, {0, 600, 0, 0, 0, 0}, 1, {0, 600, 0, 0, 0, 0}},
        {"none, a six thrown",
         E::None,
         false,
         {100, 100, 100, 100, 100, 100},
         5,
         {120, 120, 120, 120, 120, 0}},
    };
    for (const Case& c : cases) {
        DiceFixture f;
        f.Warrior(4);
        f.seat().diceTriplerPowerEnable = c.cardArmed;
        // The event and the thrown face are set directly, so the re-roll rule is tested without a
        // first roll.
        f.dice->manipulationEvent = c.event;
        f.dice->prevDiceVal = c.thrown;
        EXPECT_EQ(f.dice->ReRollWeights(c.weights), c.expected) << c.name;
    }
}

TEST(ReRollWeights, TargetEventsRepeatATargetOrMoveTheWeightToIt) {
    // Capture faces 2 (chosen) and 4: throwing either repeats it; throwing 1 gives its weight to face 3.
    EXPECT_EQ(dice_weights::TargetReRoll({86, 86, 170, 86, 86, 86}, 4, {2, 4}, 2),
              (WeightRow{0, 0, 0, 0, 600, 0}));
    // The thrown one had 86, so the chosen face rises to 170 + 86 = 256 and the sum does not
    // change.
    EXPECT_EQ(dice_weights::TargetReRoll({86, 86, 170, 86, 86, 86}, 0, {2, 4}, 2),
              (WeightRow{0, 86, 256, 86, 86, 86}));
}

TEST(ReRollWeights, ACaptureReRollRepeatsTheChosenFace) {
    DiceFixture f;
    f.Warrior(4);
    f.Enemy(7);
    const int first = f.dice->GetDiceValue();
    f.dice->isReRoll = true;
    // Overwrites the thrown face with the capturing one, 7 - 4 = 3 or index 2, so the outcome does
    // not hang on what the first roll gave. That face is only printed on failure.
    f.dice->prevDiceVal = 2;
    f.dice->GetDiceValue();
    EXPECT_EQ(f.Weights(), (W{0, 0, 600, 0, 0, 0})) << first;
}

TEST(ReRollWeights, TheDevelopersFaceDoesNotReachAReRoll) {
    DiceFixture f;
    f.Warrior(4);
    f.match.forcedFace = 5;
    EXPECT_EQ(f.dice->GetDiceValue(), 5);
    f.dice->isReRoll = true;
    f.dice->prevDiceVal = 5;
    // Many draws, because one could miss by luck: a six left at 100 of 600 would stay away 50
    // times in a row only about once in 9000 runs.
    for (int i = 0; i < 50; ++i) EXPECT_NE(f.dice->GetDiceValue(), 5);
}

TEST(ReRollWeights, TheCheatFaceOfAReRollIsTakenOnce) {
    DiceFixture f;
    f.Warrior(4);
    ReRollCheat cheat{true, 3};
    // The match holds a pointer to this local, so the roll's clearing of both fields can be
    // checked here. The value is a zero-based face and is returned as it stands.
    f.match.reRollCheat = &cheat;
    f.dice->isReRoll = true;
    f.dice->prevDiceVal = 1;
    EXPECT_EQ(f.dice->GetDiceValue(), 3);
    EXPECT_FALSE(cheat.isCheatReRollActive);
    EXPECT_EQ(cheat.cheatValue, 0);
}

TEST(WeightInstallation, TheSumIsMadeExactlyTotalWeight) {
    // These add up to 590. The missing 10 goes to the first face that has weight, index 2, and not
    // to index 0, which must stay impossible. A row of zeros has no face to take the difference
    // and is left alone.
    WeightRow w{0, 0, 100, 100, 190, 200};
    dice_weights::CorrectSum(w);
    EXPECT_EQ(w, (WeightRow{0, 0, 110, 100, 190, 200}));
    w = {0, 0, 0, 0, 0, 0};
    dice_weights::CorrectSum(w);
    EXPECT_EQ(w, (WeightRow{}));
}

TEST(WeightedDraw, FollowsTheInstalledWeights) {
    engine::Random random(2026);
    WeightedRNG rng(random);
    rng.currentWeights = {0, 60, 90, 150, 0, 300};
    constexpr int draws = 60000;
    std::array<int, 6> counts{};
    for (int i = 0; i < draws; ++i) ++counts[size_t(rng.GetRollValue())];
    for (size_t face = 0; face < 6; ++face) {
        const double p = rng.currentWeights[face] / 600.0;
        const double sigma = std::sqrt(draws * p * (1 - p));
        // Five standard deviations: for weight 300, 30000 draws give or take about 613. For weight
        // 0 the deviation is 0, and the added 0.5 then demands exactly no draw.
        EXPECT_NEAR(counts[face], draws * p, 5 * sigma + 0.5) << face;
    }
    rng.currentWeights = {0, 0, 0, 0, 0, 600};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng.GetRollValue(), 5);
    // With no weight at all there is no face to return, and -1 says so.
    rng.currentWeights = {0, 0, 0};
    EXPECT_EQ(rng.GetRollValue(), -1);
}

TEST(IncrementCounters, AdvanceOnAMissAndResetOnAHit) {
    DiceFixture f;
    f.Warrior(0);
    // The event decides which counter moves, so it is set by hand. For a release, a three and a
    // four miss and a six hits.
    f.dice->manipulationEvent = DiceManipulationEvents::ReleasePawn;
    f.dice->SetIncrementCounters(2);
    f.dice->SetIncrementCounters(3);
    EXPECT_EQ(f.Counters().releaseTurn, 2);
    f.dice->SetIncrementCounters(5);
    EXPECT_EQ(f.Counters().releaseTurn, 0);
    f.dice->manipulationEvent = DiceManipulationEvents::NearWinning;
    // Counted from 1, while SetIncrementCounters takes a zero-based face: 3 is the hit, and 2 and
    // 1 are misses.
    f.dice->requiredRollForGTH = 4;
    f.dice->SetIncrementCounters(2);
    f.dice->SetIncrementCounters(1);
    EXPECT_EQ(f.Counters().nearWinTurn, 2);
    f.dice->SetIncrementCounters(3);
    EXPECT_EQ(f.Counters().nearWinTurn, 0);
}

}  // namespace
