// What a decided roll writes to the simulation's per-roll log.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "dice/dice_fixture.h"

namespace {

// Holds one value per column, so a later write to the same column replaces the earlier one.
// Reading with [] inserts an empty entry for a missing column, which is why absence is tested with
// contains.
struct Logged {
    std::map<std::string, std::string, std::less<>> detail, summary;
};

struct LogFixture : DiceFixture {
    Logged log;
    LogFixture() {
        // The callback captures this fixture and writes into its log, so a copy of the fixture
        // would go on writing to the original.
        dice->saveColumn = [this](std::string_view column, const std::string& value, bool summary) {
            (summary ? log.summary : log.detail)[std::string(column)] = value;
        };
    }
    // Rolls with the face forced, so that the roll's aim is met or missed on purpose.
    void Roll(int face) {
        // Each roll starts with an empty log, so the expectations see the last roll's columns
        // alone, while the fixture's counters and tallies carry on from roll to roll.
        log = {};
        match.forcedFace = face;
        dice->GetDiceValue();
    }
};

// Faces count from zero. Face 2 misses the release and face 5 makes it, so the first release took
// 2 rolls. The roll counter then returns to 0, which is why the next release, on face 0, is logged
// as taking 1.
TEST(RollLog, AFirstReleaseOnTheSecondTry) {
    LogFixture f;
    f.Warrior(0);
    f.Roll(2);
    EXPECT_EQ(f.log.detail["Dice Event Run"], "ReleasePawn");
    EXPECT_EQ(f.log.detail["Dice Event Success"], "Fail");
    f.Roll(5);
    EXPECT_EQ(f.log.detail["Dice Event Success"], "Success");
    EXPECT_EQ(f.log.detail["Rolls used for release of First Pawn"], "2");
    EXPECT_EQ(f.log.summary["First Time Human"], "2");
    EXPECT_EQ(f.log.summary["Release Power Used by Human"], "No");
    EXPECT_EQ(f.Counters().releaseCount, 1);
    EXPECT_EQ(f.Counters().rollsForRelease, 0);
    f.Roll(0);  // the warrior is still in the base in this snapshot: the second release
    EXPECT_EQ(f.log.summary["Second Time Human"], "1");
    EXPECT_EQ(f.log.detail["Steps behind leading player"], "0");
}

// The seat's botNum becomes part of the column name, so 2 leads to "First Time Bot2", and the
// human's column must stay unwritten.
TEST(RollLog, ABotsReleaseGoesToItsOwnColumns) {
    LogFixture f;
    f.Warrior(0);
    f.AIBot();
    f.seat().botNum = 2;
    f.Roll(0);
    EXPECT_EQ(f.log.summary["First Time Bot2"], "1");
    EXPECT_FALSE(f.log.summary.contains("First Time Human"));
}

// The same warrior and face count as a success in the next test; the doubler alone turns the
// result into a fail. Availability is tallied all the same, and face 2 is logged as the 3 it
// shows.
TEST(RollLog, ANearWinHitUnderADoublerIsAFail) {
    LogFixture f;
    f.match.anyNumberForGTH = true;
    f.Warrior(16);
    f.seat().diceDoublersPowerEnable = true;
    f.Roll(2);
    ASSERT_EQ(f.dice->manipulationEvent, DiceManipulationEvents::NearWinning);
    EXPECT_EQ(f.log.detail["Dice Event Success"], "Fail");
    EXPECT_EQ(f.log.detail["Rolls Leading to GTH"], "(3; )");
    EXPECT_EQ(f.tallies.nearWinAvailableData[0], 1);
}

TEST(RollLog, ANearWinHitCountsTheLastPawnsRolls) {
    LogFixture f;
    f.match.anyNumberForGTH = true;
    f.Warrior(16);
    // This roll does not finish the pawn but still counts, so the hit on face 2 is logged as the
    // second roll.
    f.Roll(0);
    f.Roll(2);
    EXPECT_EQ(f.log.detail["Dice Event Success"], "Success");
    EXPECT_EQ(f.log.detail["Rolls used for GTH for Last Pawn"], "2");
}

TEST(RollLog, SeparationOnlyTalliesOnTheDriver) {
    LogFixture f;
    f.Warrior(2);
    // The rival stands at 20 against this seat's 2, the gap under which the roll picks the
    // separation event. Its outcome goes to index 2 of the two tallies and to neither detail
    // column.
    f.seat(1).progress = 20;
    f.seat().progress = 2;
    f.Roll(4);
    ASSERT_EQ(f.dice->manipulationEvent, DiceManipulationEvents::SeparationReduction);
    EXPECT_FALSE(f.log.detail.contains("Dice Event Run"));
    EXPECT_FALSE(f.log.detail.contains("Dice Event Success"));
    EXPECT_EQ(f.tallies.diceEventAvailableCount[2], 1);
    EXPECT_EQ(f.tallies.diceEventSuccessCount[2], 1);
}

TEST(RollLog, AFurtherReleaseIsCountedOnASixOrAOne) {
    struct Case {
        int face;
        PowerType powerUsed;
        const char* success;
    };
    // Faces 5 and 0 release a further pawn and face 3 does not. The third row repeats face 0 with
    // a Fence used, which alone makes it a fail.
    const Case cases[] = {{5, PowerType::NA, "Success"},
                          {0, PowerType::NA, "Success"},
                          {0, PowerType::Fence, "Fail"},
                          {3, PowerType::NA, "Fail"}};
    for (const Case& c : cases) {
        // A new fixture for each case keeps release counts and tallies from leaking into the next.
        LogFixture f;
        f.Warrior(0);
        f.Warrior(3);
        f.dice->powerUsed = c.powerUsed;
        f.Roll(c.face);
        EXPECT_EQ(f.log.detail["Dice Event Success"], c.success) << c.face;
        // The roll count is written on a success only, so the column's presence has to match the
        // expected result.
        EXPECT_EQ(f.log.detail.contains("Rolls used for release of Subsequent Pawn"),
                  std::string(c.success) == "Success");
        // The roll uses up the recorded power, so it has to be set again before every roll it
        // should affect.
        EXPECT_EQ(f.dice->powerUsed, PowerType::NA);
    }
}

TEST(RollLog, ReachesTheBusAtTheMatchsLogRows) {
    // The plain fixture leaves saveColumn as it is, so the values travel over the event. The two
    // row numbers differ so that the test can tell which one a detail column is sent with: csvRow,
    // 7.
    DiceFixture f;
    f.Warrior(4);
    f.match.csvRow = 7;
    f.match.rowNumber = 2;
    std::vector<std::tuple<int, QString, QString, bool>> raised;
    EventManager::SaveDataToSpecificColumnEvent.Subscribe(
        &raised, nullptr, [&](int row, const QString& column, const QString& value, bool summary) {
            raised.emplace_back(row, column, value, summary);
        });
    f.dice->GetDiceValue();
    // The handler holds references to this function's locals and must be removed before they go
    // out of scope.
    EventManager::SaveDataToSpecificColumnEvent.Unsubscribe(&raised, nullptr);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), std::make_tuple(7, QString("Dice Event Run"), QString("None"), false));
}

}  // namespace
