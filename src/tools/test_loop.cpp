/*
 * A single coroutine, started with the behaviour, drives the menus and then a running match, with
 * a game-time wait between its steps. Screen changes go through the hub, while dice, pause menu,
 * warriors and seats are looked up again at the step that needs them. The node of the warrior
 * screen is the one thing kept in a member across a wait. A missing warrior screen ends the run;
 * other missing objects only skip their own step.
 */
#include "tools/test_loop.h"

#include "dice/match_dice.h"
#include "engine/data/random.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "match/player_controller.h"
#include "presentation/pause/pause_hud.h"
#include "presentation/pause/pause_screen.h"
#include "roster/choose_warrior.h"
#include "shell/user_interface.h"
#include "warriors/warrior_controller.h"

namespace {

void Switch(ScreenNames screen) {
    if (UserInterface* hub = UserInterface::instance()) hub->SwitchScreen(screen);
}

// The menus' home: this game's map stands for it when no screen of that name is registered.
ScreenNames Home() {
    // Without a hub this also gives the map, and Switch then does nothing with it.
    UserInterface* hub = UserInterface::instance();
    return hub && hub->screenData.HasScreen(ScreenNames::Home) ? ScreenNames::Home
                                                               : ScreenNames::LevelSelectionScreen;
}

}  // namespace

void TestLoop::Start() {
    StartRoutine(Soak());
}

engine::Routine TestLoop::Soak() {
    using engine::GameTime;
    co_await GameTime(5);
    // The comma operator joins a switch and its wait into one loop body, so home, profile and home
    // again each stay up for a wait of 3.
    for (ScreenNames screen : {Home(), ScreenNames::Profile, Home()}) Switch(screen), co_await GameTime(3);
    Switch(ScreenNames::ChooseWarrior);
    co_await GameTime(3);
    // The warrior screen, its first warrior's toggle and the menus' canvas must exist from here on.
    ChooseWarrior* choice = engine::FindFirst<ChooseWarrior>();
    if (!choice) co_return;
    // The component is fetched again from this node after the wait and checked, instead of
    // trusting the pointer found before it.
    warriorScreen = choice->node();
    if (engine::Node button = engine::FindNode("Warrior Button")) engine::Toggle(button).SetIsOn(true);
    co_await GameTime(3);
    if (auto* screen = warriorScreen.Get<ChooseWarrior>()) screen->StartGameWithSelectedWarrior();
    co_await GameTime(15);
    if (engine::Node canvas = engine::FindNode("Canvas_UI")) canvas.SetActive(false);
    co_await GameTime(15);
    // From here each step acts only on what it finds, and waits either way.
    for (float wait : {8.0f, 8.0f, 8.0f, 15.0f, 8.0f}) {
        // At most five rolls, spread over 8 + 8 + 8 + 15 + 8 = 47 of game time.
        if (auto* dice = engine::FindFirst<MatchDice>()) dice->Roll(engine::rules().Range(1, 5));
        co_await GameTime(wait);
    }
    if (UserInterface* hub = UserInterface::instance(); hub && hub->IsScreenShown(ScreenNames::GameScreen))
        if (auto* menu = engine::FindFirst<PauseHud>()) menu->OpenPauseScreen(false);
    co_await GameTime(5);
    if (auto* pause = engine::FindFirst<PauseScreen>()) pause->BackButton();
    co_await GameTime(5);
    const std::vector<WarriorController*> warriors = engine::FindAll<WarriorController>();
    for (WarriorController* w : warriors)
        if (w->CoinShowerVfxEffect) w->CoinShowerVfxEffect.SetActive(true);
    for (WarriorController* w : warriors) w->PlayTolvaneVFX(true);
    co_await GameTime(4);
    for (PlayerController* seat : engine::FindAll<PlayerController>())
        if (seat->castleGlow) seat->castleGlow.SetActive(true);
}

ENGINE_BEHAVIOUR(TestLoop);
