/*
 * Two screens lead into the tutorial match. The offer closes itself and has the hub switch to the
 * start screen a moment later. There a coroutine waits, starts the clip and arranges for the start
 * button, which a failed start, the clip's end or a timer can bring up; a flag lets only the first
 * of them through. Pressing the button hands over to StartTutorialMatch.
 */
#include "tutorials/entry/tutorial_entry.h"

#include <QElapsedTimer>

#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_match_start.h"
#include "tutorials/turning_shine.h"

namespace {

constexpr float kShineTurn = 7.5f, kSwitchDelay = 0.2f, kPrepareWait = 3, kButtonFade = 0.75f;

void Log(const char* event) {
    if (EngagementManager* analytics = EngagementManager::instance()) analytics->LogFirebaseAnalytics(event);
}

}  // namespace

void TutorialPopup::Start() {
    yesButton.AddListener([this] { StartFtue(); }, watch());
    closeButton.AddListener([this] { OnBackButtonPressed(); }, watch());
    closeButton2.AddListener([this] { OnBackButtonPressed(); }, watch());
    closeButton2.SetAlpha(0);
    engine::Delay(backButtonFadeDelay, [this] { closeButton2.TweenAlpha(1, 0.5f).RealTime(); },
                  {.owner = watch()});
    TurnShine(vuvuvavShine, kShineTurn);
}

void TutorialPopup::StartFtue() {
    EventManager::RemoveMapMaterislEventCaller();
    ClosePopup(false);
    // The application owns this delay and the lambda captures nothing of the popup, because the
    // popup is already closing and the switch must not depend on its lifetime.
    engine::Delay(kSwitchDelay,
                  [] {
                      if (UserInterface* hub = UserInterface::instance())
                          hub->SwitchScreen(ScreenNames::FtueScreen);
                  },
                  {.owner = engine::ApplicationOwner()});
}

void TutorialPopup::OnBackButtonPressed() {
    closeButton2.SetAlpha(0);
    if (auto* audio = AudioController::con())
        audio->PlayClipOnExtraSource(engine::LoadClip(heavy_stone_1->toStdString()), false, 1);
    ClosePopup(false);
}

void FtueStartScreen::Start() {
    // The screen's groups are shown before the button's group is hidden; in the other order a
    // button group among them would become visible again.
    for (const engine::Group& group : screenCanvasGroup()) group.SetAlpha(1);
    startButtonGroup.SetAlpha(0);
    _startButton.SetActive(false);
    _startButton.AddListener([this] { OnStartButtonPressed(); }, watch());
    loadingImage.TweenAlpha(0.5f, 1).Ease(engine::Ease::Linear).Loops(engine::kForever, engine::Loop::Yoyo);
    Log("FTUE_LoadingScreenStarted");
    StartRoutine(Prepare());
}

engine::Routine FtueStartScreen::Prepare() {
    co_await engine::GameTime(kPrepareWait);
    _videoPlayer.SetSource(clip.get());
    _videoPlayer.Play();
    // The decoder runs outside the game's clock: the wait for it is counted in wall time.
    QElapsedTimer waited;
    waited.start();
    // The setting is in seconds and the timer counts milliseconds, so the default 6 gives a limit
    // of 6000.
    const qint64 limit = qint64(prepareTimeout.get() * 1000);
    co_await engine::Until(
        [this, &waited, limit] { return _videoPlayer.playing() || waited.elapsed() > limit; });
    // The wait ends on playback or on the timeout, so playback is tested again to tell the two
    // apart.
    if (!_videoPlayer.playing()) {
        ShowStartButton();
        co_return;
    }
    placeHolderImage.TweenAlpha(0, 0.5f);
    Log("FTUE_VideoStarted");
    _videoPlayer.OnFinished([this] { ShowStartButton(); }, watch());
    // With the default length of 9 the button comes 8 after playback is seen, ahead of the clip's
    // end. The floor of 0 keeps a length under 1 from giving a negative delay.
    engine::Delay(std::max(0.0f, clipSeconds - 1), [this] { ShowStartButton(); }, {.owner = watch()});
}

void FtueStartScreen::ShowStartButton() {
    if (buttonShown) return;
    buttonShown = true;
    _startButton.SetActive(true);
    startButtonGroup.TweenAlpha(1, kButtonFade);
    PlayShineAnimation();
    Log("FTUE_StartTutorialButtonAppeared");
    if (UserInterface* hub = UserInterface::instance()) {
        // The model is a local copy, so the change counts only once it is handed back. The
        // cut-scene is marked as watched even when the clip never started.
        PlayerSaveData model = hub->playerSaveData();
        model.isCutSceneWatched = true;
        hub->SetPlayerSaveData(model);
    }
}

void FtueStartScreen::PlayShineAnimation() {
    signin::StartShine(watch(), shineEffect, 1, 0.75f);
}

void FtueStartScreen::OnStartButtonPressed() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(startGameClip->toStdString()), false);
    startButtonGroup.TweenAlpha(0, 0.25f);
    // A second press during the fade or the scene load must not start the match again.
    _startButton.SetInteractable(false);
    Log("FTUE_StartTutorialButtonClick");
    StartTutorialMatch();
}

ENGINE_BEHAVIOUR(TutorialPopup);
ENGINE_BEHAVIOUR(FtueStartScreen);
