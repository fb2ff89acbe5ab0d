#pragma once
// What core services ask of the UI shell, which stands on them: the hub installs these when it wakes. Each is
// optional; a missing one does nothing (or answers false), so core services run on their own in tools.
#include <QString>
#include <functional>

#include "core/shared_enums.h"

struct ShellLink {
    // The hub's offline sound (`goldSfx`), as an asset address.
    std::function<QString()> offlineSound;
    // Opens a popup with no parameters, closing the popup before it.
    std::function<void(ScreenNames)> showPopup;
    // The sign-in manager's absence test: whether the allowed absence has run out since the recorded turn
    // start; when it has not, the turn start is renewed.
    std::function<bool()> isTurnTimePassed;
    // Finds the open connection-loss popup and turns it to its game-lost face; false when none is open.
    std::function<bool()> showGameLost;
    // Carries out the rewind of an open rewind screen; false when none is open.
    std::function<bool()> rewindIfOpen;

    static ShellLink& Get();
};
