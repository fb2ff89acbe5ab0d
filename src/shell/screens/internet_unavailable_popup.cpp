/*
 * Halts a match when the connection is lost and lets the player retry, forfeit or go back. Start
 * picks a face from the screen that is showing, ShowFace makes it the sole active one, and the
 * buttons lead on from there. The game clock's time scale is global state that these methods
 * share: several of them raise it to 1 and a short delay returns it to 0. The looping animations
 * run in real time, so they keep moving while the scale is 0. The refocus overlay is separate: it
 * reveals its resume button only after its text has pulsed.
 */
#include "shell/screens/internet_unavailable_popup.h"

#include <QDir>
#include <QFile>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/shell_link.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "shell/match_link.h"
#include "shell/user_interface.h"

using engine::Ease;
using engine::kForever;

namespace {

constexpr const char* kGoldSound = "sound/ui/stamp";

void SetTimeScale(float scale) {
    engine::clock().SetTimeScale(scale);
}

void SetEnemyTurnTextMuted(bool muted) {
    if (auto* audio = AudioController::con()) audio->EnemyTurnTextAudioSource.SetMute(muted);
}

// Runs a match hook only if one has been set, so the popup still works when no handler is
// registered.
template <class Fn>
void Call(const Fn& fn) {
    if (fn) fn();
}

}  // namespace

void InternetUnavailablePopup::Start() {
    DeleteResumeFiles();
    SetEnemyTurnTextMuted(true);
    reconnectButton.AddListener([this] { TryReconnect(); }, watch());
    closeButton.AddListener([this] { ForfeitGame(); }, watch());
    closeButton2.AddListener([this] { ForfeitGame(); }, watch());
    goBackButton.AddListener([this] { GoBackToMenu(); }, watch());
    PlaySignalAnimation();
    // TryReconnect later toggles this tween's pause state, so it counts on the pause made here.
    engine::PauseTweens("TimerTween");
    auto* hub = UserInterface::instance();
    if (hub && hub->IsScreenShown(ScreenNames::Loading)) {
        Call(MatchLink::Get().holdVersusLoad);
        ShowMatchMakingFailed();
    } else if (hub && hub->IsScreenShown(ScreenNames::ReWind)) {
        ShowRewindFailed();
        Call(MatchLink::Get().hideRewind);
        // Bound in this branch alone, since the button belongs to the rewind case. The rewind is
        // given up before the popup closes.
        goBackButtonRewind.AddListener(
            [this] {
                Call(MatchLink::Get().giveUpRewind);
                ClosePopup();
            },
            watch());
    } else if (face.object() != gameLostGroup.object()) {
        // The turn clock may have asked for the game-lost face as the popup was opened: it stays.
        ShowConnectionLost();
    }
    StartShineAnimation();
    // Comes last because the matchmaking and rewind faces set the scale to 1; placed earlier, this
    // stop would be undone until their delay fires.
    SetTimeScale(0);
}

// Both sequences loop forever, so they are ended by name here, and the enemy turn text gets its
// sound back.
void InternetUnavailablePopup::OnDestroy() {
    SetEnemyTurnTextMuted(false);
    engine::KillTweens("NewSHINEANIM");
    engine::KillTweens("SignalSeq");
}

// Removing a file that does not exist merely returns false, so this also works when no match was
// saved.
void InternetUnavailablePopup::DeleteResumeFiles() {
    const QDir folder(platform::services().dataFolder());
    QFile::remove(folder.filePath("turndata.json"));
    QFile::remove(folder.filePath("leveldata.json"));
    platform::services().preferences().SetInt("Reload", 0);
}

void InternetUnavailablePopup::PlayGold() {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(kGoldSound), false);
}

void InternetUnavailablePopup::SetReconnectCaption(const QString& text) {
    reconnectButton.SetLabel(text);
}

// Disabling also changes the caption, but enabling does not restore it: the caller must set the
// new one, as TryReconnect does.
void InternetUnavailablePopup::UpdatePopup(bool enable) {
    reconnectButton.SetInteractable(enable);
    closeButton2.SetInteractable(enable);
    if (!enable) SetReconnectCaption("Trying...");
}

// The button stays disabled for the whole five-second wait, so the first test also stops a second
// attempt made by a direct call.
void InternetUnavailablePopup::TryReconnect() {
    if (!reconnectButton.interactable()) return;
    if (!CommonUtilities::CheckInternetConnection()) return;
    UpdatePopup(false);
    PlayGold();
    engine::Delay(5,
                  [this] {
                      // The outcome is decided after the wait, not at the press. An unset hook
                      // counts as time remaining, which closes the popup.
                      const auto& isTimePassed = ShellLink::Get().isTurnTimePassed;
                      if (isTimePassed && isTimePassed()) {
                          Call(MatchLink::Get().markQuit);
                          SetTimeScale(1);
                          ShowGameLost();
                      } else {
                          ClosePopup();
                          // A toggle, not a resume: it restarts the timer only because Start left
                          // it paused.
                          engine::TogglePauseTweens("TimerTween");
                      }
                      UpdatePopup(true);
                      SetReconnectCaption("Try Again");
                  },
                  {.owner = watch()});
}

