/*
 * Drives the widgets of the tip canvas and holds no queue or tip state of its own. A caller places
 * the box, shows a line of text and later fades it, while the finger is moved and hidden by
 * separate calls. Box, tint and finger each have running tweens that are stopped before a new
 * state is set, since a leftover fade would pull the widget back. During a match, showing a
 * dialogue also pauses the current player's timer.
 */
#include "tutorials/tips/ftue_canvas_controller.h"

#include "core/audio_controller.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "tutorials/turning_shine.h"

namespace {

// The box's centre above the bottom edge: the box stays clear of the HUD's bar, whose dice and cards the
// tips at the bottom speak of, and leaves room for the finger between them.
constexpr float kBottomLift = 620;
constexpr float kTintAlpha = 0.55f, kFade = 0.5f, kPulseScale = 1.2f, kPulse = 0.6f;
// The tip controller kills the box's fade under this same name, so the two strings must stay
// equal.
const char* const kDialogueTween = "ftuedialogue";

// Takes the first two numbers as x and y; a shorter list gives (0, 0).
QVector2D Point(const std::vector<float>& v) {
    return v.size() >= 2 ? QVector2D(v[0], v[1]) : QVector2D();
}

void PauseTurnTimer() {
    GameController* match = GameController::instance();
    PlayerController* seat = match ? match->GetCurrentPlayer() : nullptr;
    if (seat && seat->playerUI) seat->playerUI->PauseTimer();
}

}  // namespace

// At creation, so that a tip its host shows before the first frame is not undone.
void FtueCanvasController::Awake() {
    ftueCanvasGroup.SetInteractable(false);
    ftueCanvasGroup.SetBlocksTouches(false);
    dialogueCanvasGroup.SetAlpha(0);
    tintImage.SetAlpha(0);
    SetTintTarget(false);
    timerSlider.SetActive(false);
    fingertransform.SetActive(false);
}

// The tint takes the touches that miss the box: they go on as a tap on continue would.
void FtueCanvasController::SetTintTarget(bool target) {
    tintImage.SetBlocksTouches(target);
    screenButton.SetActive(target);
}

void FtueCanvasController::ShowDialogue(const QString& dialogue, bool showTint) {
    if (inMatch) PauseTurnTimer();
    // An earlier fade-out must stop before the alpha is set, or it would go on hiding the new box.
    engine::KillTweens(kDialogueTween);
    dialogueCanvasGroup.SetAlpha(0);
    dialogueCanvasGroup.SetBlocksTouches(true);
    dialogueText.SetText(dialogue);
    dialogueText.SetAlpha(1);
    continueButton.SetActive(true);
    continueButton.SetInteractable(true);
    ftueCanvasGroup.SetInteractable(true);
    ftueCanvasGroup.SetBlocksTouches(true);
    SetTintTarget(true);
    // The tint's fades carry no id, so they are stopped through the object they run on.
    engine::KillTweensOf(tintImage.object());
    if (showTint)
        tintImage.TweenAlpha(kTintAlpha, kFade);
    else
        tintImage.SetAlpha(0);
    dialogueCanvasGroup.TweenAlpha(1, kFade).Id(kDialogueTween);
    if (auto* audio = AudioController::con())
        audio->PlayFtueGameSFX(engine::LoadClip(audioClip->toStdString()), false, 1);
    TurnShine(vuvuvavShine, vuvuvavShineDuration);
}

void FtueCanvasController::ShowNonInteractableDialogue(const QString& dialogue, bool doFade) {
    if (doFade) dialogueCanvasGroup.SetAlpha(0);
    dialogueText.SetText(dialogue);
    // The canvas takes input but the continue button does not, so this tip has to be ended by
    // something other than a press on continue.
    continueButton.SetInteractable(false);
    ftueCanvasGroup.SetInteractable(true);
    tintImage.SetAlpha(0);
    if (doFade) dialogueCanvasGroup.TweenAlpha(1, kFade);
}

// With `fadeTinit` false only the box goes: the tint stays as it is and still catches touches.
void FtueCanvasController::FadeFtue(bool fadeTinit) {
    if (fadeTinit) {
        ftueCanvasGroup.SetInteractable(false);
        ftueCanvasGroup.SetBlocksTouches(false);
        SetTintTarget(false);
        engine::KillTweensOf(tintImage.object());
        tintImage.TweenAlpha(0, kFade);
    }
    engine::KillTweens(kDialogueTween);
    dialogueCanvasGroup.SetBlocksTouches(false);
    dialogueCanvasGroup.TweenAlpha(0, kFade);
}

void FtueCanvasController::MoveDialogueToMiddle() {
    box.SetAnchors({0, 0.5f}, {1, 0.5f});
    box.SetAnchoredPosition({0, 50});
}

void FtueCanvasController::MoveDialogueToBottom() {
    // Both anchors have y 0, so the lift is measured from the parent's bottom edge; x runs from 0
    // to 1 to span its full width.
    box.SetAnchors({0, 0}, {1, 0});
    box.SetAnchoredPosition({0, kBottomLift});
}

void FtueCanvasController::PulseFinger(const std::vector<float>& at) {
    engine::KillTweensOf(fingertransform.object());
    // A pulse stopped halfway may leave the scale at 1.1, so it returns to 1 first. The new pulse
    // then swings between 1 and 1.2, taking 0.6 each way.
    fingertransform.SetLocalScale(1);
    fingertransform.SetAnchoredPosition(Point(at));
    fingertransform.TweenScale(kPulseScale, kPulse)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo);
}

void FtueCanvasController::ShowFinger() {
    fingertransform.SetActive(true);
    PulseFinger(defaultPos);
}

// Only moves and pulses the finger; it does not activate it as `ShowFinger` does.
void FtueCanvasController::ShowFingerOnDice() {
    PulseFinger(defaultPosDice);
}

void FtueCanvasController::HideFinger() {
    // The pulse loops forever, so it has to be killed here and not just hidden.
    engine::KillTweensOf(fingertransform.object());
    fingertransform.SetActive(false);
}

void FtueCanvasController::CrossFadeText(const QString& dialogue) {
    // The old line vanishes at once; only the new one fades in.
    dialogueText.SetAlpha(0);
    dialogueText.SetText(dialogue);
    dialogueText.TweenAlpha(1, kFade);
}

ENGINE_BEHAVIOUR(FtueCanvasController);
