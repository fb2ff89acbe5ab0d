/*
 * Fades in the way back, keeps the shine turning and, on a tap, closes the popup and opens level
 * selection.
 */
#include "liveops/challenges/challenge_fail_popup.h"

#include "engine/time/tween.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChallengeFailPopup);

void ChallengeFailPopup::Start() {
    backButton.SetAlpha(0);
    backButton.TweenAlpha(1, 0.5f).Delay(backButtonFadeDelay).RealTime();
    vuvuvavShine.KillTweens();
    // Each loop adds another half turn to the last, so the shine goes on without jumping back.
    vuvuvavShine.TweenRotation(-180, 7.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime()
        .Id(vuvuvavShine.object());
    backButton.RemoveAllListeners();
    backButton.AddListener(
        [this] {
            // Hides the button at once while the screens change.
            backButton.SetAlpha(0);
            if (auto* hub = UserInterface::instance()) {
                hub->DestryPopup(this, true, false, true);
                hub->SwitchScreen(ScreenNames::LevelSelectionScreen);
            }
        },
        watch());
}
