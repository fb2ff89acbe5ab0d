#pragma once
// The screens and popups of the hub that a player opens from the map, in the order the screen bench opens
// them: each from the screen a player opens it from, by the call that a player's tap makes.
#include <QString>
#include <vector>

#include "core/shared_enums.h"

struct HubStop {
    ScreenNames name;
    // The screen it is opened from; the bench switches there first.
    ScreenNames from = ScreenNames::LevelSelectionScreen;
    bool popup = false;
    // The name printed for a panel that is no registered popup (ScreenNames::None): the arena's popup.
    const char* label = nullptr;
};

const std::vector<HubStop>& HubStops();

// Opens the stop as a player's tap on its screen `from` does.
void OpenHubStop(const HubStop& stop);
// The stop's printed name.
QString HubStopName(const HubStop& stop);

// Closes the popups that are open and switches to the screen.
void SwitchToHubScreen(ScreenNames screen);
