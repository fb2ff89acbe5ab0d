/*
 * Plays finished matches into a player's save and checks what the result leaves there: experience,
 * stars, wins, level progress, first-match flags and arena thresholds. The fixture gives its tests
 * a fresh save with one Thar record and a context naming the level, warrior and tables for
 * RecordMatch. Tests adjust the save or the match, then check the returned MatchRecord and the
 * save. UpdateStreak needs only a bare save.
 */
#include <gtest/gtest.h>

#include "menus/arena_tables.h"
#include "menus/match_result.h"
#include "shell/model/player_rules_context.h"

namespace {

using Model = PlayerSaveData;

struct ResultFixture : testing::Test {
    LevelSystem levels;
    ArenaProgressionData arenas = LoadArenaProgressionProd();
    PlayerRulesContext context;
    Model model;

    ResultFixture() {
        // Each row is a level and the total experience it starts at; the 190 of a single win stays
        // below the 300 of level 2, so no level-up disturbs the scores checked below.
        levels.rawFile = "1@0\n2@300\n3@700\n4@1200\n";
        EXPECT_FALSE(levels.LoadData().has_value());
        context.experience = &levels;
        context.arenas = &arenas;
        context.level = LevelDetails("Sand Gate");
        context.mode = LevelMode::TwoPlayer;
        context.layout = LayoutType::Circuit;
        context.warriorChosen = WarriorType::Red;
        model.isProfileCreated = model.oftueGameCompleted = true;
        model.totalWins = 2;
        auto& thar = model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::Circuit, 2, 0, 0,
                                                          0, Model::GameResult::Win);
        thar.isUnLocked = thar.isAvailable = true;
    }

    FinishedMatch Match(UserData::GameState end, int rank = 1) {
        FinishedMatch match;
        match.gamestate = end;
        match.rank = rank;
        match.warriorsCaptured = 2;
        match.powerData = {{PowerType::Arrows, 2}, {PowerType::Shield, 1}};
        match.gameMOV = 6;
        match.winsForLevel1 = 1;
        return match;
    }
    // Looks the record up afresh, since adding records to the vector can move it; Thar stays in
    // front because the tests only append.
    const Model::LevelDataPerMode& Thar() const { return model._levelPerModeData.front(); }
};

TEST_F(ResultFixture, AWinRecordsTheLevelTheWarriorAndTheExperience) {
    const MatchRecord record = RecordMatch(model, Match(UserData::GameState::WIN), {}, context);
    // Two captures at 30, three cards at 10 and 100 for first of two.
    EXPECT_EQ(record.totalXP, 60 + 30 + 100);
    EXPECT_EQ(record.starsEarned, 3);
    EXPECT_EQ(model._xpScore, 190);
    EXPECT_EQ(model.totalWins, 3);
    EXPECT_EQ(Thar()._gameWon, 3);
    ASSERT_EQ(Thar().levelProgressData.size(), 1u);
    EXPECT_EQ(Thar().levelProgressData[0].levelName, "Sand Gate");
    EXPECT_EQ(Thar().levelProgressData[0].starsAchived, 3);
    ASSERT_NE(model.FindWarrior(WarriorType::Red), nullptr);
    EXPECT_TRUE(model.FindWarrior(WarriorType::Red)->canLevelup);
    EXPECT_TRUE(model.battlefieldDatas.empty());  // cards count as cards only
    EXPECT_EQ(model._powerData.size(), 2u);
}

TEST_F(ResultFixture, ALossAndAQuitRecordTheirResultWithoutStarsOrBonus) {
    const MatchRecord lost = RecordMatch(model, Match(UserData::GameState::LOST), {}, context);
    EXPECT_EQ(lost.totalXP, 90);
    EXPECT_EQ(lost.starsEarned, 0);
    EXPECT_EQ(Thar()._gameLost, 1);
    EXPECT_EQ(Thar().levelProgressData.at(0).numberOfLosses, 1);
    // A win ranked second still adds to totalWins, but its margin of 6 brings no stars.
    const MatchRecord second = RecordMatch(model, Match(UserData::GameState::WIN, 2), {}, context);
    EXPECT_EQ(second.starsEarned, 0);
    EXPECT_EQ(second.totalXP, 90);  // second of two earns no bonus
    EXPECT_EQ(model.totalWins, 3);
}

