#pragma once
// What core services need to know of the match in progress, without knowing the match driver: the driver
// reports itself here while it lives, and the speed constants, the dialogue raiser and the connection check
// read it.
#include <functional>
#include <optional>

struct RunningMatch {
    bool tutorial = false;    // the scripted first match
    bool bonusLevel = false;  // a bonus level, which needs no connection
};

// The match in progress, or none on the menus.
std::optional<RunningMatch> CurrentMatch();
// The match driver installs its probe when it wakes; the probe answers none once the driver is gone.
void SetMatchProbe(std::function<std::optional<RunningMatch>()> probe);