void InternetUnavailablePopup::ForfeitGame() {
    PlayGold();
    SetTimeScale(1);
    ClosePopup();
    Call(MatchLink::Get().forfeit);
    // Owned by the application because the popup has just been closed, and a delay tied to its own
    // watch could end with it.
    engine::Delay(0.1f, [] { SetTimeScale(0); }, {.owner = engine::ApplicationOwner()});
}

// Unlike a forfeit, this leaves the time scale at 1, with no delayed stop afterwards.
void InternetUnavailablePopup::GoBackToMenu() {
    PlayGold();
    SetTimeScale(1);
    ClosePopup();
    Call(MatchLink::Get().abortVersusLoad);
}

void InternetUnavailablePopup::ShowFace(const engine::Group& shown) {
    face = shown;
    for (const engine::Group* group : {&gameLostGroup, &connectionLostGroup, &matchMakingGroup, &rewindGroup})
        group->SetActive(group->object() == shown.object());
    // One shine widget serves all four faces, so it moves under the chosen one, ahead of its other
    // children, and its rotation starts afresh.
    vuvuvavShine.SetParent(shown);
    vuvuvavShine.node().SetAsFirstSibling();
    ShineRotationAnim();
}

void InternetUnavailablePopup::ShowConnectionLost() {
    ShowFace(connectionLostGroup);
}

// When Start calls this, its own final stop follows at once. Called elsewhere, the scale stays at
// 1 for the 0.1 second delay.
void InternetUnavailablePopup::ShowMatchMakingFailed() {
    ShowFace(matchMakingGroup);
    SetTimeScale(1);
    engine::Delay(0.1f, [] { SetTimeScale(0); }, {.owner = watch()});
}

void InternetUnavailablePopup::ShowRewindFailed() {
    ShowFace(rewindGroup);
    SetTimeScale(1);
    engine::Delay(0.1f, [] { SetTimeScale(0); }, {.owner = watch()});
}

// Does not raise the time scale itself; TryReconnect sets it to 1 just before calling.
void InternetUnavailablePopup::ShowGameLost() {
    ShowFace(gameLostGroup);
    engine::Delay(0.1f, [] { SetTimeScale(0); }, {.owner = watch()});
}

void InternetUnavailablePopup::PlaySignalAnimation() {
    exclaimImage.TweenScale(exclaimEndSize, exclaimAnimDur).Loops(kForever, engine::Loop::Yoyo).RealTime();
    engine::Sequence signal(watch());
    signal.AppendInterval(animRestartDelay);
    // Lights at most three bars, one after another. With the default timings they come on at 1.3,
    // 1.6 and 1.9 seconds, all go dark at 2.2, and the cycle repeats.
    for (size_t bar = 0; bar < 3 && bar < siginalImages.size(); ++bar) {
        signal.AppendInterval(signalDelay).AppendCallback([w = siginalImages[bar]] {
            if (w) w.SetActive(true);
        });
    }
    signal.AppendInterval(signalDelay).AppendCallback([this] {
        for (const engine::Widget& bar : siginalImages) bar.SetActive(false);
    });
    signal.Loops(kForever).RealTime().Id("SignalSeq");
}

void InternetUnavailablePopup::StartShineAnimation() {
    // Ending the earlier sequence first keeps a repeated call from leaving two of them writing the
    // same shader value.
    engine::KillTweens("NewSHINEANIM");
    engine::ShaderValues shine = shineMat;
    shine.Set("_ShineLocation", 0.0f);
    engine::Property<float> location{watch(), shine.object(),
                                     [shine] { return shine ? shine.GetFloat("_ShineLocation") : 0; },
                                     [shine](const float& v) {
                                         if (shine) shine.Set("_ShineLocation", v);
                                     }};
    // With the default duration, a cycle is one second of rest and a 1.5 second sweep from 0 to 1.
    engine::Sequence(watch())
        .AppendInterval(1)
        .Append(engine::To(location, 1.0f, shineAnimDuration).Ease(Ease::Linear))
        .Loops(kForever)
        .RealTime()
        .Id("NewSHINEANIM");
}

void InternetUnavailablePopup::ShineRotationAnim() {
    engine::KillTweensOf(vuvuvavShine.object());
    vuvuvavShine.SetActive(true);
    // Each loop adds another half turn to the last, so the shine turns steadily, a full circle
    // every 15 seconds, without jumping back.
    vuvuvavShine.TweenRotation(-180, 7.5f)
        .Ease(Ease::Linear)
        .Loops(kForever, engine::Loop::Incremental)
        .RealTime();
}

void RefocusScreen::Start() {
    resumeButton.SetActive(false);
    OnAppPaused();
}

void RefocusScreen::OnAppPaused() {
    blurBackground.SetGroupAlpha(1);
    engine::Delay(0, [] { engine::clock().SetTimeScale(1); }, {.owner = watch()});
}

void RefocusScreen::OnAppRefocus() {
    // Three one-second passes go down, up and down again, so the text ends at alpha 0.3 and the
    // button appears after about three seconds.
    reloadingText.TweenAlpha(0.3f, 1)
        .Loops(3, engine::Loop::Yoyo)
        .Ease(Ease::Linear)
        .RealTime()
        .OnStart([] { engine::clock().SetTimeScale(1); })
        .OnComplete([button = resumeButton] {
            if (button) button.SetActive(true);
        });
}

ENGINE_BEHAVIOUR(InternetUnavailablePopup);
ENGINE_BEHAVIOUR(RefocusScreen);
