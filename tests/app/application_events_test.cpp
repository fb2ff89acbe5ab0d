#include <gtest/gtest.h>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> list;
    return list;
}

class ApplicationListener : public engine::Behaviour {
    void OnApplicationFocus(bool focused) override { Heard().emplace_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Heard().emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Heard().emplace_back("quit"); }
};

}  // namespace

ENGINE_BEHAVIOUR(ApplicationListener);

namespace {

TEST(ApplicationEvents, SwitchingAwayMinimisingAndClosingReachActiveBehavioursOnceEach) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    engine::Node open = page.Find("open");
    open.Add<ApplicationListener>();
    engine::Node(page.Find("covered")).Add<ApplicationListener>();
    engine::Node(page.Find("covered")).SetActive(false);  // an inactive node hears nothing
    Heard().clear();

    game.SetFocus(false);
    game.SetFocus(false);  // no news, no event
    game.SetMinimised(true);
    game.Step(0.1);
    game.SetMinimised(false);
    game.SetFocus(true);
    game.Close();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

// A hidden window is a phone's app in the background: the game pauses until it is shown again, and a
// window both minimised and hidden resumes only once it is neither.
TEST(ApplicationEvents, HidingTheWindowPausesTheGameUntilItShowsAgain) {
    test::Game game;
    engine::Node page = engine::Instantiate("TapFixture");
    engine::Node(page.Find("open")).Add<ApplicationListener>();
    game.SetHidden(false);
    game.Step(0.1);
    const auto heard = [&](const std::vector<std::string>& events) {
        game.Step(0.1);
        EXPECT_EQ(Heard(), events);
        Heard().clear();
    };
    Heard().clear();

    game.SetHidden(true);
    heard({"pause"});
    game.SetHidden(false);
    heard({"resume"});
    game.SetMinimised(true);
    game.SetHidden(true);
    game.SetMinimised(false);
    heard({"pause"});
    game.SetHidden(false);
    heard({"resume"});
}

}  // namespace
