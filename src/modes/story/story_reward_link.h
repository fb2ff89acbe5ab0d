#pragma once
// What the story book needs of the reward flow, and no more: hand over a solved page's coins and
// experience, and learn on return whether the screen comes back from a story reward. The reward manager
// fills these when it wakes; while it is absent a page's reward is skipped and the book turns on.
#include <functional>

struct StoryRewardLink {
    // Credits the page's amounts at once (the reward manager's SetRewardCounts for a story puzzle).
    std::function<void(int coins, int xp)> setRewardCounts;
    // Shows the reward screen, which returns to the story book (GiveReward for a story puzzle).
    std::function<void(int coins, int xp)> giveReward;
    // Reads and clears the flag the reward flow raises for a story reward (`islastRewardStory`).
    std::function<bool()> takeLastRewardStory;

    static StoryRewardLink& Get() {
        static StoryRewardLink link;
        return link;
    }
};
