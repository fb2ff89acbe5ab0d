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

}  // namespace
