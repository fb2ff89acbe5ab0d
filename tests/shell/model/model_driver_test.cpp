// Seeded runs of random rule calls, with the model saved and read back after every step: the saves must give
// back exactly what the rules made, and the model must stay consistent.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/random.h"
#include "platform/phone.h"
#include "rules_fixture.h"
#include "shell/model/save_store.h"

namespace {

using platform::testing::PhoneTest;
using Result = PlayerSaveData::GameResult;

// Checks rules that must hold after any sequence of calls: one record for each arena and each
// warrior, and totals that agree with the details they sum up.
void CheckConsistent(const PlayerSaveData& model, const LevelSystem& table) {
    std::set<std::pair<LevelMode, LayoutType>> arenas;
    for (const auto& record : model._levelPerModeData)
        EXPECT_TRUE(arenas.emplace(record.levelMode, record.levelLayout).second) << "an arena recorded twice";
    std::set<WarriorType> warriors;
    for (const auto& warrior : model._warriorSelected)
        EXPECT_TRUE(warriors.insert(warrior.warriorType).second) << "a warrior recorded twice";
    int wins = 0;
    for (const auto& entry : model.winsPerWarriorData) wins += entry.wins;
    // Wins are counted twice, by warrior and in total, so a rule that updates only one of the two
    // shows up here.
    EXPECT_EQ(wins, model.totalWins);
    EXPECT_LE(model.totalNonBonusWins, model.totalWins);
    const auto solved =
        std::ranges::count_if(model._jigsawLevelData, [](const auto& p) { return p.PiecesSet.size() >= 36; });
    // A puzzle counts as solved from 36 pieces on. Recounting the puzzles catches a total that was
    // raised twice or not at all.
    EXPECT_EQ(model.totalJigsawSolved, solved);
    EXPECT_GE(model._levelNumber, 1);
    // Below level 4 the score has to stay under what the level requires, as reaching it should
    // have raised the level. From level 4 on the score is not checked.
    if (model._levelNumber < 4) {
        EXPECT_LT(model._xpScore, table.GetRequiredXP(model._levelNumber));
    }
}

struct ModelDriverTest : PhoneTest, rules_test::RulesFixture {};

TEST_F(ModelDriverTest, RandomPlayRoundTripsThroughTheSavesAndStaysConsistent) {
    SaveStore saves({.preferences = &phone->services.preferences()});
    AddArena(LevelMode::ThreePlayer, LayoutType::YLayout, SourceofUnlock::BattleWins, 0);
    AddArena(LevelMode::TwoPlayer, LayoutType::Collision2P, SourceofUnlock::BattleWins, 3);
    AddArena(LevelMode::TwoPlayer, LayoutType::Sprint, SourceofUnlock::Jigsaws, 2);
    AddArena(LevelMode::ThreePlayer, LayoutType::Circuit, SourceofUnlock::BattleWins, 8);
    const std::pair<LevelMode, LayoutType> where[] = {{LevelMode::ThreePlayer, LayoutType::YLayout},
                                                      {LevelMode::TwoPlayer, LayoutType::Collision2P},
                                                      {LevelMode::TwoPlayer, LayoutType::Sprint},
                                                      {LevelMode::ThreePlayer, LayoutType::Circuit}};

    // Fixed seeds make each run repeatable, and the seed and step in the failure message lead
    // straight back to the failing call.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        engine::Random chance(seed);
        PlayerSaveData model;
        model.warriorsUnlocked = chance.Range(0, 8);
        for (int step = 0; step < 150; ++step) {
            const auto [mode, layout] = chance.Pick(where);
            context.mode = mode;
            context.layout = layout;
            context.warriorChosen = WarriorType(chance.Range(0, 14));
            context.level = LevelDetails(QStringLiteral("Level %1").arg(chance.Range(1, 4)));
            context.level->initailDiffculty = chance.Range(0, 4);
            // The driver is cleared on each step and set again on about half of them, so the rules
            // run both with and without one and never with a leftover from the step before.
            context.driver.reset();
            if (chance.Chance(0.5))
                context.driver =
                    PlayerRulesContext::Driver{chance.Chance(0.2), chance.Range(0, 3), chance.Chance(0.5)};
            const Result result = Result(chance.Range(0, 4));
            switch (chance.Range(0, 6)) {
                // A match result has two values of the draw where the other calls have one, so it
                // comes up more often.
                case 0:
                case 1:
                    model.UpdateGameLevelData(mode, layout, chance.Range(0, 4), chance.Range(0, 4),
                                              result == Result::Win, result == Result::Lost, result,
                                              chance.Range(0, 4), chance.Chance(0.05), context);
                    break;
                case 2: model.UpdateWarriorData(context.warriorChosen, result, context); break;
                case 3: model.AddXP(chance.Range(0, 40), chance.Chance(0.5), context); break;
                case 4:
                    model.UpdateFavData(Battlefield(chance.Range(0, 8)), context.warriorChosen,
                                        PowerType(chance.Range(0, 27)));
                    break;
                case 5:
                    if (chance.Chance(0.1)) model.CreateNewJigsaws(chance.Range(-1, 2), context);
                    // A draw of 5 offers pieces 5, 4, 3, 2 and 1 to puzzle 0. Later steps offer
                    // the same pieces again, and a new model has no puzzles yet, so repeated
                    // pieces and a missing puzzle are both covered.
                    for (int piece = chance.Range(0, 12); piece > 0; --piece)
                        model.UpdateJigsawSetPieceList(0, piece);
                    break;
            }
            ASSERT_TRUE(saves.WritePlayer(model));
            // The assertion ends the run at the first difference, since later steps would only
            // build on a damaged model.
            ASSERT_EQ(saves.ReadPlayer(), model) << "seed " << seed << " step " << step;
            // Play goes on from the copy that was read back, so each rule works on what a
            // restarted game would have.
            model = saves.ReadPlayer();
            CheckConsistent(model, table);
        }
        // Guards against a run that proves nothing: at least one arena must have been recorded.
        EXPECT_GT(model._levelPerModeData.size(), 0u);
    }
}

}  // namespace
