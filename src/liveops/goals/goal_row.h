#pragma once
// One row of the achievements and the daily missions: icon, title, what to do with the progress so far, a
// bar, and the chest that claims it: locked while incomplete (a tap only shakes it), bobbing with a glow
// while it waits to be claimed, open once claimed. An advertisement mission shows its play button instead
// until it is done.
#include <QString>
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

struct GoalRowView {
    QString id;  // names the row's buttons: "goalClaim_<id>", "goalAd_<id>"
    QString icon, title, description;
    int value = 0, maxValue = 1;
    bool claimed = false;
    bool adMission = false;
    bool Complete() const { return value >= maxValue; }
};

class GoalRow : public engine::Behaviour {
public:
    void Show(const GoalRowView& view, std::function<void()> claim, std::function<void()> playAd = {});
    bool unclaimed() const { return isUnclaimed; }

private:
    void Refuse();

    engine::Widget row{this, "row"};
    engine::Button rewardButton{this, "rewardButton"};
    engine::Button adPlayButton{this, "adPlayButton"};
    engine::Widget lootChest{this, "lootChest"};
    engine::Tuned<QString> onButtonpressedClip{this, "onButtonpressedClip", "sound/ui/denied"};

    bool isUnclaimed = false;
};
