// The balancing log of a bot's card: the card's name, and the rolls a Release card took to free a warrior.
#include <gtest/gtest.h>

#include "dice/bot_card_log.h"

namespace {

TEST(BotCardLog, ACardOtherThanReleaseLogsOnlyItsName) {
    // The count starts above zero to show that a Doubler neither logs nor resets it.
    ReleaseCounters c{.rollsForRelease = 3};
    EXPECT_EQ(BotCardLog(PowerType::Doubler, "Bot1", 4, 4, c),
              (std::vector<LogCell>{{"Power Used", "Doubler"}}));
    EXPECT_EQ(c.rollsForRelease, 3);
}

TEST(BotCardLog, TheFirstPawnReleasesAreCountedOnceAndTwiceInTheSummary) {
    // The release itself counts as a roll: two before it are logged as "3". The counter then
    // returns to zero, which is why the next release logs "1".
    ReleaseCounters c{.rollsForRelease = 2};
    EXPECT_EQ(BotCardLog(PowerType::Release, "Bot2", 4, 4, c),
              (std::vector<LogCell>{{"Power Used", "Release"},
                                    {"Rolls used for release of First Pawn", "3"},
                                    {"First Time Bot2", "3", true},
                                    {"Release Power Used by Bot2", "Yes", true}}));
    EXPECT_EQ(c.releaseCount, 1);
    EXPECT_EQ(c.rollsForRelease, 0);
    // The two numbers are the warriors of the seat and those still in the base. When they are
    // equal nobody has been freed yet, so the release is again that of the first pawn.
    EXPECT_EQ(BotCardLog(PowerType::Release, "Bot2", 3, 3, c),
              (std::vector<LogCell>{{"Power Used", "Release"},
                                    {"Rolls used for release of First Pawn", "1"},
                                    {"Second Time Bot2", "1", true}}));
    EXPECT_EQ(BotCardLog(PowerType::Release, "Bot2", 3, 3, c).size(), 2u) << "a third time only counts";
    EXPECT_EQ(c.releaseCount, 3);
}

TEST(BotCardLog, AnUnnumberedBotOnlyCountsAndASubsequentReleaseKeepsItsFirstCount) {
    ReleaseCounters c;
    // Two cells are the card's name and the roll count; without a numbered bot the summary cells
    // are left out, though the release is still counted.
    EXPECT_EQ(BotCardLog(PowerType::Release, ReleaseLogSuffix(true, 0), 4, 4, c).size(), 2u);
    EXPECT_EQ(c.releaseCount, 1);
    // Four warriors with two in the base make this a subsequent release, with its own counter: 4
    // earlier rolls and this one give 5.
    c.rollsForSubsequentRelease = 4;
    EXPECT_EQ(BotCardLog(PowerType::Release, "Human", 4, 2, c).back(),
              (LogCell{"Rolls used for release of Subsequent Pawn", "5"}));
    EXPECT_EQ(c.rollsForSubsequentRelease1, 5);
    // This release comes to two rolls. The kept value stays at 5, while the running counter is
    // still cleared.
    c.rollsForSubsequentRelease = 1;
    BotCardLog(PowerType::Release, "Human", 4, 2, c);
    EXPECT_EQ(c.rollsForSubsequentRelease1, 5) << "only the first subsequent release is kept";
    EXPECT_EQ(c.rollsForSubsequentRelease, 0);
    EXPECT_EQ(BotCardLog(PowerType::Release, "Human", 4, 0, c).size(), 1u) << "nobody left in the base";
}

TEST(BotCardLog, SeatsAreToldApartByTheirBotFlagsAndNumbers) {
    // The bot flag comes before the number: seat number 1 without the flag is "Human".
    EXPECT_EQ(ReleaseLogSuffix(false, 1), "Human");
    EXPECT_EQ(ReleaseLogSuffix(true, 1), "Bot1");
    EXPECT_EQ(ReleaseLogSuffix(true, 2), "Bot2");
    EXPECT_EQ(ReleaseLogSuffix(true, 3), "");
}

}  // namespace
