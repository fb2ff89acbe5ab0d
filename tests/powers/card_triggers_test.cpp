// The bots' side of every card: when the evaluated seat may consider it, and which situations it finds.
// Seat B, an AI bot, is evaluated on the straight board of card_board.h (route index 9 is a castle, 16 the
// END cell); A is its opponent.
#include <gtest/gtest.h>

#include <functional>

#include "card_board.h"
#include "engine/data/random.h"
#include "powers/power_base.h"
#include "powers/target_cards.h"

namespace {

using test::CardBoard;

// One row of the table: a board to build and what the card's two questions must answer on it. A
// row that may use the card but expects an empty list, such as ReviveNobodyCaptured, differs from
// a refused one: the card passes CanUsePower and then finds no reason to be played.
struct TriggerCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters and digits, without spaces or dashes.
    const char* name;
    PowerType kind;
    // Kept as a function and not as a ready board, so that each test builds its own board and no
    // placement carries over to the next row.
    std::function<void(CardBoard&)> setUp;
    // When this is false the test ends after CanUsePower, so the row's trigger list is not
    // compared with anything and is left empty.
    bool usable;
    // The numbers belong to the card, not to a shared list: turn seven gives 4 for Twice but 5 for
    // Tripler. The comparison is of whole vectors, so a changed order, an extra number or a
    // repeated one fails the row.
    std::vector<int> triggers;  // in the order found
};

// googletest prints a parameter through this operator when it reports a test. Without it a row
// would appear as a dump of its bytes, since the struct holds a std::function and has no printable
// form of its own.
std::ostream& operator<<(std::ostream& out, const TriggerCase& c) {
    return out << c.name;
}

class CardTriggers : public testing::TestWithParam<TriggerCase> {};

// The order matters: the board is complete before the card is bound to seat B and initialised, and
// the triggers are searched only for a card that may be used.
TEST_P(CardTriggers, FindTheirSituations) {
    const TriggerCase& c = GetParam();
    CardBoard board;
    c.setUp(board);
    // Called once here, after the last placement; the setup steps below only write their own part
    // of the board and leave this call to the test.
    board.Refresh();
    // A fixed seed for each row, so a draw from the rules' generator gives the same result whether
    // the row runs alone or after others.
    engine::rules().Seed(3);
    PowerBase* card = PowerAsset(c.kind);
    // Despite its name, the field here holds the seat that would play the card, B, and not the
    // seat it is aimed at. It is set before Init and CanUsePower are called.
    card->targetPlayer = &board.b;
    card->Init();
    // An assertion and not an expectation: if the card is wrongly refused or allowed, comparing
    // its triggers would only add a misleading second failure.
    ASSERT_EQ(card->CanUsePower(), c.usable) << c.name;
    if (!c.usable) return;
    // Emptied right before the search, so the comparison sees only what this one
    // CheckPowerTriggers call adds.
    card->botTriggList.clear();
    card->CheckPowerTriggers();
    EXPECT_EQ(card->GetBotTriggList(), c.triggers) << c.name;
}

// B's first warrior on its route at an index; the rest stays in base.
auto B(int index, int turns = 0) {
    // The turn counter is written even when the caller leaves it out, and then becomes 0. In All,
    // a Set of numberOfTurnsPlayed placed before this step would be lost, so rows with a warrior
    // on the route pass the turn as the second argument.
    return [index, turns](CardBoard& board) {
        board.Put(board.b, 0, index);
        board.b.numberOfTurnsPlayed = turns;
    };
}

// Joins steps into one setup. The comma fold runs them from left to right, so when two steps write
// the same field the later one wins. The steps are captured by copy, because the table keeps the
// result long after this call has returned.
template <class... Steps>
auto All(Steps... steps) {
    return [=](CardBoard& board) { (steps(board), ...); };
}

