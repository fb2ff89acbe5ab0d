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

// While a switch or a popup's slide holds the touch shield up, or a lesson or a purchase covers or disables
// the control, a tap would reach nothing, and neither does Back.
void UserInterface::OnBackKey() {
    if (const std::vector<BaseScreen*> popups = OpenPopups(); !popups.empty()) {
        popups.back()->OnBackKey();
        return;
    }
    if (BaseScreen* screen = screenData.currentScreen()) screen->OnBackKey();
}
