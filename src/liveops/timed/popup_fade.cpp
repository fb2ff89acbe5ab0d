/*
 * Fades popups in and out and plays their sounds. FadeInPopup hides the map's arena pointers under
 * the popup, and ReleaseMapPointers, which the fade out calls first, shows them again for the same
 * popup. Closing is a chain in which the end of the tween starts the delay, and the end of the
 * delay destroys the popup. The hub and the audio controller are looked up at the moment of use,
 * and the step is skipped when there is none.
 */
#include "liveops/timed/popup_fade.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "shell/arena_map_link.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

namespace liveops {

void FadeInPopup(BaseScreen& popup, const engine::Group& canvas) {
    ShowMapArenaPointers(false, &popup);
    // Set before the tween, so the fade starts from clear whatever alpha the canvas had.
    canvas.SetGroupAlpha(0);
    engine::To(shell::GroupAlpha(popup.watch(), canvas), 1.0f, 0.75f).RealTime().OnComplete([] {
        if (auto* hub = UserInterface::instance()) hub->EnableDisableTouchInput(true, false);
    });
}

void FadeOutAndClose(BaseScreen& popup, const engine::Group& canvas) {
    ReleaseMapPointers(popup);
    engine::To(shell::GroupAlpha(popup.watch(), canvas), 0.0f, 0.15f).RealTime().OnComplete([&popup] {
        // Owned by the popup's watch, because the callback uses the popup by reference. The popup
        // goes about 0.15 + 0.15 = 0.3 s after the call.
        engine::Delay(0.15f,
                      [&popup] {
                          if (auto* hub = UserInterface::instance()) {
                              hub->EnableDisableTouchInput(true, false);
                              hub->DestryPopup(&popup, false, false, true);
                          }
                      },
                      {.owner = popup.watch()});
    });
}

void ReleaseMapPointers(const BaseScreen& popup) {
    ShowMapArenaPointers(true, &popup);
}

void PlayEffect(const QString& clip) {
    if (auto* audio = AudioController::con())
        audio->PlayGameSFX1(engine::LoadClip(clip.toStdString()), false);
}

void LoopTimerSound(const engine::Watch& owner, const QString& clip) {
    // The clip is loaded when the second is over, not at the call.
    engine::Delay(1,
                  [clip] {
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnCellAudioSource(engine::LoadClip(clip.toStdString()), true);
                  },
                  {.owner = owner, .clock = engine::Timing::Real});
}

void StopTimerSound() {
    if (auto* audio = AudioController::con()) {
        // The loop flag is cleared as well as the sound stopped, so the source is not left set to
        // loop.
        audio->CellAudioSource.SetLoop(false);
        audio->CellAudioSource.Stop();
    }
}

}  // namespace liveops
