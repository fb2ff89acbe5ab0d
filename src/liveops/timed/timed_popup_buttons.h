#pragma once
// The buttons the two timed-reward popups share: the claim, which while the wait runs only shakes with
// the refusal sound, and the advertisement that pays at once, offered outside the premium edition.
#include <QString>
#include <functional>

#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class UserInterface;

namespace liveops {

struct TimedPopupButtons {
    std::function<bool()> claimed;
    std::function<void()> claim, playAd;
    QString refusedClip;
};
void BindTimedPopupButtons(BaseScreen& popup, const engine::Button& claimButton,
                           const engine::Button& adButton, TimedPopupButtons actions);

// The claim button's sweeping shine while the reward is ready; still while it is not.
void ShowClaimShine(const engine::Watch& owner, const engine::ShaderValues& shine, bool ready);

// Raises the hub's request flag and opens the loading popup, which closes the asking popup; offline only
// `offlineClip` plays.
void AskForRewardedAd(bool UserInterface::*request, const QString& offlineClip);

}  // namespace liveops
