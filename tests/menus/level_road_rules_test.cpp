/*
 * Pins down, without any scene, the rules that turn saved progress into the level road. Won and
 * Lost build single entries, which go either straight into ComputeRoadLooks or through
 * ModelWithArena into a model. RepairLevelProgress changes that model in place, and Progress reads
 * the entries back. The last test covers when ShowsFirstVisitHint holds.
 */
#include <gtest/gtest.h>

#include "menus/level_road_rules.h"

namespace {

using Entry = PlayerSaveData::LevelProgressData;
using Look = LevelLook;
// Short names let each expected road in the case table read as one row from the first level up.
constexpr Look C = Look::Completed, N = Look::Current, L = Look::Locked;

Entry Won(const char* name, int stars) {
    Entry entry{QString(name)};
    entry.UpdateLevelWonData(stars);
    return entry;
}
// The entry stays incomplete but counts one loss, which the repair test later expects to find
// untouched.
Entry Lost(const char* name) {
    Entry entry{QString(name)};
    entry.UpdateLevelLossData();
    return entry;
}

TEST(RoadLooks, FollowTheArenaProgress) {
    struct Case {
        const char* what;
        std::vector<Entry> progress;
        size_t levels;
        std::vector<Look> looks;
        // Zero-based, so 1 means the second level is active.
        std::optional<size_t> active;
    };
    const Case cases[] = {
        {"nothing played", {}, 4, {N, L, L, L}, 0},
        {"level 1 lost", {Lost("a")}, 4, {N, L, L, L}, 0},
        {"level 1 won", {Won("a", 2)}, 4, {C, N, L, L}, 1},
        {"two won", {Won("a", 1), Won("b", 3)}, 4, {C, C, N, L}, 2},
        {"level 3 lost", {Won("a", 1), Won("b", 3), Lost("c")}, 4, {C, C, N, L}, 2},
        {"all won: none current, centred on the last",
         {Won("a", 1), Won("b", 2), Won("c", 3)},
         3,
         {C, C, C},
         2},
        {"a one-level road won", {Won("a", 1)}, 1, {C}, 0},
    };
    for (const Case& c : cases) {
        const RoadLooks road = ComputeRoadLooks(c.progress, c.levels);
        EXPECT_EQ(road.looks, c.looks) << c.what;
        EXPECT_EQ(road.activeLevel, c.active) << c.what;
    }
    // Stars are filled up to the level count: the wins give 1 and 3, while the lost level and the
    // one without an entry both give 0.
    const RoadLooks road = ComputeRoadLooks({Won("a", 1), Won("b", 3), Lost("c")}, 4);
    EXPECT_EQ(road.stars, (std::vector<int>{1, 3, 0, 0}));
}

// The win count and the entries are set independently, so a test can make them disagree, such as
// three wins with no entries.
PlayerSaveData ModelWithArena(int won, std::vector<Entry> progress) {
    PlayerSaveData model;
    auto& record = model._levelPerModeData.emplace_back(LevelMode::TwoPlayer, LayoutType::YLayout, won, 0, 0,
                                                        0, PlayerSaveData::GameResult::Win);
    record.levelProgressData = std::move(progress);
    return model;
}

// Reads the first record, so the model needs at least one. The result refers into the model and
// must not outlive it.
const std::vector<Entry>& Progress(const PlayerSaveData& model) {
    return model._levelPerModeData.front().levelProgressData;
}

TEST(RoadRepair, AppendsTheMissingWinsNamedAfterTheArena) {
    PlayerSaveData model = ModelWithArena(3, {});
    EXPECT_TRUE(RepairLevelProgress(model, LevelMode::TwoPlayer, LayoutType::YLayout, Battlefield::Dandak));
    ASSERT_EQ(Progress(model).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Progress(model)[size_t(i)].levelName, "Dandak" + QString::number(i));
        EXPECT_TRUE(Progress(model)[size_t(i)].isCompleted);
        EXPECT_EQ(Progress(model)[size_t(i)].starsAchived, 3);
    }
    // Three completed entries make index 3 the active level, and a second repair has nothing left
    // to add.
    EXPECT_EQ(ComputeRoadLooks(Progress(model), 20).activeLevel, 3u);
    EXPECT_FALSE(RepairLevelProgress(model, LevelMode::TwoPlayer, LayoutType::YLayout, Battlefield::Dandak));
}

TEST(RoadRepair, CompletesUnfinishedEntriesFirstAndKeepsEarnedStars) {
    // Three wins against one completed entry leave two to make up: Bridge is completed first, then
    // one entry is appended. Its number counts from 0 even though it lands at index 2.
    PlayerSaveData model = ModelWithArena(3, {Won("Gate", 1), Lost("Bridge")});
    EXPECT_TRUE(RepairLevelProgress(model, LevelMode::TwoPlayer, LayoutType::YLayout, Battlefield::Dandak));
    const auto& progress = Progress(model);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].starsAchived, 1);
    EXPECT_EQ(progress[1].levelName, "Bridge");
    EXPECT_TRUE(progress[1].isCompleted);
    EXPECT_EQ(progress[1].numberOfLosses, 1);
    EXPECT_EQ(progress[2].levelName, "Dandak0");
    // A second visit finds nothing to do.
    const PlayerSaveData before = model;
    EXPECT_FALSE(RepairLevelProgress(model, LevelMode::TwoPlayer, LayoutType::YLayout, Battlefield::Dandak));
    EXPECT_EQ(model, before);
}

TEST(RoadRepair, NothingWhenTheWinsAreRecordedOrTheArenaHasNoRecord) {
    // One win matches the one completed entry, so the lost Bridge must stay unfinished.
    PlayerSaveData model = ModelWithArena(1, {Won("Gate", 2), Lost("Bridge")});
    const PlayerSaveData before = model;
    EXPECT_FALSE(RepairLevelProgress(model, LevelMode::TwoPlayer, LayoutType::YLayout, Battlefield::Dandak));
    // No record exists for this arena and mode; the comparison below also proves that the call did
    // not create one.
    EXPECT_FALSE(
        RepairLevelProgress(model, LevelMode::ThreePlayer, LayoutType::Circuit, Battlefield::Kurukshetra));
    EXPECT_EQ(model, before);
}

TEST(RoadHint, OnlyBeforeAnyResult) {
    PlayerSaveData model = ModelWithArena(0, {});
    // A second record shows that the hint looks beyond the first one, since the loss is set only
    // here.
    model._levelPerModeData.emplace_back();
    EXPECT_TRUE(ShowsFirstVisitHint(model));
    model._levelPerModeData.back()._gameLost = 1;
    EXPECT_FALSE(ShowsFirstVisitHint(model));
    // The loss is cleared again so that totalWins alone has to switch the hint off.
    model._levelPerModeData.back()._gameLost = 0;
    model.totalWins = 1;
    EXPECT_FALSE(ShowsFirstVisitHint(model));
}

}  // namespace
