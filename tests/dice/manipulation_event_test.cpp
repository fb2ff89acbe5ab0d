// Which manipulation event a roll is decided under, and the phase it is played in.
#include <gtest/gtest.h>

#include "dice/dice_fixture.h"

namespace {

using E = DiceManipulationEvents;

struct EventCase {
    const char* name;
    std::function<void(DiceFixture&)> setUp;
    E expected;
};

class ManipulationEvent : public testing::TestWithParam<EventCase> {};

// Asks for the event alone and draws no face. The message names the event the dice recorded, which
// helps when a case fails.
TEST_P(ManipulationEvent, FirstThatApplies) {
    DiceFixture f;
    GetParam().setUp(f);
    EXPECT_EQ(f.dice->GetManipulationEvent(), GetParam().expected) << Name(f.dice->manipulationEvent);
}

// Several cases meet more than one condition and so fix the order. ReleasePawn comes before a
// capture; StopProgression of an AI bot in phase 0 comes before a further release and a capture,
// but NearWinning comes before it. In phase 1 the gap must exceed 10: 13 - 2 = 11 gives
// SeparationReduction, 12 - 2 = 10 does not.
const EventCase kEvents[] = {
    {"all in base, even with a capture face", [](DiceFixture& f) { f.Warrior(0), f.Warrior(0), f.Enemy(3); },
     E::ReleasePawn},
    {"all in base under autoRelease", [](DiceFixture& f) { f.Warrior(0), f.match.autoRelease = true; },
     E::None},
    {"one out, one in base", [](DiceFixture& f) { f.Warrior(0), f.Warrior(4); }, E::ReleaseSubsequentPawn},
    {"one in base under autoRelease",
     [](DiceFixture& f) { f.Warrior(0), f.Warrior(4), f.match.autoRelease = true; }, E::None},
    {"own Fence off Sprint: no release", [](DiceFixture& f) { f.Warrior(0), f.seat().fenceRunning = true; },
     E::None},
    {"own Fence on a built Sprint still releases",
     [](DiceFixture& f) {
         // The same fence stops the release in the case above; naming Sprint as the built layout
         // lifts that.
         f.Warrior(0), f.seat().fenceRunning = true, f.match.builtLayout = LayoutType::Sprint;
     },
     E::ReleasePawn},
    {"all within 6 of the end with anyNumberForGTH",
     [](DiceFixture& f) { f.Warrior(15), f.Warrior(17), f.match.anyNumberForGTH = true; }, E::NearWinning},
    {"near the end without anyNumberForGTH", [](DiceFixture& f) { f.Warrior(15); }, E::None},
    {"one warrior 7 from the end", [](DiceFixture& f) { f.Warrior(12), f.match.anyNumberForGTH = true; },
     E::None},
    {"AI bot in phase 0",
     [](DiceFixture& f) { f.Warrior(4), f.Warrior(0), f.Enemy(6), f.AIBot(), f.Phase(0); },
     E::StopProgression},
    {"AI bot in phase 0 near winning",
     [](DiceFixture& f) { f.Warrior(16), f.AIBot(), f.Phase(0), f.match.anyNumberForGTH = true; },
     E::NearWinning},
    {"third roll in a row",
     [](DiceFixture& f) { f.Warrior(4), f.seat().currentRollCount = 3, f.seat().previousRollCount = 1; },
     E::NeverSix},
    {"second roll in a row",
     [](DiceFixture& f) { f.Warrior(4), f.seat().currentRollCount = 2, f.seat().previousRollCount = 1; },
     E::None},
    {"trailing by 11 in phase 1",
     [](DiceFixture& f) { f.Warrior(4), f.seat(1).progress = 13, f.seat().progress = 2; },
     E::SeparationReduction},
    {"trailing by 10", [](DiceFixture& f) { f.Warrior(4), f.seat(1).progress = 12, f.seat().progress = 2; },
     E::None},
    {"the human trailing in phase 2",
     [](DiceFixture& f) { f.Warrior(4), f.Phase(3), f.seat(1).progress = 30, f.seat().progress = 4; },
     E::None},
    {"an AI bot trailing in phase 2",
     [](DiceFixture& f) {
         // Difficulty 3 means phase 2. The bot is 18 - 2 = 16 behind.
         f.Warrior(4), f.AIBot(), f.Phase(3), f.seat(1).progress = 18, f.seat().progress = 2;
     },
     E::SeparationReduction},
    {"trailing under Backwards",
     [](DiceFixture& f) {
         // The same gap of 16 as the case above, but in phase 1, where a seat moving forwards
         // would be helped.
         f.Warrior(4), f.seat().isBackwards = true, f.seat(1).progress = 18, f.seat().progress = 2;
     },
     E::None},
    {"trailing while too far along the route",
     [](DiceFixture& f) { f.Warrior(4), f.seat(1).progress = 30, f.seat().progress = 4; }, E::None},
    {"an enemy 3 ahead", [](DiceFixture& f) { f.Warrior(4), f.Enemy(7); }, E::PawnCapture},
    {"an enemy 7 ahead", [](DiceFixture& f) { f.Warrior(4), f.Enemy(11); }, E::None},
    {"an enemy on a safe cell",
     [](DiceFixture& f) { f.Warrior(4), f.Enemy(7), f.cell(7).specialCellType = SpecialCellType::SAFECELL; },
     E::None},
    {"an enemy on a home-safe cell",
     [](DiceFixture& f) { f.Warrior(4), f.Enemy(7), f.cell(7).type = CellType::HOME_SAFE; }, E::None},
    {"an enemy in jail",
     [](DiceFixture& f) { f.Warrior(4), f.Enemy(7), f.cell(7).specialCellType = SpecialCellType::IMPRISION; },
     E::None},
    {"an enemy behind a fenced castle",
     [](DiceFixture& f) { f.Warrior(8), f.Enemy(12), f.seat(1).fenceRunning = true; }, E::None},
    {"an enemy behind an open castle", [](DiceFixture& f) { f.Warrior(8), f.Enemy(12); }, E::PawnCapture},
    {"an enemy behind, under Backwards",
     [](DiceFixture& f) { f.Warrior(8), f.Enemy(5), f.seat().isBackwards = true; }, E::PawnCapture},
    {"a frozen warrior captures nobody", [](DiceFixture& f) { f.Warrior(4).heldBack = true, f.Enemy(7); },
     E::None},
};

// The prefix keeps these cases in a suite apart from the plain ManipulationEvent tests below.
INSTANTIATE_TEST_SUITE_P(Dice, ManipulationEvent, testing::ValuesIn(kEvents), CaseName());

TEST(ManipulationEvent, TrailingFarNeedsAUsableWarrior) {
    // Far behind, a seat whose only warrior is held before a fenced castle gets no separation help.
    DiceFixture f;
    f.Warrior(8);
    f.seat(1).fenceRunning = true;
    // The gap is 30 - 2 = 28, so only the state of the warrior can withhold the help. Progress is
    // set by hand and does not follow from the warrior on 8.
    f.seat(1).progress = 30;
    f.seat().progress = 2;
    EXPECT_EQ(f.dice->GetManipulationEvent(), E::None);
    EXPECT_EQ(f.dice->fencedWarriorsCount, 1);
    // The same dice is asked again with nothing else changed, so the event must be worked out anew
    // on each call and not kept from the last.
    f.seat(1).fenceRunning = false;
    EXPECT_EQ(f.dice->GetManipulationEvent(), E::SeparationReduction);
}

TEST(ManipulationEvent, AFaceFoundForTwoWarriorsIsRecordedOnceWithTheFirst) {
    DiceFixture f;
    f.Warrior(4);
    f.Warrior(5);
    f.Enemy(7);
    f.Enemy(8);
    f.dice->GetManipulationEvent();
    // Warrior 4 reaches 7 with a 3 and 8 with a 4; warrior 5 reaches 7 with a 2 and 8 with a 3 (taken).
    EXPECT_EQ(f.dice->rollsForCapture, (std::vector<int>{2, 3, 1}));
    // capturingWarriors runs parallel to rollsForCapture: entries 0 and 1, a 3 and a 4, belong to
    // the warrior on 4, and entry 2, a 2, to the one on 5. Addresses are compared, so the entries
    // must point at the seat's own warriors and not at copies.
    EXPECT_EQ(f.dice->capturingWarriors[0], &f.seat().warriors[0]);
    EXPECT_EQ(f.dice->capturingWarriors[1], &f.seat().warriors[0]);
    EXPECT_EQ(f.dice->capturingWarriors[2], &f.seat().warriors[1]);
}

TEST(ManipulationEvent, NearWinningNamesTheFinishingRolls) {
    DiceFixture f;
    f.match.anyNumberForGTH = true;
    f.Warrior(16);
    f.Warrior(14);
    // Set before the call to show that GetManipulationEvent is no plain getter: it can restart
    // this counter.
    f.Counters().nearWinTurn = 3;
    ASSERT_EQ(f.dice->GetManipulationEvent(), E::NearWinning);
    // Zero-based faces in the order of the warriors: 19 - 16 = 3 gives 2, and 19 - 14 = 5 gives 4.
    // requiredRollForGTH and nearWinRolls count from 1 instead.
    EXPECT_EQ(f.dice->rollsLeadingToGTH, (std::vector<int>{2, 4}));
    // Either finishing roll may be the chosen one, so both are accepted.
    EXPECT_TRUE(f.dice->requiredRollForGTH == 3 || f.dice->requiredRollForGTH == 5);
    EXPECT_EQ(f.dice->nearWinRolls, "(3; 5; )");
    // The number in game changed since the last near-win roll: the counter starts again.
    EXPECT_EQ(f.Counters().nearWinTurn, 0);
    f.Counters().nearWinTurn = 2;
    // Two warriors are still in game, so this time the counter is kept.
    f.dice->GetManipulationEvent();
    EXPECT_EQ(f.Counters().nearWinTurn, 2);
}

TEST(GamePhase, FromTheDifficultyOrTheDeveloperPhase) {
    struct Case {
        int difficulty;
        // Empty leaves the choice to the difficulty; 0 is a real phase setting and not the same as
        // empty.
        std::optional<int> testPhase;
        int phase;
        bool favourable;
    };
    // A developer phase wins over the difficulty: difficulty 3 with test phase 0 gives phase 0.
    // The two scales differ, as the favourable phase 1 is difficulty 1 but test phase 2.
    // Difficulties 4 and -1, outside the range 0 to 3, fall back to phase 1, not favourable.
    const Case cases[] = {{0, {}, 0, false}, {1, {}, 1, true},   {2, {}, 1, false}, {3, {}, 2, false},
                          {4, {}, 1, false}, {-1, {}, 1, false}, {3, 0, 0, false},  {0, 1, 1, false},
                          {0, 2, 1, true},   {0, 3, 2, false},   {3, 4, 2, false}};
    for (const Case& c : cases) {
        DiceFixture f;
        f.match.currentDiffculty = c.difficulty;
        f.match.testPhase = c.testPhase;
        EXPECT_EQ(f.dice->GetGamePhase(), c.phase) << c.difficulty << " " << c.testPhase.value_or(-9);
        // Read after GetGamePhase, which brings it up to date for the difficulty set above. The -9
        // only marks an empty test phase in the message.
        EXPECT_EQ(f.dice->isFavourable, c.favourable) << c.difficulty << " " << c.testPhase.value_or(-9);
    }
}

}  // namespace
