/*
 * Checks how a card passes from one hand to another and how a new one is gained, on bare seats
 * without a board or HUD. A seat's hand ends with the cards it has acquired, and acquiredPowers
 * lists that tail. Each move must therefore take the right copy from the hand and shorten the
 * acquired list only when the card came from the tail. The receiver gets the card at the end of
 * its hand and in both acquired lists.
 */
#include <gtest/gtest.h>

#include "match/player_controller.h"
#include "powers/card_hands.h"

namespace {

using Hand = std::vector<PowerType>;

struct MoveCase {
    const char* name;
    Hand hand, acquired;
    PowerType kind;
    Hand handAfter, acquiredAfter;
};

class CardHands : public testing::TestWithParam<MoveCase> {};

TEST_P(CardHands, MoveAKindAndKeepTheAcquiredTailTrue) {
    const MoveCase& c = GetParam();
    PlayerController from, to;
    from.availablePowers = c.hand;
    from.acquiredPowers = c.acquired;
    // The receiver starts with a card of its own, which shows that the moved one is appended and
    // replaces nothing.
    to.availablePowers = {PowerType::Fence};
    EXPECT_TRUE(MoveCardKind(from, to, c.kind)) << c.name;
    EXPECT_EQ(from.availablePowers, c.handAfter) << c.name;
    EXPECT_EQ(from.acquiredPowers, c.acquiredAfter) << c.name;
    EXPECT_EQ(to.availablePowers, (Hand{PowerType::Fence, c.kind})) << c.name;
    EXPECT_EQ(to.acquiredPowers, Hand{c.kind}) << c.name;
    EXPECT_EQ(to.allAcquiredPowers, Hand{c.kind}) << c.name;
}

// The third case is the subtle one. From High, Low, High with one High acquired, the first High
// goes, which is the dealt one. Low and High remain, and the acquired list still names the last
// High.
INSTANTIATE_TEST_SUITE_P(Cards, CardHands,
                         testing::Values(MoveCase{"FromTheDealtCards",
                                                  {PowerType::Crush, PowerType::High},
                                                  {PowerType::High},
                                                  PowerType::Crush,
                                                  {PowerType::High},
                                                  {PowerType::High}},
                                         MoveCase{"FromTheAcquiredTail",
                                                  {PowerType::Crush, PowerType::High},
                                                  {PowerType::High},
                                                  PowerType::High,
                                                  {PowerType::Crush},
                                                  {}},
                                         MoveCase{"TheFirstOfTwoDealtWhileOneIsAcquired",
                                                  {PowerType::High, PowerType::Low, PowerType::High},
                                                  {PowerType::High},
                                                  PowerType::High,
                                                  {PowerType::Low, PowerType::High},
                                                  {PowerType::High}}));

TEST(CardHandsMissing, AKindTheSeatDoesNotHoldMovesNothing) {
    PlayerController from, to;
    from.availablePowers = {PowerType::Low};
    // A refused move must leave both seats untouched, so the hands are checked along with the
    // result.
    EXPECT_FALSE(MoveCardKind(from, to, PowerType::Crush));
    EXPECT_EQ(from.availablePowers, Hand{PowerType::Low});
    EXPECT_TRUE(to.availablePowers.empty());
}

TEST(CardHandsGained, AWildCardJoinsTheTailOfTheHandAsGained) {
    PlayerController seat;
    seat.availablePowers = {PowerType::Low};
    GainCard(seat, PowerType::Thrice);
    EXPECT_EQ(seat.availablePowers, (Hand{PowerType::Low, PowerType::Thrice}));
    EXPECT_EQ(seat.acquiredPowers, Hand{PowerType::Thrice});
    EXPECT_EQ(seat.allAcquiredPowers, Hand{PowerType::Thrice});
}

}  // namespace
