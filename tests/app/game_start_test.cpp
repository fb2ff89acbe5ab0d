/*
 * Runs the start path from command-line words to a playable game: the words are parsed, the result
 * goes to StartGame with the headless game's folder, and the tests look at what was left in place.
 * That is the seeded generator, the settings, the managers and the platform services. Each start
 * ends in one GameStart value, which carries either an error line or the services. Settings and
 * current services are process-wide, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/game_start.h"
#include "app/scenes.h"
#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/data/random.h"
#include "engine/runtime/scene.h"
#include "support/game.h"

namespace {

// What main builds before the first scene, on the headless game's data folder.
class GameStartTest : public testing::Test {
protected:
    // The parsed line is kept in the fixture, so a test can still read it after the call. A parse
    // error is reported here as a failure but does not stop the start.
    GameStart Start(const QStringList& arguments) {
        line = ParseCommandLine(QStringList{"tolvane"} + arguments);
        EXPECT_TRUE(line.error.isEmpty()) << qPrintable(line.error);
        return StartGame(line, game.dataFolder().path(), game.dataFolder().File("pictures"));
    }
    ~GameStartTest() override {
        DevSettings::SetOverrides(QStringList{});
        platform::Services::MakeCurrent(nullptr);
    }

    test::Game game;
    CommandLine line;
};

TEST_F(GameStartTest, TheSeedAndTheSettingsReachTheRulesAndTheManagersWhichOutliveTheFirstScene) {
    // A flag named without a value is switched on, while a setting with a number takes it after
    // the equals sign.
    const GameStart start = Start({"--seed", "42", "--dev", "autoRelease", "--dev", "GameLostTime=90"});
    ASSERT_TRUE(start.error.isEmpty()) << qPrintable(start.error);
    engine::Random replay(42);
    // Equal first draws from two generators seeded with 42 also show that the start itself took no
    // number from the rules' generator after seeding it.
    EXPECT_EQ(engine::rules().Range(0, 1000000), replay.Range(0, 1000000));

    RegisterScenes();
    engine::LoadScene("Demo");
    game.Step(0.1);
    ASSERT_TRUE(DevSettings::instance());
    EXPECT_TRUE(DevSettings::instance()->autoRelease);
    EXPECT_DOUBLE_EQ(DevSettings::instance()->GameLostTime, 90);
    ASSERT_TRUE(AudioController::con());
    ASSERT_TRUE(EngagementManager::instance());

    // The kit's press sound reaches the hub's interface channel through the theme.
    ASSERT_TRUE(game.Tap("Roll"));
    ASSERT_TRUE(AudioController::con()->uiAudioSource.Clip());
    EXPECT_EQ(AudioController::con()->uiAudioSource.Clip()->Address(), "sound/ui/tap");

    // Leaving the game reaches the managers: the reminders are set, and cleared on return.
    game.SetMinimised(true);
    EXPECT_EQ(start.services->notifications().Scheduled().size(), 4u);
    game.SetMinimised(false);
    EXPECT_TRUE(start.services->notifications().Scheduled().empty());

    engine::LoadScene("Kit");
    game.Step(0.1);
    EXPECT_TRUE(AudioController::con());  // kept across scene loads
}

TEST_F(GameStartTest, OfflineTheServicesReportNoNetworkAndTheCloudFileIsTheOneNamed) {
    const QString cloud = game.dataFolder().File("elsewhere.sqlite");
    const GameStart start = Start({"--offline", "--cloud", cloud});
    ASSERT_TRUE(start.services);
    EXPECT_FALSE(platform::services().reachability().IsReachable());
    EXPECT_TRUE(QFileInfo::exists(cloud));
}

TEST_F(GameStartTest, AnUnknownSettingOrAnUnopenableCloudFileStopsTheStartWithOneLine) {
    EXPECT_EQ(Start({"--dev", "noSuchFlag=1"}).error, "--dev noSuchFlag: no such setting");
    // SQLite can create a missing file but not missing folders, so this path fails to open.
    const GameStart start = Start({"--cloud", game.dataFolder().File("no/such/folder/cloud.sqlite")});
    EXPECT_FALSE(start.error.isEmpty());
    EXPECT_FALSE(start.services);
}

}  // namespace
