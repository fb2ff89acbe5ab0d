/*
 * Checks the match's rules one by one through direct calls, with no board, driver or stepped time.
 * Fixed inputs pin down effect lifetimes, margins, round leaders and weighted picks, while the bot
 * delays are drawn thousands of times from the seeded rules generator and compared by frequency.
 * The tests share process-wide state: that generator, the firstMatchCompleted hook and the static
 * fields of UserData. A test that draws seeds the generator first, and those that change the hook
 * or the level mode set them again at their end.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/random.h"
#include "match/bot_action_delay.h"
#include "match/player_data.h"
#include "match/rules/bot_wait.h"
#include "match/rules/match_result.h"
#include "match/rules/timed_effects.h"
#include "match/user_data.h"

namespace {

// Each effect laid when its seat's count was c, looked at as that seat's later turns begin.
struct Expiry {
    TimedEffect effect;
    int lastCoveredTurn;  // the last count at which it still runs, for an effect laid at count 5
};

TEST(TimedEffects, EachLastsItsTurnsOfTheAffectedSeat) {
    const Expiry table[] = {
        {TimedEffect::Fence, 5},   // played in turn t: removed at the start of turn t + 1
        {TimedEffect::Shield, 6},  // t + 2
        {TimedEffect::Immune, 6},
        {TimedEffect::Prison, 6},
        {TimedEffect::Freeze, 6},  // laid at c during another's turn: the seat plays c + 1 under it
        {TimedEffect::Backwards, 6},
        {TimedEffect::Curse, 7},  // covers c + 1 to c + 3 (looked at before the rise)
    };
    for (const Expiry& e : table) {
        // A shield laid at count 5 must still run at 5 and 6 and be over at 7, 8 and 9, so both
        // sides of the boundary are tested.
        for (int n = 5; n <= 9; ++n)
            EXPECT_EQ(EffectEnded(e.effect, n, 5), n > e.lastCoveredTurn)
                << "effect " << int(e.effect) << " at count " << n;
    }
}

TEST(TimedEffects, TheCardCycleIsTwoTurnsPastTheLastFenceOrShield) {
    // Two turns past 3 is 5, so count 4 is one short.
    EXPECT_FALSE(OneCycleComplete(4, 3));
    EXPECT_TRUE(OneCycleComplete(5, 3));
}

TEST(MatchResult, MarginsOfVictoryAgainstOneSeatOrSeveral) {
    // The best rival gives 50 - 30 = 20. The average is truncated before it is subtracted: 51 / 2
    // = 25, so 50 - 25 = 25 and not 24.5.
    Margins two = MarginsOfVictory(50, {30, 21});
    EXPECT_EQ(two.mov, 20);
    EXPECT_EQ(two.avg, 25);
    Margins one = MarginsOfVictory(40, {43});
    EXPECT_EQ(one.mov, -3);
    EXPECT_EQ(one.avg, -3);
    Margins odd = MarginsOfVictory(10, {3, 4});  // 10 - 7 / 2, truncated
    EXPECT_EQ(odd.avg, 7);
    // With no rivals both margins are the seat's own progress; the average must not divide by the
    // count of zero.
    Margins none = MarginsOfVictory(12, {});
    EXPECT_EQ(none.mov, 12);
    EXPECT_EQ(none.avg, 12);
}

TEST(MatchResult, TheRoundLeaderIsUniqueOrTheRoundIsATieBreaker) {
    // The result is an index into the list, and nullopt means that the highest value is shared.
    EXPECT_EQ(RoundLeader({40, 39}, true), 0);
    EXPECT_EQ(RoundLeader({12, 40, 39}, true), 1);
    EXPECT_EQ(RoundLeader({40, 40, 12}, true), std::nullopt) << "the third seat plays no part";
    EXPECT_EQ(RoundLeader({12, 40, 40}, true), std::nullopt);
    EXPECT_EQ(RoundLeader({40, 40}, false), 0) << "a bonus level has no tie rule: list order decides";
}

TEST(BotActionDelay, DrawsByItsWeightsWithinItsTables) {
    engine::rules().Seed(11);
    const BotActionDelay delay;
    std::map<int, int> plain, afterCard, card;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++plain[delay.GetDiceThrowDelay(false)];
        ++afterCard[delay.GetDiceThrowDelay(true)];
        ++card[delay.GetPowerUseDelay()];
    }
    // std::map keeps its keys sorted, so begin and rbegin are the shortest and the longest delay
    // drawn.
    EXPECT_EQ(plain.begin()->first, 1);
    EXPECT_EQ(plain.rbegin()->first, 5);
    // With 20000 draws the standard deviation of a 0.30 share is about 0.003, so 0.015 allows for
    // chance but not for a changed weight.
    EXPECT_NEAR(plain[2] / double(draws), 0.30, 0.015);
    EXPECT_EQ(afterCard.rbegin()->first, 4) << "never 5 s after a card";
    EXPECT_NEAR(afterCard[3] / double(draws), 0.40, 0.015);
    EXPECT_EQ(card.begin()->first, 2);
    EXPECT_NEAR(card[3] / double(draws), 0.50, 0.015);
}

TEST(BotActionDelay, AWeightedPickTakesTheFirstPlaceWhereTheDrawTurnsNegative) {
    const int values[] = {1, 2, 3};
    // Each weight is subtracted from the draw in turn. A draw of 10 becomes 0 after the first,
    // which is not yet negative, then -20 after the second, so it picks 2. Draws 0 to 9 give 1, 10
    // to 29 give 2 and 30 to 59 give 3.
    const int weights[] = {10, 20, 30};
    EXPECT_EQ(PickWeighted(values, weights, 0), 1);
    EXPECT_EQ(PickWeighted(values, weights, 9), 1);
    EXPECT_EQ(PickWeighted(values, weights, 10), 2);
    EXPECT_EQ(PickWeighted(values, weights, 59), 3);
    EXPECT_EQ(PickWeighted(values, weights, 60), 0) << "a table that runs out gives 0";
}

TEST(PlayerData, TheStarterHandHoldsEachCardOnceAndOneMore) {
    PlayerData red;
    red.warriorType = WarriorType::Red;
    red.rumbleAvailablePowers = {PowerType::Doubler, PowerType::Odd, PowerType::Doubler};
    // The hook is static, so it governs both hands below until it is replaced.
    PlayerData::firstMatchCompleted = [] { return false; };
    EXPECT_EQ(red.availablePowers(), (std::vector{PowerType::Doubler, PowerType::Odd, PowerType::Odd}))
        << "the extra card is added even when the hand holds it";
    PlayerData blue;
    blue.warriorType = WarriorType::Bue;
    blue.rumbleAvailablePowers = {PowerType::Fence};
    EXPECT_EQ(blue.availablePowers(), (std::vector{PowerType::Fence, PowerType::Tripler}));

    PlayerData::firstMatchCompleted = [] { return true; };
    // Pushing through the returned reference must reach the stored list; a returned copy would
    // lose the card.
    red.availablePowers().push_back(PowerType::Shield);
    EXPECT_EQ(red.rumbleAvailablePowers.back(), PowerType::Shield)
        << "after the first match it is the asset's own";
    // Cleared so that later tests in the same process do not inherit this answer.
    PlayerData::firstMatchCompleted = nullptr;
}

TEST(UserData, TheSeatCountAndTheResultReset) {
    UserData::levelModeSelected = LevelMode::NA;
    // A mode that was never chosen counts as three seats.
    EXPECT_EQ(UserData::GetLevelMode(), 3);
    UserData::levelModeSelected = LevelMode::TwoPlayer;
    EXPECT_EQ(UserData::GetLevelMode(), 2);
    UserData::rank = 1;
    UserData::gamestate = UserData::GameState::WIN;
    UserData::ResetData();
    EXPECT_EQ(UserData::rank, -1);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::NA);
    // ResetData is not relied on for the mode, so it is set here for the tests that follow.
    UserData::levelModeSelected = LevelMode::ThreePlayer;
}

}  // namespace

namespace {

TEST(BotSelectionWait, IsTwoToFourSecondsAndAvoidsThePreviousWait) {
    engine::rules().Seed(5);
    // No wait can be 0, so the first draw never counts as a repeat.
    int previous = 0, repeats = 0;
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        const int before = previous;
        const int wait = DrawSelectionWait(previous);
        ++counts[wait];
        EXPECT_GE(wait, 2);
        EXPECT_LE(wait, 4);
        if (wait == before) {
            ++repeats;
            EXPECT_EQ(previous, before) << "a wait equal to the previous one is not stored again";
        } else {
            EXPECT_EQ(previous, wait);
        }
    }
    // All of 2, 3 and 4 must occur. The repeat check below expects about 37 in 3000 and accepts
    // roughly 7 to 67.
    EXPECT_EQ(counts.size(), 3u);
    // Five equal draws in a row, one in 3^4 = 81 after the first.
    EXPECT_NEAR(repeats / 3000.0, 1.0 / 81, 0.01);
}

}  // namespace
