// Daily missions and achievements: progress derived from the model's counters, the day's reset against the
// server date, the claims and their reward rows.
#include "core/dev_settings.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// Replaces the counters instead of adding to them. The cards are split over two powers so that a
// total has to be summed; taking the second share as the remainder keeps odd numbers exact, as 45
// gives 22 and 23. All wins and captures fall on one mode and layout.
void SetTotals(PlayerSaveData& model, int wins, int cards, int captures) {
    model.totalWins = wins;
    model._powerData = {{PowerType::Arrows, cards / 2}, {PowerType::Shield, cards - cards / 2}};
    model._levelPerModeData = {
        {LevelMode::TwoPlayer, LayoutType::YLayout, wins, 0, captures, 0, PlayerSaveData::GameResult::Win}};
}

// Starts every test from 10 wins, 40 cards and 25 captures, which become the baselines when the
// first daily reset runs.
class Missions : public LiveOpsTest {
protected:
    void SetUp() override {
        PlayerSaveData model = Veteran();
        SetTotals(model, 10, 40, 25);
        StorePlayer(model);
        Open();
    }
    // Edits a copy of the player and hands it back to the hub. Mission values do not follow by
    // themselves: call UpdateMissions afterwards to work them out again.
    void Change(const std::function<void(PlayerSaveData&)>& change) {
        PlayerSaveData model = hub().playerSaveData();
        change(model);
        hub().SetPlayerSaveData(model);
    }
    int Value(const char* id) { return features().Mission(id)->currentValue; }
};

// A mission's value is the running total less the total stored at the day's reset. After the first
// change, wins give 12 - 10 = 2 for Daily4, cards 45 - 40 = 5 for Daily2, and captures 25 - 25 = 0
// for Daily3.
TEST_F(Missions, ProgressCountsFromTheDaysBaselines) {
    FetchDate("2026-12-28T09:00:00Z");
    features().RunDailyReset();
    EXPECT_EQ(Value("Daily4"), 0);
    EXPECT_EQ(Value("Daily1"), features().Mission("Daily1")->maxValue);
    Change([](PlayerSaveData& m) { SetTotals(m, 12, 45, 25); });
    features().UpdateMissions();
    EXPECT_EQ(Value("Daily4"), 2);
    EXPECT_EQ(Value("Daily2"), 5);
    EXPECT_EQ(Value("Daily3"), 0);
    // Daily5 adds the others up (1 + 5 + 0 + 2), past its own target.
    EXPECT_EQ(Value("Daily5"), 8);
    // Captures are now 50 - 25 = 25 over the baseline, which is cut to the mission's target.
    Change([](PlayerSaveData& m) { SetTotals(m, 12, 45, 50); });
    features().UpdateMissions();
    EXPECT_EQ(Value("Daily3"), features().Mission("Daily3")->maxValue) << "capped at its target";
    // 30 - 40 gives -10. The value has no floor at zero; only the description shows such a value
    // as 0.
    Change([](PlayerSaveData& m) { SetTotals(m, 12, 30, 50); });
    features().UpdateMissions();
    EXPECT_LT(Value("Daily2"), 0) << "an older copy of the model reads below the baseline";
}

// Goes through no date, a first date, the same day and the next day. What decides is the calendar
// day of the server date, not the time passed: the last two readings are only two seconds apart.
TEST_F(Missions, TheDayResetsOnANewServerDateOnly) {
    features().RunDailyReset();
    EXPECT_TRUE(model().lastDate.isEmpty()) << "no server date read yet: nothing to compare with";

    FetchDate("2026-12-28T09:00:00Z");
    features().RunDailyReset();
    EXPECT_EQ(model().lastDate, "2026 - 12 - 28");
    // The first reset takes the player's current totals as the baselines.
    EXPECT_EQ(model().dailyMissionData, (DailyMissionData{10, 40, 25}));
    features().UpdateMissions();
    features().ClaimMission(*features().Mission("Daily1"));
    game.Step(1);
    // One more win after the reset, so that a baseline kept (10) can be told from one taken again
    // (11).
    Change([](PlayerSaveData& m) { SetTotals(m, 11, 40, 25); });

    FetchDate("2026-12-28T23:59:59Z");
    features().RunDailyReset();
    EXPECT_EQ(model().completedDailyMissions, std::vector<QString>{"Daily1"}) << "same day: claims stay";
    EXPECT_EQ(model().dailyMissionData.todayInitalWins, 10);

    FetchDate("2026-12-29T00:00:01Z");
    features().RunDailyReset();
    EXPECT_TRUE(model().completedDailyMissions.empty());
    // The new day starts from 11 wins, so Daily4 reads 11 - 11 = 0.
    EXPECT_EQ(model().dailyMissionData.todayInitalWins, 11);
    EXPECT_EQ(Value("Daily4"), 0);
}

