// Thar's level scene, loaded by name as the program loads it: two bots play its match on the real board,
// warriors and die until the driver leaves the level for the results.
#include <gtest/gtest.h>

#include <QDir>
#include <QSurfaceFormat>

#include "app/scenes.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/scene.h"
#include "engine/scene3d/snapshot.h"
#include "levels/level_match.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

class TharLevel : public testing::Test {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        engine::rules().Seed(3);
        scene = engine::LoadScene("Thar");
        level = scene.root().Find("match").Get<LevelMatch>();
        ASSERT_NE(level, nullptr);
        dice = scene.root().Find("match").Get<MatchDice>();
        game.Step(0.1);
    }
    void TearDown() override {
        platform::Services::MakeCurrent(nullptr);
        UserData::leveldetails.reset();
    }

    bool drawable = test::PrepareDrawing();
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Scene scene;
    LevelMatch* level = nullptr;
    MatchDice* dice = nullptr;
};

TEST_F(TharLevel, TwoBotsPlayTheMatchToItsEnd) {
    GameController& driver = *level->driver();
    ASSERT_EQ(driver.ActiveSeats().size(), 2u);
    for (PlayerController* seat : driver.ActiveSeats()) {
        EXPECT_TRUE(seat->WarriorSeat::isBot) << seat->userId.toStdString();
        EXPECT_FALSE(seat->GetWarriors().empty()) << seat->userId.toStdString() << " has no warriors";
    }
    ASSERT_TRUE(game.StepUntil([&] { return level->over; }, 1500));
    EXPECT_GT(dice->throws, 4) << "the real die was thrown for the turns";
    for (PlayerController* seat : driver.ActiveSeats()) EXPECT_GT(seat->numberOfTurnsPlayed, 2);
}

// A moment of the match, with the die come to rest after a few throws, kept for a person to look at.
TEST_F(TharLevel, DrawsTheDieOnTheMatchUnderWay) {
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    ASSERT_TRUE(
        game.StepUntil([&] { return dice->throws >= 3 && dice->die()->dicePhysics()->_isDiceStopped; }, 120));
    const QImage image = game.runtime().Grab();
    ASSERT_FALSE(image.isNull());
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    EXPECT_TRUE(image.save(QDir(shots).filePath("thar-level.png")));
    // The same moment without the die: the die at rest showed in the frame.
    dice->die()->node().get()->setProperty("visible", false);
    const QImage without = game.runtime().Grab();
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = without.pixelColor(x, y);
            changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                           std::abs(a.blue() - b.blue()) >
                       60;
        }
    EXPECT_GT(changed, 1000) << "no die drawn on the board";
}

}  // namespace
