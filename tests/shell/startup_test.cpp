// The start-up scenes: the boot scene hands over to the splash, the splash picks its title, logs its start
// and loads the main scene behind its bar.
#include "shell/startup.h"
#include "app/scenes.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "hub_fixture.h"
#include "platform/services.h"
#include "shell/user_interface.h"
#include "support/game.h"

namespace shell_test {
namespace {

// Builds its own services and managers instead of using the hub fixture, because these tests open
// the scenes themselves.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() {
        services = std::make_unique<platform::Services>(
            platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
        // The services are made current before the managers are created, so that the managers find
        // them from the start.
        platform::Services::MakeCurrent(services.get());
        RegisterScenes();
        managers = engine::Instantiate("ShellManagersFixture");
        managers.Add<DevSettings>();
        managers.Add<EngagementManager>();
    }
    ~StartUpTest() override {
        // The scenes and managers go first, and one frame is stepped to finish their removal while
        // the services are still current. Only then is the current pointer cleared, ahead of the
        // services' own end.
        for (const engine::Node& root : engine::RootNodes()) root.Destroy();
        game.Step(1.0 / 60);
        platform::Services::MakeCurrent(nullptr);
    }
    std::vector<std::string> Events() const { return AnalyticsEvents(*services); }
    // Opens the splash as a new launch would and returns the title it chose.
    int Launch() {
        engine::LoadScene("Splash");
        game.Step(0.1);
        return engine::FindFirst<SplashScreenAnimation>()->shownTitle();
    }

    // The game is declared first because the services take its data folder, and members are
    // destroyed in reverse order, so the folder outlives them.
    test::Game game;
    std::unique_ptr<platform::Services> services;
    engine::Node managers;
};

TEST_F(StartUpTest, TheBootSceneHandsOverToTheSplash) {
    // Index 0 is the first scene a launch opens, the boot scene.
    engine::LoadScene(0);
    game.Step(0.1);
    EXPECT_EQ(engine::ActiveScene().name(), "Splash");
}

TEST_F(StartUpTest, TheTitlesAlternateFromTheSecondLaunch) {
    std::vector<int> titles;
    titles.reserve(4);
    for (int launch = 0; launch < 4; ++launch) titles.push_back(Launch());
    // The preferences stay in place across the four launches. The first two both show title 0, and
    // the switching shows from there on: 0, 1, 0.
    EXPECT_EQ(titles, (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(StartUpTest, OnlyTheFirstLaunchLogsItsFirstOpening) {
    Launch();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"splash_screen_started", "splash_screen_started_First_Test"}));
    EXPECT_EQ(services->preferences().GetInt("First_Open"), 1);
    Launch();
    EXPECT_EQ(Events().back(), "splash_screen_started");
    // The first launch logged two events and the second only one, so 2 + 1 = 3.
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(StartUpTest, TheMainSceneLoadsBehindTheBarAfterTheFirstWaits) {
    engine::LoadScene("Splash");
    engine::Slider bar(engine::ActiveScene().root().Find("loadingBar"));
    // This stops 0.05 s short of the 1.5 s wait.
    game.Step(1.45);
    EXPECT_EQ(engine::ActiveScene().name(), "Splash") << "nothing loads in the first 1.5 s";
    EXPECT_FLOAT_EQ(bar.value(), 0);
    float highest = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The bar belongs to the splash, so it is read only while that scene is active.
            // Keeping the highest value catches an overshoot at any step and not just at the end.
            if (engine::ActiveScene().name() == "Splash") highest = std::max(highest, bar.value());
            return engine::ActiveScene().name() == "Main";
        },
        20));
    EXPECT_LE(highest, 1);
    EXPECT_NE(UserInterface::instance(), nullptr);
    // The main scene is already active here; the short step lets the closing events be logged.
    game.Step(0.1);
    const auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "splash_screen_ended"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "splash_screen_ended_First"), events.end());
}

}  // namespace
}  // namespace shell_test