TEST_F(Missions, AClaimPaysItsRowOnceAndCountsAsClaimed) {
    FetchDate("2026-12-28T09:00:00Z");
    features().RunDailyReset();
    features().UpdateMissions();
    EXPECT_EQ(features().GetUnClaimedMissions(), 1);  // Daily1 is complete whenever it is evaluated
    // A copy, so the claim below cannot change it.
    const BoosterCounts before = wallet().boosterCounts;
    features().ClaimMission(*features().Mission("Daily1"));
    EXPECT_EQ(wallet().GetCoinCount(), before.coinCount + 100);  // row 1 of the mission table
    // The mission is still complete, but a claimed one no longer counts here.
    EXPECT_EQ(features().GetUnClaimedMissions(), 0);
    EXPECT_EQ(CountOf("Mission_Claimed_Daily1"), 1u);
    EXPECT_EQ(rewards().returnScreen, ScreenNames::DailyMissions);
}

// An ordinary mission's row is the number in its id. An advertisement mission's row lies past the
// list, 9 for DailyRV2 with eight missions, so a change in the list's length has to be matched in
// the reward table.
TEST_F(Missions, AdvertisementMissionsUseTheRowsAfterTheList) {
    const size_t n = features().dailyMissionSOs.size();
    ASSERT_EQ(n, 8u);
    EXPECT_EQ(features().Mission("Daily3")->RewardRow(n), 3);
    EXPECT_EQ(features().Mission("DailyRV2")->RewardRow(n), 9);
    // Daily5 adds up the other missions, so a single pass down the list can work it out only if
    // they come before it.
    EXPECT_EQ(features().dailyMissionSOs.back().id, "Daily5");
}

// No advertisement is shown. The id in adRewardSO says which mission the reward is for, and it
// must be set before EarnAdMission, which marks that one as used and leaves the other open.
TEST_F(Missions, AnEarnedAdvertisementCompletesItsMission) {
    FetchDate("2026-12-28T09:00:00Z");
    features().RunDailyReset();
    features().adRewardSO = "DailyRV2";
    features().EarnAdMission();
    EXPECT_TRUE(model().dailyMissionData.adTwoUnAvailable);
    EXPECT_FALSE(model().dailyMissionData.adOneUnAvailable);
    EXPECT_TRUE(features().Mission("DailyRV2")->IsComplete());
    EXPECT_FALSE(features().Mission("DailyRV1")->IsComplete());
}

TEST_F(Missions, ADeveloperFlagForcesAMission) {
    FetchDate("2026-12-28T09:00:00Z");
    features().RunDailyReset();
    // The flags go by mission number, not by place in the list: the fifth flag forces Daily5,
    // although Daily5 is the last of eight.
    DevSettings::instance()->completedDailies = {false, false, false, false, true, false, false, false};
    features().UpdateMissions();
    EXPECT_TRUE(features().Mission("Daily5")->IsComplete());
    EXPECT_FALSE(features().Mission("Daily4")->IsComplete());
}

// Achievements.

AchivementSO Kind(AchivementKind kind) {
    AchivementSO achievement;
    achievement.kind = kind;
    return achievement;
}

// The progress shown is held between 0 and the target, so 7 of 5 reads 5/5 and -2 reads 0/5.
TEST(MissionRows, ACountedMissionLeadsWithItsProgressAsFarAsTheBarGoes) {
    DailyMissionSO counted{.id = "Daily5", .descriptionString = "Finish the others.", .maxValue = 5};
    for (const auto& [value, line] : std::vector<std::pair<int, QString>>{
             {3, "3/5 Finish the others."}, {7, "5/5 Finish the others."}, {-2, "0/5 Finish the others."}}) {
        counted.currentValue = value;
        EXPECT_EQ(counted.Description(), line) << value;
    }
    // An advertisement mission shows no progress; its {count} is filled in from descrptionCount.
    const DailyMissionSO ad{.id = "DailyRV2",
                            .descriptionString = "Watch for {count} coins.",
                            .maxValue = 1,
                            .descrptionCount = 150};
    EXPECT_EQ(ad.Description(), "Watch for 150 coins.");
}

