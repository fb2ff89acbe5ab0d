// The HUD's match-start reveal, and the hold and resume of a match that comes back from the background.
#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "engine/core/clock.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "presentation/effects/common_vfx_effect.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace {

// Fades the start cover away as a match opens and, when a running match returns from the
// background, holds it behind a veil until the player resumes. OnApplicationPause decides whether
// to hold; HoldAfterBackground raises the veil and starts a blinking label, whose first callback
// stops the clock and music and whose last offers the resume button. OnReumeButtonPressed takes
// these steps back. The two halves share isPaused, canDrag and currentSiblingIndex, and the hold's
// animations run in real time because the game clock stands still.
constexpr float kRevealSeconds = 1, kBlinkSeconds = 1, kBlinkAlpha = 0.3f;
constexpr int kBlinks = 3;
constexpr float kShineWait = 2, kShineSweep = 1;
const char* const kShineId = "resumeShine";

// A started match counts as running only while gamestate is NA; with another value, coming back to
// the game raises no hold.
bool MatchRunning() {
    const GameController* match = GameController::instance();
    return match && match->GameStarted && UserData::gamestate == UserData::GameState::NA;
}

// Any open screen that must keep its place when the game returns (the mid-match advertisement).
bool AdvertisementOpen(const UserInterface& hub) {
    for (const BaseScreen* screen : hub.ShownScreens())
        if (screen && screen->screenName() == ScreenNames::MidGameAdpopup) return true;
    for (const BaseScreen* popup : hub.OpenPopups())
        if (popup && popup->screenName() == ScreenNames::MidGameAdpopup) return true;
    return false;
}

}  // namespace

engine::Sequence GameHUD::GameStartFadeIn() {
    engine::Sequence reveal(watch());
    if (!startCover) return reveal;
    startCover.SetActive(true);
    startCover.SetGroupAlpha(1);
    // The callback keeps its own copy of the cover and tests it, so it does not depend on the HUD
    // object when the fade ends.
    reveal.Append(startCover.TweenAlpha(0, kRevealSeconds)).AppendCallback([cover = startCover] {
        if (cover) cover.SetActive(false);
    });
    return reveal;
}

void GameHUD::OnApplicationPause(bool paused) {
    // Only the return (paused false) is acted on. refocusScreen is tested here because
    // HoldAfterBackground uses it without a check.
    if (paused || !MatchRunning() || !refocusScreen) return;
    if (UserInterface* hub = UserInterface::instance(); hub && !AdvertisementOpen(*hub))
        hub->SwitchScreen(ScreenNames::GameScreen);
    HoldAfterBackground();
}

void GameHUD::HoldAfterBackground() {
    engine::clock().SetTimeScale(1);
    canDrag = false;
    if (blurBackGround) blurBackGround.SetGroupAlpha(0);
    refocusScreen.SetActive(true);
    refocusScreen.SetAsLastSibling();
    // The veil covers the hamburger too, which lies over the HUD: the HUD comes to the front while held.
    if (!isPaused) currentSiblingIndex = node().siblingIndex();
    // The old place had to be noted before this move. On a second return while still held,
    // isPaused keeps the first note; otherwise the front place would be recorded and resuming
    // would leave the HUD there.
    node().SetAsLastSibling();
    if (backGroundImage) {
        backGroundImage.SetGroupAlpha(1);
        backGroundImage.SetBlocksTouches(true);
    }
    if (ScreenBlocker) ScreenBlocker.SetActive(true);
    if (resumeButton) resumeButton.SetActive(false);
    if (!reloadingTe) return;
    reloadingTe.KillTweens();
    reloadingTe.SetActive(true);
    reloadingTe.SetAlpha(1);
    // Real time is essential: this tween's own OnStart sets the time scale to 0, and on the game
    // clock it would never reach OnComplete to offer the resume button.
    reloadingTe.TweenAlpha(kBlinkAlpha, kBlinkSeconds)
        .Loops(kBlinks, engine::Loop::Yoyo)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .OnStart([this] {
            if (AudioController* audio = AudioController::con()) {
                audio->musicAudioSource.Pause();
                audio->paused = true;
            }
            engine::clock().SetTimeScale(0);
            isPaused = true;
        })
        .OnComplete([this] {
            if (!isPaused) return;
            StartShineAnimation();
            if (resumeButton) resumeButton.SetActive(true);
        });
}

void GameHUD::OnReumeButtonPressed() {
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    isPaused = false;
    // The music is resumed only if the paused flag is set, as the hold sets it.
    if (AudioController* audio = AudioController::con(); audio && audio->paused) {
        audio->paused = false;
        audio->musicAudioSource.UnPause();
    }
    if (ScreenBlocker) ScreenBlocker.SetActive(false);
    if (backGroundImage) {
        backGroundImage.SetBlocksTouches(false);
        backGroundImage.SetGroupAlpha(0);
    }
    canDrag = true;
    // A card that was lifted when the game left keeps the backdrop behind it.
    const bool lifted = human && std::ranges::any_of(human->playerPowers, [](const PowerSlot* slot) {
                            return slot && slot->isSelected();
                        });
    if (blurBackGround) blurBackGround.SetGroupAlpha(lifted ? 1 : 0);
    if (reloadingTe) {
        // Stopping the blink also drops its callbacks, which could otherwise stop the clock again
        // or bring the button back after the resume.
        reloadingTe.KillTweens();
        reloadingTe.SetActive(false);
    }
    engine::KillTweens(kShineId);
    if (resumeButton) resumeButton.SetActive(false);
    refocusScreen.SetActive(false);
    node().SetSiblingIndex(currentSiblingIndex);
}

// A shine crosses the resume button every three seconds until it is tapped; a second call replaces the
// first.
void GameHUD::StartShineAnimation() {
    if (!resumeShine) return;
    // The shine loops without end, so it is found again by its id: here to keep a single one
    // running, and in OnReumeButtonPressed to stop it.
    engine::KillTweens(kShineId);
    CommonVfxEffect::SetCustomMatPara(resumeShine, "_ShineLocation", 0);
    engine::Sequence(watch())
        .AppendInterval(kShineWait)
        .Append(engine::To(CommonVfxEffect::MatPara(resumeShine, "_ShineLocation"), 1.0f, kShineSweep)
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(kShineId);
}
