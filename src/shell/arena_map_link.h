#pragma once
// What the sign-in popups ask of the arena map, which stands on the shell: the map installs it when it wakes.
// Each call does nothing while no map is shown.
#include <functional>

struct ArenaMapLink {
    // The claimed daily reward's and roulette's sleep marks show through a popup over the map: `by` hides
    // them (false) or lets them show again (true); they show once no popup holds them hidden.
    std::function<void(bool shown, const void* by)> showSleepMarks;
    // The arenas' finger pointer and gold rims, which a live popup over the map holds hidden the same way.
    std::function<void(bool shown, const void* by)> showArenaPointers;
    // The map's timed-challenge offers, as after its own start.
    std::function<void()> showChallengePopups;

    static ArenaMapLink& Get() {
        static ArenaMapLink link;
        return link;
    }
};

inline void ShowMapSleepMarks(bool shown, const void* by) {
    if (const auto& show = ArenaMapLink::Get().showSleepMarks) show(shown, by);
}

inline void ShowMapArenaPointers(bool shown, const void* by) {
    if (const auto& show = ArenaMapLink::Get().showArenaPointers) show(shown, by);
}
