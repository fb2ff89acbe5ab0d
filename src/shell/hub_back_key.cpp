// The hub's Back key (Android's back, Escape on a desktop): one handler for every screen and popup. The top
// popup, else the current screen, presses its own back control, as a tap would; the press is always taken,
// so Back never leaves the game.
#include "engine/runtime/input.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

void UserInterface::ListenForBackKey() {
    engine::OnBack(
        [this] {
            OnBackKey();
            return true;
        },
        watch());
}

void UserInterface::OnBackKey() {
    // While a switch, a popup's slide or a purchase holds the shield up, a tap reaches nothing, nor does
    // Back.
    if (isInTransition || touchShield.activeSelf()) return;
    if (const std::vector<BaseScreen*> popups = OpenPopups(); !popups.empty()) {
        popups.back()->OnBackKey();
        return;
    }
    if (BaseScreen* screen = screenData.currentScreen()) screen->OnBackKey();
}
