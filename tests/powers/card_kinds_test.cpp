// The bots' weights of the cards that act on the holder's rolls, warriors and hands, the warrior a bot aims
// Release, Revive and Shield at, and the card a bot takes in a Steal or Swap. On the straight board of
// card_board.h: B is the AI seat evaluated, A its opponent.
#include <gtest/gtest.h>

#include "card_board.h"
#include "engine/data/random.h"
#include "powers/exchange_cards.h"
#include "powers/own_warrior_cards.h"
#include "powers/power_base.h"

namespace {

using test::CardBoard;
using Weights = std::map<std::string, std::vector<float>>;

// The weights map a trigger's name to its percentages, as the card holds them after Init.
struct WeightCase {
    PowerType kind;
    Weights weights;
};

class CardWeights : public testing::TestWithParam<WeightCase> {};

TEST_P(CardWeights, AreTheTabledPercentages) {
    CardBoard board;
    PowerBase* card = PowerAsset(GetParam().kind);
    card->targetPlayer = &board.b;
    card->Init();
    // The maps are compared whole, so a missing or an extra trigger fails just as a wrong
    // percentage does.
    EXPECT_EQ(card->botWeights, GetParam().weights);
}

// Twice and Thrice share this table. Tripler has its own: it is lower at Trigg4Diff1 and
// Trigg5Diff1, adds Trigg7Diff1 and has no sprint entry.
const Weights kRaceWeights = {{"Trigg1Diff1", {20}},      {"Trigg2Diff1", {80}},  {"Trigg3Diff1", {60}},
                              {"Trigg4Diff1", {33}},      {"Trigg5Diff1", {100}}, {"Trigg6Diff1", {100}},
                              {"Trigg3Diff1Sprint", {35}}};

// The test names are made from the card names, and GoogleTest needs them to be unique, so a card
// can have only one row here.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardWeights,
    testing::Values(WeightCase{PowerType::Twice, kRaceWeights}, WeightCase{PowerType::Thrice, kRaceWeights},
                    WeightCase{PowerType::Tripler,
                               {{"Trigg1Diff1", {20}},
                                {"Trigg2Diff1", {80}},
                                {"Trigg3Diff1", {60}},
                                {"Trigg4Diff1", {20}},
                                {"Trigg5Diff1", {33}},
                                {"Trigg6Diff1", {100}},
                                {"Trigg7Diff1", {100}}}},
                    WeightCase{PowerType::Release, {{"Trigg1Diff1", {100}}, {"Trigg2Diff1", {100}}}},
                    WeightCase{PowerType::Revive, {{"Trigg1Diff1", {100}}}},
                    WeightCase{PowerType::Shield, {{"Trigg1Diff1", {100}}}},
                    WeightCase{PowerType::Steal, {{"Trigg1Diff1", {33}}, {"Trigg2Diff1", {100}}}},
                    WeightCase{PowerType::Swap,
                               {{"Trigg1Diff1", {33}}, {"Trigg2Diff1", {66}}, {"Trigg3Diff1", {100}}}}),
    [](const testing::TestParamInfo<WeightCase>& info) { return std::string(Name(info.param.kind)); });

class AimedCards : public testing::Test {
protected:
    // Runs the evaluation for B and returns the card with its aim set. The kind must be one whose
    // asset is a Card, since the result of the cast is dereferenced at once. After changing the
    // board, call it again to get a fresh aim.
    template <class Card>
    Card& Evaluated(PowerType kind) {
        auto& card = *dynamic_cast<Card*>(PowerAsset(kind));
        card.targetPlayer = &board.b;
        card.Init();
        card.CanUsePower();
        card.CheckPowerTriggers();
        return card;
    }
    // Writes only the capture record, as if A had taken the warrior on that cell of B's route. The
    // warrior itself is not moved.
    void Capture(WarriorController* w, int routeIndex) {
        w->captureData = WarriorController::WarriorCaptureData(true, &board.a, w->currentPath,
                                                               board.At(board.b, routeIndex));
    }
    CardBoard board;
};

TEST_F(AimedCards, ReleaseFreesAWarriorFromTheBase) {
    // Warrior 0 is out on the route, which leaves warrior 1 as the one to free.
    board.Put(board.b, 0, 4);
    auto& release = Evaluated<ReleasePower>(PowerType::Release);
    EXPECT_EQ(release.GetChosenPawn(), board.b.warriorControllers[1]);
}

TEST_F(AimedCards, ReviveBringsBackTheWarriorCapturedNearestAheadOfACastle) {
    // The castle is at route index 9: a warrior captured at 4 has it five cells ahead, one at 2 seven.
    Capture(board.b.warriorControllers[0], 2);
    Capture(board.b.warriorControllers[1], 4);
    EXPECT_EQ(Evaluated<RevivePower>(PowerType::Revive).GetChosenPawn(), board.b.warriorControllers[1]);
}

