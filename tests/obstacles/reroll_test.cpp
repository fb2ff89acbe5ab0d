// The re-roll booster on Thar's level scene with the human playing its own turns: after the human's die
// lands the offer runs; a press spends one re-roll and the die is thrown again with no second offer; a
// timed-out offer spends nothing; a player below the unlock never sees it.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "app/scenes.h"
#include "core/player_link.h"
#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "levels/level_match.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/boosters/reroll_controller.h"
#include "platform/services.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

constexpr int kNotHanded = -9;

class ReRoll : public testing::Test {
protected:
    void Open(int wins, int rerolls) {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        engine::rules().Seed(5);
        PlayerLink::Install([wins] { return CorePlayerSettings{.totalWins = wins}; }, {});
        holder = engine::Instantiate("BoardGroup");
        wallet = holder.Add<BoosterManager>();
        wallet->boosterCounts.reRollCount = rerolls;
        scene = engine::LoadScene("Thar", engine::LoadMode::Additive);
        const engine::Node match = scene.root().Find("match");
        auto* level = match.Get<LevelMatch>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(
            game.StepUntil([&] { return level->driver() && !level->driver()->ActiveSeats().empty(); }, 1));
        dice = match.Get<MatchDice>();
        reroll = match.Get<ReRollController>();
        ASSERT_TRUE(dice && reroll);
        human = level->driver()->GetNonBotPlayer();
        ASSERT_NE(human, nullptr);
        human->WarriorSeat::isBot = false;
    }
    void TearDown() override {
        PlayerLink::Install({}, {});
        if (scene) engine::UnloadScene(scene);
        if (holder) holder.Destroy();
        game.Step(0.1);
        platform::Services::MakeCurrent(nullptr);
    }
    // Waits for the human's dice, taps them and waits for the die to land.
    bool ThrowForHuman() {
        if (!game.StepUntil([&] { return dice->currentPlayer() == human && dice->interactable; }, 120))
            return false;
        const int before = dice->throws;
        dice->lastHandedFace = kNotHanded;
        dice->Tap();
        return dice->throws == before + 1 && game.StepUntil([&] { return reroll->offering(); }, 6);
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Node holder;
    engine::Scene scene;
    BoosterManager* wallet = nullptr;
    MatchDice* dice = nullptr;
    ReRollController* reroll = nullptr;
    PlayerController* human = nullptr;
};

TEST_F(ReRoll, APressSpendsOneAndThrowsAgainWithoutASecondOffer) {
    Open(3, 2);
    ASSERT_TRUE(ThrowForHuman());
    const int throws = dice->throws;
    reroll->OnReRollButtonPressed();
    EXPECT_EQ(wallet->GetReRollCount(), 1);
    EXPECT_TRUE(dice->reRoll.isRerollUsedInThisTurn);
    EXPECT_FALSE(reroll->offering());
    ASSERT_TRUE(game.StepUntil([&] { return dice->throws == throws + 1; }, 5))
        << "the mace ends in a new throw";
    EXPECT_FALSE(game.StepUntil([&] { return reroll->offering(); }, 4)) << "one re-roll per roll";
    EXPECT_EQ(wallet->GetReRollCount(), 1);
}

// The mace at the top of its swing over the die, kept for a person to look at.
TEST_F(ReRoll, DrawsTheMaceOverTheDie) {
    Open(3, 2);
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    ASSERT_TRUE(ThrowForHuman());
    reroll->OnReRollButtonPressed();
    game.Step(0.3);
    const QImage image = game.runtime().Grab();
    ASSERT_FALSE(image.isNull());
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    EXPECT_TRUE(image.save(QDir(shots).filePath("reroll-mace.png")));
}

TEST_F(ReRoll, ATimedOutOfferSpendsNothingAndTheRollReachesTheSeat) {
    Open(3, 2);
    ASSERT_TRUE(ThrowForHuman());
    ASSERT_TRUE(game.StepUntil([&] { return !reroll->offering(); }, reroll->fadeOutDuration + 1.0));
    EXPECT_EQ(wallet->GetReRollCount(), 2);
    EXPECT_FALSE(dice->reRoll.isRerollUsedInThisTurn);
    EXPECT_TRUE(game.StepUntil([&] { return dice->lastHandedFace != kNotHanded; }, 1))
        << "the roll reaches the seat";
}

TEST_F(ReRoll, APlayerWithoutAWinNeverSeesTheOffer) {
    Open(0, 2);
    EXPECT_TRUE(reroll->reRollLocked);
    EXPECT_FALSE(ThrowForHuman());
    EXPECT_NE(dice->lastHandedFace, kNotHanded) << "the roll reached the seat as the die landed";
}

// With several warriors to choose from the roll reaches the seat at once, so that one may be picked while the
// offer runs; with one or none, nothing is to be chosen and the roll waits for the offer to end.
TEST_F(ReRoll, TheRollWaitsForTheOfferOnlyWhenThereIsNothingToChoose) {
    Open(3, 2);
    std::set<bool> seen;
    for (int roll = 0; roll < 4; ++roll) {
        ASSERT_TRUE(ThrowForHuman());
        const bool choice = human->CheckValidMoves(dice->dice().diceValue) > 1;
        seen.insert(choice);
        if (choice)
            EXPECT_NE(dice->lastHandedFace, kNotHanded) << "a choice is handed on at once";
        else
            EXPECT_EQ(dice->lastHandedFace, kNotHanded) << "nothing to choose waits for the offer";
        ASSERT_TRUE(game.StepUntil([&] { return !reroll->offering(); }, reroll->fadeOutDuration + 1.0));
        EXPECT_TRUE(game.StepUntil([&] { return dice->lastHandedFace != kNotHanded; }, 1));
    }
    EXPECT_EQ(wallet->GetReRollCount(), 2);
    EXPECT_TRUE(seen.contains(false));
}

}  // namespace
