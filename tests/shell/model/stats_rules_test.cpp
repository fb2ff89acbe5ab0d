/*
 * Checks the model's counters and lookups outside the match results: usage counts and favourites,
 * jigsaw puzzles, the profile and a single level's entry. Usage updates fill per-kind lists, and
 * the favourite lookups search those same lists, so some tests fill a list directly to set up a
 * tie. The jigsaw tests take their context from RulesFixture, whose event list shows the
 * milestones; the others need only a bare model or level entry.
 */
#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace {

using rules_test::Event;
using rules_test::RulesFixture;

TEST(StatsRulesTest, UsageIsCountedPerKind) {
    PlayerSaveData model;
    model.UpdateFavData(Battlefield::Thar, WarriorType::Red, PowerType::Swap);
    // NA skips its own kind and nothing else. Thar and Swap reach 2 with this call, and Red
    // reaches 2 only with the next one, which names no power.
    model.UpdateFavData(Battlefield::Thar, WarriorType::NA, PowerType::Swap);
    model.UpdateFavData(Battlefield::Dandak, WarriorType::Red, PowerType::NA);
    EXPECT_EQ(model.battlefieldDatas, (std::vector<PlayerSaveData::BattlefieldData>{
                                          {Battlefield::Thar, 2}, {Battlefield::Dandak, 1}}));
    ASSERT_EQ(model._warriorSelected.size(), 1u);
    EXPECT_EQ(model._warriorSelected[0].warriorSelected, 2);
    // Counting a choice of warrior does not mark it as played.
    EXPECT_FALSE(model._warriorSelected[0].isPlayedOnce);
    EXPECT_EQ(model._powerData, (std::vector<PlayerSaveData::PowerupData>{{PowerType::Swap, 2}}));
}

TEST(StatsRulesTest, FavouritesTakeTheHighestCountAndTheEarliestOnTies) {
    PlayerSaveData model;
    EXPECT_EQ(model.GetFavBattlefield(), Battlefield::NA);
    EXPECT_EQ(model.GetFavWarriore(), WarriorType::NA);
    EXPECT_EQ(model.GetFavPower(), PowerType::NA);
    // With nothing counted the level mode falls back to ThreePlayer, while the other favourites
    // answer NA.
    EXPECT_EQ(model.GetFavLevelMode(), LevelMode::ThreePlayer);
    EXPECT_EQ(model.GetFavPowerText(), "NA");

    // Thar and Ziruri tie at 5, and Thar wins because it stands earlier in the list.
    model.battlefieldDatas = {{Battlefield::Dandak, 3}, {Battlefield::Thar, 5}, {Battlefield::Ziruri, 5}};
    EXPECT_EQ(model.GetFavBattlefield(), Battlefield::Thar);
    model._levelmode = {{LevelMode::ThreePlayer, 1}, {LevelMode::TwoPlayer, 4}};
    EXPECT_EQ(model.GetFavLevelMode(), LevelMode::TwoPlayer);
    model._warriorSelected = {{WarriorType::Pink, 2, true}, {WarriorType::Teal, 2, true}};
    EXPECT_EQ(model.GetFavWarriore(), WarriorType::Pink);
}

TEST(StatsRulesTest, FavouritePowerTextNamesTheCard) {
    // The text is the card's display name and can differ from the enumerator, as "Cheat" does for
    // Cheatdice.
    const std::pair<PowerType, const char*> cases[] = {{PowerType::PlusSix, "Plus Six"},
                                                       {PowerType::PlusThree, "Plus Three"},
                                                       {PowerType::Cheatdice, "Cheat"},
                                                       {PowerType::Doubler, "Doubler"},
                                                       {PowerType::Bulldoze, "Bulldoze"}};
    for (const auto& [power, text] : cases) {
        PlayerSaveData model;
        model._powerData = {{power, 1}};
        EXPECT_EQ(model.GetFavPowerText(), text);
    }
}

