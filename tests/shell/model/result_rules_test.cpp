/*
 * Plays matches through the model's UpdateGameLevelData and checks what each result does to the
 * arena's own record, to the player's totals and to the other arenas. Play reports one match with
 * the fixture's context and Record looks the arena up afterwards, so a test sets up its next case
 * by changing the context or the model between matches. Most tests first append an empty record
 * for the arena, because a result that finds no record only creates one and skips the counters.
 * The framework builds a new fixture for each test, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace {

using Result = PlayerSaveData::GameResult;
using rules_test::RulesFixture;

struct ResultRulesTest : testing::Test, RulesFixture {
    // Records one match in the set-up arena, as the results screen does.
    void Play(Result result, int stars = 2, bool isTestWin = false) {
        // The 1 and 2 are warriors captured and lost. Quit and NA pass 0 for both the win and the
        // loss count, so any effect they have comes from the result value itself.
        model.UpdateGameLevelData(context.mode, context.layout, 1, 2, result == Result::Win ? 1 : 0,
                                  result == Result::Lost ? 1 : 0, result, stars, isTestWin, context);
    }
    // The reference leads into the model's own records, so writing through it changes the model.
    // Look the record up again after a Play that may append records, since growth can move them.
    PlayerSaveData::LevelDataPerMode& Record(LevelMode mode = LevelMode::ThreePlayer,
                                             LayoutType layout = LayoutType::YLayout) {
        auto* record = model.FindLevelRecord(mode, layout);
        EXPECT_NE(record, nullptr);
        return *record;
    }
};

TEST_F(ResultRulesTest, TheFirstResultOnlyCreatesTheRecord) {
    Play(Result::Win);
    ASSERT_EQ(model._levelPerModeData.size(), 1u);
    const auto& record = Record();
    EXPECT_EQ(record._gameWon, 1);
    EXPECT_EQ(record._warirorsCaptured, 1);
    EXPECT_EQ(record._warriorsLost, 2);
    EXPECT_EQ(record._lastGameResult, Result::Win);
    // The result that creates the record leaves the arena locked and moves no player total,
    // although the record already holds one win.
    EXPECT_FALSE(record.isUnLocked);
    EXPECT_EQ(model._gamesPlayed, 0);
    EXPECT_EQ(model.totalWins, 0);
    EXPECT_TRUE(record.levelProgressData.empty());
}

TEST_F(ResultRulesTest, StreaksFollowTheResults) {
    // With a record in place, the first Play takes the counting path instead of the creating one.
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);
    struct Step {
        Result result;
        int wins, losses;
    };
    // NA counts as a loss; Quit changes neither counter.
    const Step steps[] = {{Result::Win, 1, 0},  {Result::Win, 2, 0}, {Result::Quit, 2, 0},
                          {Result::Lost, 0, 1}, {Result::NA, 0, 2},  {Result::Win, 1, 0},
                          {Result::Lost, 0, 1}};
    // All steps share one record, so each expectation builds on the last: Lost after two wins
    // gives 0 and 1, NA raises the losses to 2, and the next Win clears them.
    for (const Step& step : steps) {
        Play(step.result);
        EXPECT_EQ(Record()._consecutiveWins, step.wins) << int(step.result);
        EXPECT_EQ(Record()._consecutiveLosses, step.losses) << int(step.result);
        EXPECT_EQ(Record()._lastGameResult, step.result);
    }
    // All seven steps count as games, the Quit included.
    EXPECT_EQ(model._gamesPlayed, 7);
}

TEST_F(ResultRulesTest, AQuitKeepsTheDriverPhaseAndStreaks) {
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);
    context.driver = PlayerRulesContext::Driver{.gamePhase = 2, .isFavourable = true};
    Play(Result::Lost);
    EXPECT_EQ(Record()._previousPhase, 2);
    EXPECT_TRUE(Record()._isPreviousFavourable);

    // Both values differ from those the loss stored, so a Quit that copied the driver state would
    // show up in the checks.
    context.driver = PlayerRulesContext::Driver{.gamePhase = 1, .isFavourable = false};
    Play(Result::Quit);
    EXPECT_EQ(Record()._previousPhase, 2);
    EXPECT_TRUE(Record()._isPreviousFavourable);
    EXPECT_EQ(Record()._consecutiveLosses, 1);
    EXPECT_EQ(Record()._lastGameResult, Result::Quit);
    EXPECT_TRUE(Record().isUnLocked);  // every recorded match opens its arena
}

TEST_F(ResultRulesTest, LossesAndWinsKeepTheLevelsProgress) {
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);
    Play(Result::Lost);
    Play(Result::Lost);
    // Both losses were at the same level name, so they share one entry instead of adding two.
    ASSERT_EQ(Record().levelProgressData.size(), 1u);
    EXPECT_EQ(Record().levelProgressData[0].numberOfLosses, 2);
    EXPECT_TRUE(Record().levelProgressData[0].isStartedOnce);
    EXPECT_FALSE(Record().levelProgressData[0].isCompleted);

    // A new level name gets its own entry behind the first, which keeps its two losses.
    context.level = LevelDetails(QStringLiteral("Dandak 2"));
    Play(Result::Win, 3);
    ASSERT_EQ(Record().levelProgressData.size(), 2u);
    const auto& won = Record().levelProgressData[1];
    EXPECT_EQ(won.levelName, "Dandak 2");
    EXPECT_TRUE(won.isStartedOnce);
    EXPECT_TRUE(won.isCompleted);
    EXPECT_EQ(won.starsAchived, 3);

    // A test win always appends an entry named after the new win count.
    Play(Result::Win, 1, true);
    // The two losses do not enter the name: the three-star win made the win count 1 and this one
    // makes it 2.
    EXPECT_EQ(Record().levelProgressData.back().levelName, "2");
}

TEST_F(ResultRulesTest, AWinCountsPerWarriorAndOutsideBonusLevels) {
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);
    Play(Result::Win);
    context.driver = PlayerRulesContext::Driver{.isBonusLevel = true};
    Play(Result::Win);
    // The bonus win raises the overall total and the warrior's count to 2, but leaves the
    // non-bonus total and the win streak at 1.
    EXPECT_EQ(model.totalWins, 2);
    EXPECT_EQ(model.totalNonBonusWins, 1);
    EXPECT_EQ(model.totalWinStreak, 1);
    EXPECT_EQ(model.winsPerWarriorData,
              (std::vector<PlayerSaveData::WinsPerWarriorData>{{WarriorType::Green, 2}}));
}

TEST_F(ResultRulesTest, AWinUnlocksArenasByTheirSource) {
    AddArena(LevelMode::ThreePlayer, LayoutType::YLayout, SourceofUnlock::BattleWins, 0);
    AddArena(LevelMode::TwoPlayer, LayoutType::Collision2P, SourceofUnlock::BattleWins, 2);
    AddArena(LevelMode::TwoPlayer, LayoutType::Sprint, SourceofUnlock::Jigsaws, 1);
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);

    // After this win the total is 1, short of the 2 that Collision2P needs, and no jigsaw is
    // solved for Sprint. Only the played arena opens, so only it sends an event.
    Play(Result::Win);
    ASSERT_EQ(model._levelPerModeData.size(), 3u);  // the missing arenas get records
    EXPECT_FALSE(Record(LevelMode::TwoPlayer, LayoutType::Collision2P).isUnLocked);
    EXPECT_FALSE(Record(LevelMode::TwoPlayer, LayoutType::Sprint).isUnLocked);
    EXPECT_EQ(unlocked,
              (std::vector<std::pair<LayoutType, LevelMode>>{{LayoutType::YLayout, LevelMode::ThreePlayer}}));

    model.totalJigsawSolved = 1;
    // Both waiting arenas open on the same win: the total reaches 2 for Collision2P, and the
    // jigsaw count set by hand meets Sprint's 1. A solved jigsaw takes effect here at the next
    // win.
    Play(Result::Win);
    EXPECT_TRUE(Record(LevelMode::TwoPlayer, LayoutType::Collision2P).isUnLocked);
    EXPECT_TRUE(Record(LevelMode::TwoPlayer, LayoutType::Sprint).isUnLocked);
    EXPECT_EQ(unlocked.size(), 3u);  // each arena's event once

    // A raised requirement locks an arena again and forgets its played flag.
    Record(LevelMode::TwoPlayer, LayoutType::Collision2P).isOneGamePlayed = true;
    model.additionalWinRequirement = 5;
    // This is the third win, and the extra 5 puts Collision2P's requirement out of its reach
    // again.
    Play(Result::Win);
    EXPECT_FALSE(Record(LevelMode::TwoPlayer, LayoutType::Collision2P).isUnLocked);
    EXPECT_FALSE(Record(LevelMode::TwoPlayer, LayoutType::Collision2P).isOneGamePlayed);
    EXPECT_TRUE(Record().isUnLocked);  // the played arena stays open whatever its requirement
}

TEST_F(ResultRulesTest, MoreThanThreeBoughtArenasBelowTwentyWinsMakeWaitingArenasUnavailable) {
    const LayoutType layouts[] = {LayoutType::Circuit, LayoutType::Sprint, LayoutType::Dash,
                                  LayoutType::Collision2P};
    for (LayoutType layout : layouts) {
        // The reference is used only before the next emplace_back, which may move the records.
        auto& bought =
            model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, layout, 5, 0, 0, 0, Result::NA);
        bought.isBought = true;
    }
    model._levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, Result::NA);
    model._levelPerModeData[0].winsForAvailable = 10;  // waits beyond the win to come
    model._levelPerModeData[1].winsForAvailable = 1;   // reached by it

    // The win makes the total 1. That meets record 1's wait, which drops to 0, while record 0
    // still waits for 10 and becomes unavailable.
    Play(Result::Win);
    EXPECT_FALSE(model._levelPerModeData[0].isAvailable);
    EXPECT_EQ(model._levelPerModeData[0].winsForAvailable, 10);
    EXPECT_TRUE(model._levelPerModeData[1].isAvailable);
    EXPECT_EQ(model._levelPerModeData[1].winsForAvailable, 0);

    // Three is not more than three, so the next win frees every record, even record 0, whose wait
    // of 10 is far from met at two wins.
    model._levelPerModeData[3]._gameWon = 20;  // now only three wait
    Play(Result::Win);
    for (const auto& record : model._levelPerModeData) {
        EXPECT_TRUE(record.isAvailable);
        EXPECT_EQ(record.winsForAvailable, 0);
    }
}

TEST_F(ResultRulesTest, TheCurrentLevelIsFoundOrAppended) {
    bool appended = false;
    // With no record for the arena yet, the call creates the record as well as the level entry.
    // The last result stays NA because no match has been played.
    const auto entry = model.GetCurrentLevel(context, &appended);
    EXPECT_TRUE(appended);
    EXPECT_EQ(entry.levelName, "Dandak 1");
    EXPECT_EQ(Record().levelProgressData.size(), 1u);
    EXPECT_EQ(Record()._lastGameResult, Result::NA);

    // Marking the stored entry proves that the second call finds it by the context's level instead
    // of building a new one.
    Record().levelProgressData[0].numberOfLosses = 4;
    EXPECT_EQ(model.GetCurrentLevel(context, &appended).numberOfLosses, 4);
    EXPECT_FALSE(appended);
}

}  // namespace