// A's indexes can be compared directly with B's: with B on 3, A on 8 is a contact five ahead,
// while B on 2 makes it six, which Twice no longer sees. The state is passed only for a warrior
// that is not simply in play, as in the Freeze row where A's second warrior is already at the END
// cell.
auto A(int warrior, int index, WarriorState state = WarriorState::Active) {
    return [=](CardBoard& board) { board.Put(board.a, warrior, index, state); };
}

// Track indexes run one below route indexes. With B on route index 2, Mark(4) is route index 5,
// three ahead, and Mark(7) is route index 8, six ahead.
auto Mark(int trackIndex, SpecialCellType type) {
    return [=](CardBoard& board) { board.Mark(trackIndex, type); };
}

// Sets the flag alone, without playing the card of that name. Twice, Tripler, Doubler, Even and
// Cheatdice are refused under it, while Low stays usable and looks behind the warrior: from 6, a
// spring at Mark(3) is route index 4, two cells back.
auto Backwards() {
    return [](CardBoard& board) { board.b.isBackwards = true; };
}

// The castle is at route index 9, so B on 7 stands two cells before it and is held, while B on 2
// is seven away, beyond a single roll, and Doubler stays usable.
auto FenceA() {
    return [](CardBoard& board) { board.Fence(board.a); };
}

// A's hand.
auto Hand(const std::vector<PowerType>& cards) {
    // Capturing the reference by value copies the vector itself, so the temporary list written in
    // the table may be gone by the time the step runs.
    return [=](CardBoard& board) { board.a.availablePowers = cards; };
}

// Takes a pointer to an int member, so one helper serves the turn counter and the fields that
// remember a turn. A card's once-a-turn gate is tested by making the two equal: B(3, 5) with
// twiceUseTurn at 5 refuses Twice.
auto Set(int PlayerController::*field, int value) {
    return [=](CardBoard& board) { board.b.*field = value; };
}

// One of B's warriors in base, sent there by a capture on route index 5.
auto CapturedInBase(int warrior) {
    // Only the capture record is written; the warrior is not put on the route. That is enough for
    // Revive to find trigger 1, and for Release to add 2 to the 1 it already has.
    return [=](CardBoard& board) {
        WarriorController* w = board.b.warriorControllers[size_t(warrior)];
        w->captureData =
            WarriorController::WarriorCaptureData(true, &board.a, w->currentPath, board.At(board.b, 5));
    };
}