TEST(StatsRulesTest, NewJigsawsLogTheUnlockMilestones) {
    // The count acts as the highest index wanted: 0 creates one puzzle, 9 creates ten, and a
    // negative count none.
    const std::pair<int, size_t> counts[] = {{-3, 0}, {-1, 0}, {0, 1}, {9, 10}};
    for (const auto& [count, records] : counts) {
        RulesFixture f;
        f.model.CreateNewJigsaws(count, f.context);
        EXPECT_EQ(f.model._jigsawLevelData.size(), records) << count;
    }
    RulesFixture f;
    f.model.CreateNewJigsaws(9, f.context);
    // Growing from none to ten puzzles passes four milestones in one call, and each is logged
    // once, in rising order.
    EXPECT_EQ(f.events, (std::vector<Event>{{"Total_Puzzles_Unlocked_2"},
                                            {"Total_Puzzles_Unlocked_3"},
                                            {"Total_Puzzles_Unlocked_5"},
                                            {"Total_Puzzles_Unlocked_10"}}));
    EXPECT_EQ(f.model._jigsawLevelData[3].hintsLeft, 2);
}

TEST(StatsRulesTest, PiecesFillTheFirstOpenPuzzle) {
    RulesFixture f;
    f.model.UpdateJigsawSetPieceList(0, 7);  // no puzzle yet: nowhere to go
    EXPECT_EQ(f.model.totalJigsawSolved, 0);

    f.model.CreateNewJigsaws(1, f.context);
    // A count of 1 made two puzzles. The pieces name puzzle 1, yet they go to puzzle 0, the first
    // one still open, and the 36th piece solves it.
    for (int piece = 0; piece < 36; ++piece) f.model.UpdateJigsawSetPieceList(1, piece);
    EXPECT_EQ(f.model._jigsawLevelData[0].PiecesSet.size(), 36u);
    EXPECT_EQ(f.model.totalJigsawSolved, 1);
    // This piece names puzzle 0, which is full, so it lands in puzzle 1. The 99 shows that piece
    // numbers are not held to 0 to 35.
    f.model.UpdateJigsawSetPieceList(0, 99);
    EXPECT_EQ(f.model._jigsawLevelData[1].PiecesSet, std::vector<int>{99});

    // Puzzle 1 already holds piece 99, so pieces 1 to 35 complete its 36, and 36 to 39 are
    // dropped.
    for (int piece = 1; piece < 40; ++piece) f.model.UpdateJigsawSetPieceList(1, piece);
    EXPECT_EQ(f.model._jigsawLevelData[1].PiecesSet.size(), 36u);  // with every puzzle solved, nowhere
    EXPECT_EQ(f.model.totalJigsawSolved, 2);
}

TEST(StatsRulesTest, ProfileKeepsAnOldNameAndDefaultsTheAvatar) {
    PlayerSaveData model;
    model.UpdateProfile(QStringLiteral("Karna"), QStringLiteral("4"));
    EXPECT_EQ(model._name, "Karna");
    EXPECT_EQ(model._avatarId, "4");
    // The two empty arguments are treated differently: the name stays as it was, but avatar "4" is
    // replaced by "11".
    model.UpdateProfile({}, {});
    EXPECT_EQ(model._name, "Karna");
    EXPECT_EQ(model._avatarId, "11");
}

TEST(StatsRulesTest, ALevelWonKeepsTheLastStars) {
    PlayerSaveData::LevelProgressData level(QStringLiteral("Thar 3"));
    level.UpdateLevelWonData(3);
    // The later result replaces the better one, so 3 stars become 1.
    level.UpdateLevelWonData(1);
    // A loss after a win only adds to the losses; the level stays completed and keeps its stars.
    level.UpdateLevelLossData();
    EXPECT_EQ(level.starsAchived, 1);
    EXPECT_TRUE(level.isCompleted);
    EXPECT_EQ(level.numberOfLosses, 1);
}

}  // namespace
