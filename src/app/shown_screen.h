#pragma once
// The hub's screen of that kind shown now, if any.
#include "shell/user_interface.h"

template <class Screen>
Screen* ShownAs() {
    if (UserInterface* hub = UserInterface::instance())
        for (BaseScreen* shown : hub->ShownScreens())
            if (auto* screen = dynamic_cast<Screen*>(shown)) return screen;
    return nullptr;
}
