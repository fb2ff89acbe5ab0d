#pragma once
// What the shell asks of the match, its set-up and the pre-match screen, which stand on the shell: each
// installs its part when it wakes and clears it when it goes. A missing part does nothing (or answers false).
#include <functional>

struct MatchLink {
    // Clears the result part of the match set-up (captures, losses, rank and state) before a menu opens.
    std::function<void()> resetResult;
    // Sets up the onboarding match, which the pre-match screen then starts.
    std::function<void()> setupOnboardingMatch;
    // Ends the running match as quit.
    std::function<void()> forfeit;
    // Marks the running match's result as quit, without ending it.
    std::function<void()> markQuit;
    // The pre-match screen: holds back its pending scene load and hides the opponents' cards; aborts the
    // load and returns to the warrior choice.
    std::function<void()> holdVersusLoad;
    std::function<void()> abortVersusLoad;
    // The rewind screen: hides it and stops its input; runs its give-up.
    std::function<void()> hideRewind;
    std::function<void()> giveUpRewind;

    static MatchLink& Get() {
        static MatchLink link;
        return link;
    }
};