TEST_F(AimedCards, ReviveLeavesAFrozenWarriorAndWithNoCastleNearTakesTheFurthest) {
    // With the castle at 9, these two are eight and seven cells short of it, and neither counts as
    // near. The one further along its route, at 2, is taken instead.
    Capture(board.b.warriorControllers[0], 1);
    Capture(board.b.warriorControllers[1], 2);
    EXPECT_EQ(Evaluated<RevivePower>(PowerType::Revive).GetChosenPawn(), board.b.warriorControllers[1]);
    // Freezing the preferred warrior makes the choice fall to the other one, though it was
    // captured further back.
    board.b.warriorControllers[1]->isFrozen = true;
    EXPECT_EQ(Evaluated<RevivePower>(PowerType::Revive).GetChosenPawn(), board.b.warriorControllers[0]);
}

TEST_F(AimedCards, ShieldGuardsTheThreatenedWarriorElseTheFirstItMayGoTo) {
    board.Put(board.b, 0, 3);
    board.Put(board.b, 1, 11);
    board.Put(board.a, 0, 8);  // three behind B's second warrior
    auto& shield = Evaluated<ShieldPower>(PowerType::Shield);
    // Only the warrior at 11 is threatened: A's warrior at 8 has already passed the one at 3.
    EXPECT_EQ(shield.capturablePawns, std::vector<WarriorController*>{board.b.warriorControllers[1]});
    EXPECT_EQ(shield.GetChosenPawn(), board.b.warriorControllers[1]);
    board.Put(board.a, 0, 14);  // past them both
    // With nobody behind them neither warrior is threatened, and the choice falls back to the
    // first.
    EXPECT_EQ(Evaluated<ShieldPower>(PowerType::Shield).GetChosenPawn(), board.b.warriorControllers[0]);
}

TEST_F(AimedCards, ShieldOnTwoThreatenedWarriorsPrefersACastleAhead) {
    board.Put(board.b, 0, 4);   // the castle (9) five cells ahead
    board.Put(board.b, 1, 10);  // past it
    // Each of A's warriors stands two cells behind one of B's, 2 behind 4 and 8 behind 10. Both
    // are threatened, so the castle ahead has to decide.
    board.Put(board.a, 0, 2);
    board.Put(board.a, 1, 8);
    auto& shield = Evaluated<ShieldPower>(PowerType::Shield);
    ASSERT_EQ(shield.capturablePawns.size(), 2u);
    EXPECT_EQ(shield.GetChosenPawn(), board.b.warriorControllers[0]);
}

TEST_F(AimedCards, StealAimsAtTheStrongestCardAndItsHolder) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Even, PowerType::Crush, PowerType::Steal};
    auto& steal = Evaluated<StealPower>(PowerType::Steal);
    // The enemy's own Steal is left out of the options while there are other cards to take. The
    // rest keep the order of the hand.
    EXPECT_EQ(steal.powerOptions, (std::vector<PowerType>{PowerType::Even, PowerType::Crush}));
    EXPECT_EQ(steal.aimedPower, PowerType::Crush);
    EXPECT_EQ(steal.aimedEnemy, &board.a);
}

TEST_F(AimedCards, WithOnlyExchangeCardsToTakeAnyOfThemIsDrawn) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Swap, PowerType::Release};
    std::set<PowerType> drawn;
    // Seeds 1 to 29 give twenty-nine repeatable draws, and between them both kinds must turn up.
    // Seeding has to come before the evaluation, because the draw is made during it.
    for (uint64_t seed = 1; seed < 30; ++seed) {
        engine::rules().Seed(seed);
        drawn.insert(Evaluated<StealPower>(PowerType::Steal).aimedPower);
    }
    EXPECT_EQ(drawn, (std::set<PowerType>{PowerType::Swap, PowerType::Release}));
}

TEST_F(AimedCards, ABotAnsweringASwapTakesTheSwappersStrongestCard) {
    // Freeze stands in the middle, so a choice that simply took the first or the last card would
    // fail.
    board.a.availablePowers = {PowerType::Low, PowerType::Freeze, PowerType::Doubler};
    auto& swap = *dynamic_cast<SwapPower*>(PowerAsset(PowerType::Swap));
    swap.SetTargetPlayer(&board.a);
    // The swapper comes first and the answering bot second; the card is chosen from the swapper's
    // hand.
    EXPECT_EQ(swap.BotResponseToSwap(board.a, board.b), PowerType::Freeze);
}

}  // namespace
