/*
 * Fixes the text form in which the player's model is saved. Models are written to JSON and
 * compared with literal text, so the names, order and default values of the keys are all part of
 * the check. Reading is tested the other way round: absent keys keep their defaults, unknown keys
 * are ignored, and a value of the wrong kind throws an error that names its place.
 */
#include "shell/model/player_save_data.h"

#include <gtest/gtest.h>

namespace {

// The stored form of a new model, written out by hand from the field list: every key in order, no blanks.
constexpr const char* kDefaultModelJson =
    R"({"ftueClass":{"firstStartFtue":false,"firstMatchStartFtue":false,"firstDiceFtue":false,)"
    R"("firstPowerFtue":false,"firstCaptureFtue":false,"firstTolvane":false,"first6Roll":false,)"
    R"("firstgoHeaven":false,"firstGTHWin":false,"firstFinalRound":false,"firstHelpButtonFtue":false,)"
    R"("safeFtue":false,"spikeFtue":false,"springFtue":false,"jailFtue":false,"skullFtue":false,)"
    R"("recardFtue":false,"rerollFtue":false},)"
    R"("skinCollections":{"diceSkins":[0,1],"selectedDiceSkin":0,"weaponSkins":[1],"selectedWeaponSkin":1,)"
    R"("castleSkins":[0],"selectedCastleSkin":0},)"
    R"("skinCastleCollectionOpened":false,"skinDiceCollectionOpened":false,"pandavTabClickedOnce":false,)"
    R"("turnTime":"","_name":"","_country":0,"_gender":0,"_avatarId":"0",)"
    R"("userId":"Press SAVE to generate Unique ID","isGooglePlayAuthValid":false,"autoLoginTried":false,)"
    R"("lastLoginTry":0,"firstSplashScreenStarted":false,"canAdsShow":true,"isCutSceneWatched":false,)"
    R"("isFTUEStarted":false,"isFTUECompleted":false,"isFTUERewardClaimed":false,"isJigsawFtuesCompleted":0,)"
    R"("isGuestLoggedin":false,"isProfileCreated":false,"musicMuted":false,"sfxMuted":false,)"
    R"("isCameraToggled":false,"isVibrationActive":true,"isFpsDisplayed":false,"QualitySettings":4,)"
    R"("isbenchmarkDone":false,"oftueGameCompleted":false,"oftueGameWon":false,"oftueGameLost":false,)"
    R"("additionalWinRequirement":0,"previousMusic1":0,"previousMusic2":0,"achivementsList":[],)"
    R"("battlefieldDatas":[],"_levelmode":[],"_levelprogressData":[],"_warriorSelected":[],"_powerData":[],)"
    R"("completedAchievements":[],"achivementsDone_1":false,"achivementsDone_2":false,)"
    R"("achivementsDone_3":false,"achivementsDone_4":false,"achivementsDone_5":false,)"
    R"("achivementsDone_6":false,"fakeEnemyProfiles":[],"lastDate":"","completedDailyMissions":[],)"
    R"("dailyMissionData":{"todayInitalWins":0,"todayInitalPowers":0,"todayInitalCaptures":0,)"
    R"("adOneUnAvailable":false,"adTwoUnAvailable":false,"adThreeUnAvailable":false},)"
    R"("piggyEndTime":0,"piggyEndDate":"","dailyRewardClaimed":false,"dailyRewardClaimCount":0,)"
    R"("rouletteEndTime":0,"rouletteEndDate":"","zuzuvidRouletteClaimed":false,"zuzuvidRouletteSpinCount":0,)"
    R"("_xpScore":0,"_levelNumber":1,"_gamesPlayed":0,"_levelPerModeData":[],"_jigsawLevelData":[],)"
    R"("storyPuzzlesProgress":{"completedPuzzles":0,"activeStory":{"incorrectIndexes":[],"isHintUsed":false}},)"
    R"("isFontAsul":true,"isStoryFtueComplete":false,"isStoryFtueBookOpened":false,)"
    R"("isStoryFtuePageFlipped":false,"isStoryGameFingerFtueComplete":false,)"
    R"("isStoryGameFingerFtuePartialComplete":false,"isMenuFtueComplete":false,"storyFtueStepsCompleted":0,)"
    R"("reRollUnlockVal":1,"reCardUnlockVal":2,"totalWins":0,"totalNonBonusWins":0,"winsPerWarriorData":[],)"
    R"("totalJigsawSolved":0,"wildCardDialogueIndex":0,"MidgameAdDialogueIndex":0,"totalWinStreak":0,)"
    R"("currentWinStreak":0,"streakChallengeEndDate":"","streakChallengeEndTime":0,)"
    R"("streakChallengeStarted":false,"streakChallengePlayedStartAnim":false,"rudidChallengeEndDate":"",)"
    R"("rudidChallengeEndTime":0,"rudidChallengeStarted":false,"rudidChallengePlayedStartAnim":false,)"
    R"("rudidChallengeWins":0,"rudidChallengeLastWinCount":0,"rudidChallengeEndWins":0,"appearedEnemies":[],)"
    R"("appearedBattleFields":[],"hasXPChest":false,"xpChestCoins":0,"repairedArenas":[],"nightArenas":[],)"
    R"("warriorsUnlocked":0,"offlineTransaction":[],"offlineBalance":[],"removeAdsBought":false})";

TEST(PlayerSaveDataTest, NewModelHasExactlyTheStoredForm) {
    // The comparison is exact, so adding, renaming or moving a field, or changing a default, fails
    // here until the constant is changed with it. Keys are spelled as they are stored, odd
    // spellings included, because a save written under one name would not be found under another.
    EXPECT_EQ(engine::ToJsonText(PlayerSaveData{}), kDefaultModelJson);
}

TEST(PlayerSaveDataTest, SaveDocumentWrapsTheModelAndWallet) {
    // Four different counts are used, so two wallet fields that were swapped would show in the
    // text.
    SaveData document(PlayerSaveData{}, BoosterCounts{3, 2, 1, 500});
    // The model's text is the same constant as above, which shows that it is nested unchanged
    // between the sign-in flags and the wallet.
    EXPECT_EQ(engine::ToJsonText(document),
              std::string(R"({"isGooglePlayAuthValid":false,"isLoggedIn":false,"playerSaveData":)") +
                  kDefaultModelJson +
                  R"(,"boosterCounts":{"reRollCount":3,"reCardCount":2,"reWindCount":1,"coinCount":500}})");
}

// Nested records and lists are written field by field, in their own declared order.
TEST(PlayerSaveDataTest, NestedRecordsKeepTheirKeyOrder) {
    // The numbers 1 to 4 differ, so each constructor argument can be followed to its key.
    // Enumerations are stored as numbers: in the expected text TwoPlayer is 1, Sprint is 2 and
    // Lost is 1. Reordering an enumeration would therefore change the meaning of existing saves.
    PlayerSaveData::LevelDataPerMode arena(LevelMode::TwoPlayer, LayoutType::Sprint, 1, 2, 3, 4,
                                           PlayerSaveData::GameResult::Lost);
    // Building a level's progress from its name alone already marks it as started once.
    arena.levelProgressData.emplace_back(QStringLiteral("Dwarka 1"));
    EXPECT_EQ(
        engine::ToJsonText(arena),
        R"({"levelMode":1,"levelLayout":2,"_gameWon":1,"_gameLost":2,"_warirorsCaptured":3,)"
        R"("_warriorsLost":4,"isUnLocked":false,"isOneGamePlayed":false,"_lastGameResult":1,)"
        R"("_consecutiveWins":0,"_consecutiveLosses":0,"_previousPhase":0,"_isPreviousFavourable":false,)"
        R"("isAvailable":false,"isBought":false,"winsForAvailable":0,"levelProgressData":[{"levelName":)"
        R"("Dwarka 1","numberOfLosses":0,"isStartedOnce":true,"isCompleted":false,"starsAchived":0}]})");
    // The constructor sets only the type, the selection count and isPlayedOnce. The other values
    // are the record's defaults, among them isAvaiable, which starts as true, and currentLevel,
    // which starts at 1.
    EXPECT_EQ(
        engine::ToJsonText(PlayerSaveData::WarriorData(WarriorType::Teal, 1, true)),
        R"({"warriorType":9,"warriorSelected":1,"isPlayedOnce":true,"isAvaiable":true,)"
        R"("isForeverUnlocked":false,"resetValue":0,"tempUnlockWins":0,"gamesWon":0,"isUnlocked":false,)"
        R"("currentLevel":1,"canLevelup":false})");
}

TEST(PlayerSaveDataTest, ReadsToleratingMissingAndUnknownKeys) {
    // No skins, no nested records, an unknown key and one changed field.
    const auto model =
        engine::FromJsonText<PlayerSaveData>(R"({"_name":"Arjun","futureField":[1,2],"totalWins":7})");
    EXPECT_EQ(model._name, "Arjun");
    EXPECT_EQ(model.totalWins, 7);
    EXPECT_EQ(model.skinCollections, PlayerSaveData::SkinCollections{});
    // The skins are also checked by value, because their default is not an empty list: a new
    // player owns two dice skins, stored as 0 and 1. A reader that cleared lists for absent keys
    // would take them away.
    EXPECT_EQ(model.skinCollections.diceSkins, (std::vector<DiceType>{DiceType::Marble, DiceType::Teak}));
    // Two more defaults that are neither zero nor false, so a field that was merely zeroed would
    // be noticed.
    EXPECT_EQ(model._levelNumber, 1);
    EXPECT_TRUE(model.isFontAsul);
    // The unknown key is dropped by the next write.
    EXPECT_EQ(engine::ToJsonText(model).find("futureField"), std::string::npos);
}

TEST(PlayerSaveDataTest, RoundTripsEveryKindOfField) {
    // Each field set below gets a value other than its default. A field lost on the way would come
    // back as the default and make the comparison fail.
    PlayerSaveData model;
    model._name = QStringLiteral(
        "<color=#ff0000>\"अर्जुन\" 🏹</color>");  // markup, quotes, Devanagari, emoji
    model._gender = PlayerSaveData::GENDER::FEMALE;
    // The time is kept as plain text, so all seven digits of the fraction have to come back, which
    // parsing it into a date could lose.
    model.turnTime = QStringLiteral("2026-12-28T20:10:16.1230000+00:00");
    // A list of enumerations, followed by lists of records, a list inside a nested record and a
    // record replaced as a whole, so each way of nesting is written and read at least once.
    model.appearedBattleFields = {Battlefield::Thar, Battlefield::Dwarka};
    model.fakeEnemyProfiles.push_back(
        {QStringLiteral("Bhima"), QStringLiteral("India"), QStringLiteral("art/flags/in")});
    model._jigsawLevelData.push_back({1, {4, 9}});
    model.storyPuzzlesProgress.activeStory.incorrectIndexes = {2, 5};
    model.offlineTransaction.emplace_back(QStringLiteral("xp"), 50);
    model.dailyMissionData = DailyMissionData(3, 4, 5);
    model.removeAdsBought = true;
    // The whole model is compared, so a change that leaks into a field not set above is caught as
    // well.
    EXPECT_EQ(engine::FromJsonText<PlayerSaveData>(engine::ToJsonText(model)), model);
}

TEST(PlayerSaveDataTest, AValueOfTheWrongKindIsAnErrorNamingItsPath) {
    try {
        // The value 9 is a number, as the field expects, but no result has it, so the reader has
        // to check the range and not just the kind.
        engine::FromJsonText<PlayerSaveData>(R"({"_levelPerModeData":[{"_lastGameResult":9}]})");
        // FAIL() returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "a result of 9 was accepted";
    } catch (const engine::RecordError& error) {
        // The path gives the list, the entry counted from 0 and the field, enough to find the bad
        // value in a large save.
        EXPECT_EQ(error.Path(), "_levelPerModeData[0]._lastGameResult");
    }
    // A number is not turned into text for a string field; it is refused.
    EXPECT_THROW(engine::FromJsonText<PlayerSaveData>(R"({"_name":5})"), engine::RecordError);
}

}  // namespace
