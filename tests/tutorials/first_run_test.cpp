// A new player's first run through the real scenes, on an empty data folder, by taps alone: the login as a
// guest, the first match's set-up, and the screens that follow it as far as they are built.
#include <gtest/gtest.h>

#include <QDateTime>

#include "app/game_start.h"
#include "app/scenes.h"
#include "core/dev_settings.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "support/game.h"

namespace {

class FirstRunTest : public testing::Test {
protected:
    ~FirstRunTest() override {
        for (const engine::Node& root : engine::RootNodes()) root.Destroy();
        game.Step(1.0 / 60);
        DevSettings::SetOverrides(QStringList{});
        platform::Services::MakeCurrent(nullptr);
    }
    // Starts the game as main does and steps until the named screen is the one shown.
    void Launch(const QStringList& arguments = {}) {
        const CommandLine line = ParseCommandLine(QStringList{"tolvane"} + arguments);
        start = StartGame(line, game.dataFolder().path(), game.dataFolder().File("pictures"));
        ASSERT_TRUE(start.error.isEmpty()) << qPrintable(start.error);
        RegisterScenes();
        engine::LoadScene(0);
    }
    bool ShowsScreen(ScreenNames name) const {
        UserInterface* hub = UserInterface::instance();
        return hub && hub->IsScreenShown(name);
    }
    bool WaitForScreen(ScreenNames name, double seconds = 20) {
        return game.StepUntil([&] { return ShowsScreen(name); }, seconds);
    }
    static bool Registered(ScreenNames name) {
        UserInterface* hub = UserInterface::instance();
        return hub && (hub->screenData.HasScreen(name) || hub->screenData.HasPopup(name));
    }

    test::Game game;
    GameStart start;
};

TEST_F(FirstRunTest, TheGuestGoesFromTheLoginIntoTheFirstMatchOnThar) {
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return UserData::battlefieldSelected == Battlefield::Thar; }, 5));

    EXPECT_EQ(UserData::layoutSelected, LayoutType::Circuit);
    EXPECT_EQ(UserData::levelModeSelected, LevelMode::TwoPlayer);
    EXPECT_EQ(UserData::selectedLightSettings, DayNight::Day);
    EXPECT_NE(UserData::warriorTypeChoosen, WarriorType::Red) << "the first match's bot is Red";
    ASSERT_TRUE(UserData::leveldetails);
    EXPECT_FALSE(UserData::leveldetails->isBonusLevel);
    const PlayerSaveData model = UserInterface::instance()->playerSaveData();
    EXPECT_EQ(model._name, "You");
    EXPECT_TRUE(QDateTime::fromString(model.turnTime, Qt::ISODateWithMs).isValid())
        << "the turn start is recorded, or the first match counts as lost at once";

    // The pre-match screen starts the level when it is there; without it the level opens straight away.
    if (Registered(ScreenNames::Loading)) {
        ASSERT_TRUE(WaitForScreen(ScreenNames::Loading));
    }
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30))
        << "the first match's level never opened";
}

TEST_F(FirstRunTest, OfflineTheFirstMatchIsSetUpWithoutATurnStart) {
    Launch({"--offline"});
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return UserData::battlefieldSelected == Battlefield::Thar; }, 5));
    EXPECT_EQ(UserInterface::instance()->playerSaveData()._name, "You");
    EXPECT_TRUE(UserInterface::instance()->playerSaveData().turnTime.isEmpty());
    EXPECT_TRUE(game.StepUntil([&] { return game.Find("Internet Required") != nullptr; }, 10))
        << "the toast says why";
}

}  // namespace