// Many rows come in pairs on both sides of a limit. A seat's progress is the sum of its warriors'
// indexes: A on 8 and 7 leads B on 3 by 12 and has 8 + 9 = 17 cells to go, which gives Twice
// triggers 2 and 6. With A on 8 and 6 the lead is 11 and 18 cells remain, and both disappear. When
// changing a limit, move both rows of its pair.
const TriggerCase kCases[] = {
    // Twice and Thrice (B is an AI seat: its turn triggers come at 7 and from 8)
    {"TwiceEarlyGame", PowerType::Twice, B(3), true, {1}},
    {"TwiceBehindTwelveWithAContactAndAnEnemyNearHome",
     PowerType::Twice,
     All(B(3), A(0, 8), A(1, 7)),
     true,
     {1, 2, 3, 6}},
    {"TwiceBehindElevenAndEighteenToGo", PowerType::Twice, All(B(3), A(0, 8), A(1, 6)), true, {1, 3}},
    {"TwiceContactSixAheadIsNotSeen", PowerType::Twice, All(B(2), A(0, 8)), true, {1}},
    {"TwiceTurnSixGivesNoTurnTrigger", PowerType::Twice, B(3, 6), true, {1}},
    {"TwiceTurnSeven", PowerType::Twice, B(3, 7), true, {1, 4}},
    {"ThriceLateTurns", PowerType::Thrice, B(3, 8), true, {1, 5}},
    {"TwiceNotTwiceInOneTurn",
     PowerType::Twice,
     All(B(3, 5), Set(&PlayerController::twiceUseTurn, 5)),
     false,
     {}},
    {"ThriceNotAtTheSameChoiceTurn",
     PowerType::Thrice,
     All(B(3, 5), Set(&PlayerController::prevTurn, 5)),
     false,
     {}},
    {"ThriceNotUnderBackwards", PowerType::Thrice, All(B(3), Backwards()), false, {}},
    {"TwiceHeldByAFencedCastle", PowerType::Twice, All(B(7), FenceA()), false, {}},
    // Tripler: a hazard trigger of its own, the turn triggers one number later, no turn gates
    {"TriplerSpikeThreeAhead", PowerType::Tripler, All(B(2), Mark(4, SpecialCellType::SPIKE)), true, {1, 4}},
    {"TriplerSpikeSixAheadIsNotSeen",
     PowerType::Tripler,
     All(B(2), Mark(7, SpecialCellType::SPIKE)),
     true,
     {1}},
    {"TriplerTurnSeven", PowerType::Tripler, B(3, 7), true, {1, 5}},
    {"TriplerLateTurns", PowerType::Tripler, B(3, 8), true, {1, 6}},
    {"TriplerHasNoUseTurnGate",
     PowerType::Tripler,
     All(B(3, 5), Set(&PlayerController::prevTurn, 5)),
     true,
     {1}},
    {"TriplerNotUnderBackwards", PowerType::Tripler, All(B(3), Backwards()), false, {}},
    // Release (an AI seat from its turn counter 2)
    {"ReleaseTooEarly", PowerType::Release, Set(&PlayerController::numberOfTurnsPlayed, 1), false, {}},
    {"ReleaseFromTheStart", PowerType::Release, Set(&PlayerController::numberOfTurnsPlayed, 2), true, {1}},
    {"ReleaseFreshAndCaptured",
     PowerType::Release,
     All(Set(&PlayerController::numberOfTurnsPlayed, 2), CapturedInBase(1)),
     true,
     {1, 2}},
    // Revive
    {"ReviveNobodyCaptured", PowerType::Revive, B(3), true, {}},
    {"ReviveACapturedWarrior", PowerType::Revive, CapturedInBase(0), true, {1}},
    // Shield (the straight board is a Dash board: an own warrior looks two cells ahead)
    {"ShieldNeedsAWarriorInPlay", PowerType::Shield, [](CardBoard&) {}, false, {}},
    {"ShieldEnemySixBehind", PowerType::Shield, All(B(8), A(0, 2)), true, {1}},
    {"ShieldEnemySevenBehind", PowerType::Shield, All(B(8), A(0, 1)), true, {}},
    {"ShieldEnemyThreeAheadOnThisBoard", PowerType::Shield, All(B(3), A(0, 6)), true, {}},
    {"ShieldEnemyTwoAhead", PowerType::Shield, All(B(3), A(0, 5)), true, {1}},
    // Steal and Swap (an AI seat from its turn counter 3)
    {"StealTooEarly",
     PowerType::Steal,
     All(Set(&PlayerController::numberOfTurnsPlayed, 2), Hand({PowerType::Doubler})),
     false,
     {}},
    {"StealSomethingToTake",
     PowerType::Steal,
     All(Set(&PlayerController::numberOfTurnsPlayed, 3), Hand({PowerType::Doubler})),
     true,
     {1}},
    {"StealOnlyExchangeCardsToTake",
     PowerType::Steal,
     All(Set(&PlayerController::numberOfTurnsPlayed, 3), Hand({PowerType::Steal, PowerType::Release})),
     true,
     {}},
    {"StealLate",
     PowerType::Steal,
     All(Set(&PlayerController::numberOfTurnsPlayed, 6), Hand({PowerType::Doubler})),
     true,
     {1, 2}},
    {"SwapMidGame",
     PowerType::Swap,
     All(Set(&PlayerController::numberOfTurnsPlayed, 4), Hand({PowerType::Doubler})),
     true,
     {1, 2}},
    {"SwapLate",
     PowerType::Swap,
     All(Set(&PlayerController::numberOfTurnsPlayed, 6), Hand({PowerType::Doubler})),
     true,
     {1, 3}},
    {"SwapNotTwiceInOneTurn",
     PowerType::Swap,
     All(Set(&PlayerController::numberOfTurnsPlayed, 6), Set(&PlayerController::swapUseTurn, 6),
         Hand({PowerType::Doubler})),
     false,
     {}},
    // Doubler
    {"DoublerNeedsAMover", PowerType::Doubler, [](CardBoard&) {}, false, {}},
    {"DoublerNotUnderBackwards", PowerType::Doubler, All(B(3), Backwards()), false, {}},
    {"DoublerEarlyTurnSeven", PowerType::Doubler, B(3, 7), true, {1, 4}},
    {"DoublerLeaderTwelveAheadAndNearHome",
     PowerType::Doubler,
     All(B(3), A(0, 8), A(1, 7)),
     true,
     {1, 2, 3, 6}},
    {"DoublerLeaderElevenAhead", PowerType::Doubler, All(B(3), A(0, 8), A(1, 6)), true, {1, 3}},
    {"DoublerHeldByAFencedCastleTwoAhead", PowerType::Doubler, All(B(7), FenceA()), false, {}},
    {"DoublerFencedCastleSevenAheadDoesNotHold", PowerType::Doubler, All(B(2), FenceA()), true, {1}},
    {"DoublerLateTurns", PowerType::Doubler, B(3, 8), true, {1, 5}},
    // Even, Odd, Low
    {"EvenGoodCellThreeAhead", PowerType::Even, All(B(2), Mark(4, SpecialCellType::SPRING)), true, {2}},
    {"EvenGoodCellTwoAheadIsNotSeen", PowerType::Even, All(B(2), Mark(3, SpecialCellType::SPRING)), true, {}},
    {"OddGoodCellTwoAhead", PowerType::Odd, All(B(2), Mark(3, SpecialCellType::SPRING)), true, {2}},
    {"EvenEnemyOneAhead", PowerType::Even, All(B(2), A(0, 3)), true, {3}},
    {"EvenEnemyTwoAheadIsNotSeen", PowerType::Even, All(B(2), A(0, 4)), true, {}},
    {"OddEnemyTwoAhead", PowerType::Odd, All(B(2), A(0, 4)), true, {3}},
    {"EvenBoxedIn",
     PowerType::Even,
     All(B(2), Mark(3, SpecialCellType::SPIKE), Mark(5, SpecialCellType::SPIKE),
         Mark(7, SpecialCellType::SPIKE)),
     false,
     {}},
    {"EvenNotUnderBackwards", PowerType::Even, All(B(4), Backwards()), false, {}},
    {"LowUnderBackwards", PowerType::Low, All(B(4, 7), Backwards()), true, {4, 6}},
    {"LowOnceATurn", PowerType::Low, All(B(4, 3), [](CardBoard& b) { b.b.lowUseTurn = 3; }), false, {}},
    {"LowLooksTheWayTheSeatTravels",
     PowerType::Low,
     All(B(6), Backwards(), Mark(3, SpecialCellType::SPRING)),
     true,
     {2, 6}},
    // High
    {"HighBlockedByALockedCastleWithinFour", PowerType::High, All(B(7), FenceA()), false, {}},
    {"HighOnceATurn", PowerType::High, All(B(3, 4), [](CardBoard& b) { b.b.highUseTurn = 4; }), false, {}},
    {"HighNearItsEnd", PowerType::High, B(12, 8), true, {7, 9}},
    {"HighGoodCellFiveAhead", PowerType::High, All(B(2), Mark(6, SpecialCellType::SAFECELL)), true, {1, 4}},
    {"HighBadCellsOnEveryRoute",
     PowerType::High,
     All(B(2), Mark(2, SpecialCellType::IMPRISION)),
     true,
     {1, 6}},
    // PlusThree and PlusSix
    {"PlusThreeExactTurnForAnAiSeat", PowerType::PlusThree, B(3, 7), true, {1, 5}},
    {"PlusSixLaterTurn", PowerType::PlusSix, B(3, 8), true, {1, 6}},
    {"PlusThreeLeaderFifteenAhead", PowerType::PlusThree, All(B(1), A(0, 8), A(1, 8)), true, {1, 2, 7}},
    // Arrows
    {"ArrowsTooEarlyForAnAiSeat", PowerType::Arrows, All(B(3, 2), A(0, 3), A(1, 4)), false, {}},
    {"ArrowsEnemyOutboundAndTwentyFiveFromHome",
     PowerType::Arrows,
     All(B(3, 3), A(0, 3), A(1, 4)),
     true,
     {3, 4}},
    {"ArrowsEnemyTwentySixFromHome", PowerType::Arrows, All(B(3, 3), A(0, 3), A(1, 3)), true, {3}},
    {"ArrowsPushOntoASpike",
     PowerType::Arrows,
     All(B(3, 3), A(0, 3), A(1, 5), Mark(1, SpecialCellType::SPIKE)),
     true,
     {1, 3, 4}},
    {"ArrowsEnemyStillInBase", PowerType::Arrows, All(B(3, 3), A(0, 5)), false, {}},
    // Fence
    {"FenceEnemySixBeforeTheCastle", PowerType::Fence, All(B(2), A(0, 3)), true, {1}},
    {"FenceEnemySevenBeforeTheCastle", PowerType::Fence, All(B(2), A(0, 2)), true, {}},
    {"FenceEnemyOnTheCastle", PowerType::Fence, All(B(2), A(0, 9)), true, {1}},
    {"FenceNeedsAWarriorInPlay", PowerType::Fence, A(0, 4), false, {}},
    // Crush
    {"CrushTooEarly", PowerType::Crush, All(B(3, 2), A(0, 8)), false, {}},
    {"CrushKnockOntoASpike",
     PowerType::Crush,
     All(B(3, 3), A(0, 8), Mark(1, SpecialCellType::SPIKE)),
     true,
     {1, 4}},
    {"CrushEnemyTwoBehindAWarrior", PowerType::Crush, All(B(5, 3), A(0, 3)), true, {3}},
    // Freeze
    {"FreezeTheLastWarriorOfASeat",
     PowerType::Freeze,
     All(B(5), A(0, 4), A(1, CardBoard::kEnd, WarriorState::TolvaneDone)),
     true,
     {1, 2, 4}},
    {"FreezeEnemyNearItsEndAndOneBehind", PowerType::Freeze, All(B(2), A(0, 12), A(1, 1)), true, {2, 3, 4}},
    // Bulldoze
    {"BulldozeNothingToHit", PowerType::Bulldoze, B(3), false, {}},
    {"BulldozeTwoInReach", PowerType::Bulldoze, All(B(2), A(0, 4), A(1, 5)), true, {1}},
    {"BulldozeTurnsAndFinish", PowerType::Bulldoze, All(B(11, 6), A(0, 2)), true, {2, 3}},
    // Backwards
    {"BackwardsTooEarly", PowerType::Backwards, All(B(3, 2), A(0, 4)), false, {}},
    {"BackwardsEnemyNearItsEnd", PowerType::Backwards, All(B(3, 3), A(0, 10)), true, {1, 4}},
    {"BackwardsEnemyBeforeACastle", PowerType::Backwards, All(B(1, 3), A(0, 4)), true, {2}},
    {"BackwardsThreatAndLateTurns", PowerType::Backwards, All(B(3, 8), A(0, 2)), true, {3, 6}},
    // Cheatdice
    {"CheatdiceNeedsAMoverInPlay", PowerType::Cheatdice, A(0, 3), false, {}},
    {"CheatdiceNotUnderBackwards", PowerType::Cheatdice, All(B(2), Backwards()), false, {}},
    {"CheatdiceCaptureInReach", PowerType::Cheatdice, All(B(2), A(0, 5)), true, {1, 3, 6}},
};

// Makes one test of each row. The name function replaces the default running number, so a failing
// row can be found and filtered by its name, and adding a row in the middle does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Cards, CardTriggers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TriggerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