TEST_F(ResultFixture, TheTutorialsForcedWinRecordsNoArenaOrLevelProgress) {
    FinishedMatch match = Match(UserData::GameState::WIN);
    match.isTutorial = true;
    // A copy, because a reference would compare the record with itself after the match.
    const Model::LevelDataPerMode before = Thar();
    const MatchRecord record = RecordMatch(model, match, {}, context);
    EXPECT_EQ(record.starsEarned, 0);
    EXPECT_EQ(record.totalXP, 190);
    EXPECT_EQ(Thar(), before);
    EXPECT_EQ(model.totalWins, 2);
    EXPECT_EQ(model._xpScore, 190);
}

TEST_F(ResultFixture, TheFirstMatchSetsItsFlagsAndRecordsNoArena) {
    struct Case {
        UserData::GameState end;
        bool won, lost;
    };
    for (const Case& c :
         {Case{UserData::GameState::WIN, true, false}, Case{UserData::GameState::LOST, false, true},
          Case{UserData::GameState::QUIT, false, false}}) {
        Model newcomer;
        newcomer._levelPerModeData = model._levelPerModeData;
        // Leftover progress, so that finding the list empty afterwards proves it was cleared.
        newcomer._levelPerModeData[0].levelProgressData.emplace_back("tutorial");
        RecordMatchBeforeProfile(newcomer);
        RecordMatch(newcomer, Match(c.end), {}, context);
        EXPECT_TRUE(newcomer.oftueGameCompleted);
        EXPECT_EQ(newcomer.oftueGameWon, c.won);
        EXPECT_EQ(newcomer.oftueGameLost, c.lost);
        EXPECT_TRUE(newcomer._levelPerModeData[0].levelProgressData.empty());
        // Even the won case leaves Thar's two earlier wins as they were.
        EXPECT_EQ(newcomer._levelPerModeData[0]._gameWon, 2);
    }
}

TEST_F(ResultFixture, AnUnrepairedArenaGetsItsSleepThresholdWhateverTheResult) {
    for (LayoutType layout : {LayoutType::Sprint, LayoutType::Collision2P})
        model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, layout, 0, 0, 0, 0, Model::GameResult::NA)
            .isBought = true;
    model.totalWins = 10;
    RecordMatch(model, Match(UserData::GameState::QUIT), {}, context);
    // A quit adds no win, so the threshold of 11 is one above the 10 wins held.
    EXPECT_EQ(Thar().winsForAvailable, 11);
    FinishedMatch off = Match(UserData::GameState::QUIT);
    off.arenaSleepSystem = false;
    // Back to zero, so a threshold written despite the switched-off system would show.
    model._levelPerModeData[0].winsForAvailable = 0;
    RecordMatch(model, off, {}, context);
    EXPECT_EQ(Thar().winsForAvailable, 0);
}

TEST(Streak, ALossKeepsItForARewindAndABonusQuitKeepsIt) {
    Model model;
    model.totalWinStreak = 4;
    EXPECT_FALSE(UpdateStreak(model, UserData::GameState::QUIT, true, true).challengeFails);
    EXPECT_EQ(model.totalWinStreak, 4);
    // The loss moves the streak of 4 into tempWinStreak and zeroes it; the challenge survives for
    // now.
    const StreakChange lost = UpdateStreak(model, UserData::GameState::LOST, false, true);
    EXPECT_EQ(lost.tempWinStreak, 4);
    EXPECT_FALSE(lost.challengeFails);
    EXPECT_EQ(model.totalWinStreak, 0);
    // The streak is already 0, so this loss has nothing to set aside and fails the challenge.
    EXPECT_TRUE(UpdateStreak(model, UserData::GameState::LOST, false, true).challengeFails);
    model.totalWinStreak = 2;
    // Unlike a loss, this quit fails the challenge at once, even with a streak of 2.
    EXPECT_TRUE(UpdateStreak(model, UserData::GameState::QUIT, false, true).challengeFails);
    EXPECT_EQ(model.totalWinStreak, 0);
    EXPECT_FALSE(UpdateStreak(model, UserData::GameState::WIN, false, true).tempWinStreak);
}

}  // namespace
