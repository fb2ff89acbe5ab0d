// The run record of test runs: the developer's entry and the re-run step at each match end.
#include <gtest/gtest.h>

#include "match/game_controller.h"
#include "tools/test_run.h"

namespace {

TEST(TestRun, AnEntryOfTwoPlaysThreeMatchesWithASummaryRowEach) {
    GameReRunData run;
    EXPECT_EQ(SetReRunData(run, "2"), 2);
    EXPECT_EQ(run.numberOfGames, 2);
    run.csvRow = 31;  // the rounds logged so far
    EXPECT_TRUE(TakeReRunStep(run));
    EXPECT_EQ(run.reRunCount, 1);
    EXPECT_EQ(run.rowNumber, 3);
    EXPECT_TRUE(TakeReRunStep(run));
    EXPECT_EQ(run.reRunCount, 0);
    EXPECT_EQ(run.rowNumber, 4);
    EXPECT_EQ(run.csvRow, 31) << "the rounds of all matches follow each other";
    EXPECT_FALSE(TakeReRunStep(run)) << "the third match ends the run";
    EXPECT_EQ(run.csvRow, 1);
    EXPECT_EQ(run.rowNumber, 2);
}

TEST(TestRun, AnEntryThatIsNoWholeNumberPlaysOneMatch) {
    for (const char* entry : {"x", "", "2.5", "-"}) {
        GameReRunData run;
        EXPECT_EQ(SetReRunData(run, entry), 0) << entry;
        EXPECT_FALSE(TakeReRunStep(run)) << entry;
    }
}

}  // namespace
