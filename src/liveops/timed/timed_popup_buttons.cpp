/*
 * Connects the claim and advertisement buttons of a popup to its actions, switches the claim shine
 * and starts a rewarded ad request. Binding clears the old listeners first, so binding again does
 * not make one press act twice. The new listeners are tied to the popup's watch.
 */
#include "liveops/timed/timed_popup_buttons.h"

#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/popup_fade.h"
#include "platform/services.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

namespace liveops {

void ShowClaimShine(const engine::Watch& owner, const engine::ShaderValues& shine, bool ready) {
    constexpr float wait = 1, sweep = 1;
    if (ready) return signin::StartShine(owner, shine, wait, sweep, "ClaimShine");
    // The sweep is stopped before its location is reset, so the shine rests at 0 rather than
    // wherever the tween had got to.
    engine::KillTweensOf(shine.object());
    shine.Set("_ShineLocation", 0.0f);
}

void BindTimedPopupButtons(BaseScreen& popup, const engine::Button& claimButton,
                           const engine::Button& adButton, TimedPopupButtons actions) {
    claimButton.RemoveAllListeners();
    claimButton.AddListener(
        [claimButton, claimed = actions.claimed, claim = actions.claim, clip = actions.refusedClip] {
            // Asked at each press, not at binding, so the same listener serves both the ready and
            // the waiting state.
            if (!claimed()) return claim();
            claimButton.TweenShakePosition({10, 0}, 1, 10, 0);
            PlayEffect(clip);
        },
        popup.watch());
    adButton.Set("offered", !PremiumVersion());
    adButton.RemoveAllListeners();
    adButton.AddListener(std::move(actions.playAd), popup.watch());
}

void AskForRewardedAd(bool UserInterface::*request, const QString& offlineClip) {
    if (!platform::services().reachability().IsReachable()) return PlayEffect(offlineClip);
    auto* hub = UserInterface::instance();
    if (!hub) return;
    // Raised before the loading popup opens, so the request is already set by then. The member
    // pointer lets each caller choose its own flag.
    hub->*request = true;
    hub->ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
}

}  // namespace liveops