TEST(Achievements, EachKindReadsItsCounter) {
    PlayerSaveData model;
    SetTotals(model, 7, 9, 4);
    model._warriorSelected = {{WarriorType::Green, 3, true}};
    // Differs from the 3 above, so the test shows that the warrior achievement reads gamesWon.
    model._warriorSelected[0].gamesWon = 6;
    model._levelNumber = 12;

    struct Case {
        AchivementSO achievement;
        int value;
    };
    std::vector<Case> cases;
    AchivementSO arena = Kind(AchivementKind::ArenaAchivements);
    arena.levelMode = LevelMode::TwoPlayer;
    arena.layoutType = LayoutType::YLayout;
    cases.push_back({arena, 7});
    arena.layoutType = LayoutType::Circuit;
    cases.push_back({arena, 0});  // never played there
    // The layout is still Circuit, which has no entry, but allLevels makes the filter irrelevant
    // and all 7 wins count.
    arena.allLevels = true;
    cases.push_back({arena, 7});
    AchivementSO capture = Kind(AchivementKind::CaptureAchivements);
    cases.push_back({capture, 0});
    capture.allLevels = true;
    cases.push_back({capture, 4});
    AchivementSO power = Kind(AchivementKind::PowerAchivements);
    cases.push_back({power, 0});
    // Both powers are summed: 9 / 2 = 4 arrows and 5 shields give 9.
    power.allPowers = true;
    cases.push_back({power, 9});
    AchivementSO warrior = Kind(AchivementKind::WarriorAchivements);
    warrior.warriorType = WarriorType::Green;
    cases.push_back({warrior, 6});
    warrior.warriorType = WarriorType::Red;
    cases.push_back({warrior, 0});
    cases.push_back({Kind(AchivementKind::XpAchivements), 12});
    for (Case& c : cases) {
        // A wrong value to begin with, so that a kind which leaves it untouched fails even where 0
        // is expected.
        c.achievement.currentValue = 99;
        c.achievement.CalculateValue(model);
        EXPECT_EQ(c.achievement.currentValue, c.value) << int(c.achievement.kind);
    }
}

TEST(Achievements, TheShippedListIsWholeAndOrdered) {
    const std::vector<QString> order = LoadAchievementOrder();
    const AchivementsListSO list = LoadAchievements(order);
    EXPECT_GE(list.allAchivementSOs.size(), 30u);
    EXPECT_EQ(list.allAchivementSOs.size(), order.size());
    // An achievement missing from the ordered list would have no reward row: the load stops.
    EXPECT_THROW(LoadAchievements({order.begin(), order.end() - 1}), std::runtime_error);
    // Rows count from 1 and the first match wins, so B at index 1 gives 2 despite the later B. A
    // title not in the list gives 0, which is no achievement's row.
    EXPECT_EQ(AchievementRewardRow({"A", "B", "C", "B"}, "B"), 2);
    EXPECT_EQ(AchievementRewardRow({"A"}, "Z"), 0);
}

TEST_F(Missions, ClaimingAnAchievementPaysItsRowAndRecordsItsTitle) {
    PlayerSaveData changed = hub().playerSaveData();
    changed._levelNumber = 40;  // every level achievement complete
    hub().SetPlayerSaveData(changed);
    features().InitAchivemnets();
    const int complete = features().GetCompletedAchivements();
    EXPECT_GT(complete, 0);
    EXPECT_EQ(features().GetUnClaimedAchivements(), complete);

    const AchivementSO& third = features().achivementsSO.allAchivementSOs[2];
    // The reward row comes from the title's place in the ordered list, so the two lists must agree
    // here for the third achievement to mean row 3.
    ASSERT_EQ(features().achievementOrderList[2], third.titleString);
    // A small table in place of the shipped one: below the heading, row 3 pays 300, a sum no other
    // row has.
    rewards().achievementRewards = RewardTable::Parse("Coins\n1\n2\n300\n4\n", "test.csv");
    const int coins = wallet().GetCoinCount();
    features().ClaimAchievement(third);
    EXPECT_EQ(wallet().GetCoinCount(), coins + 300);
    EXPECT_EQ(model().completedAchievements, std::vector<QString>{third.titleString});
    EXPECT_EQ(CountOf("Acheivement_Completed_" + third.titleString.toStdString()), 1u);
}

TEST_F(Missions, AchievementMilestonesAreLoggedOnce) {
    PlayerSaveData changed = hub().playerSaveData();
    SetTotals(changed, 1, 0, 0);  // First Victory only
    changed._levelNumber = 1;
    // SetTotals also wrote a win for one mode and layout, which arena achievements would count.
    // Clearing it leaves the total of 1 win alone.
    changed._levelPerModeData.clear();
    hub().SetPlayerSaveData(changed);
    features().InitAchivemnets();
    EXPECT_EQ(features().GetCompletedAchivements(), 1);
    // Counting again must not log the milestone a second time. The event's name ends in the number
    // complete, here 1.
    features().GetCompletedAchivements();
    EXPECT_EQ(CountOf("Total_Missions_Complete_1"), 1u);
}

}  // namespace
}  // namespace liveops_test
