/*
 * Lines are shown one at a time and each is handed to the tutorial's script. A line passes through
 * the box's fade, the fill bar and the text to PlayVuvuvavDialogue, which ends in the manager's
 * RunDialogueStep for currentDialogue, the position the delayed callbacks share. Finger, tint and
 * shine animate beside this on their own. Several methods reuse the same finger, so they stop its
 * running tweens before they start new ones.
 */
#include "tutorials/script/ftue_dialogue_view.h"

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "core/shipped_file.h"
#include "engine/core/content.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "shell/signin/shine.h"
#include "tutorials/script/ftue_manager.h"

namespace {

constexpr float kTutorialMusic = 0.075f, kSpotMargin = 60;
constexpr float kFillStart = 0.35f, kBoxFade = 0.5f, kSecondLinePause = 2, kSwipe = 1.2f;
const char* const kShineId = "narratorShine";
const char* const kTextScaleId = "TextScale";

// A list with fewer than two numbers gives the origin and further numbers are ignored: {0, -500}
// becomes (0, -500), {5} becomes (0, 0).
QVector2D Point(const std::vector<float>& v) {
    return v.size() >= 2 ? QVector2D(v[0], v[1]) : QVector2D();
}

}  // namespace

void FTUEDialogueView::Awake() {
    // Each entry must have a `text`, or reading it throws; a missing `portrait` falls back to the
    // narrator's picture.
    const auto json = ReadShippedJson(engine::DataFile(dialogueHolder->toStdString()));
    for (const auto& line : json.at("lines"))
        dialogues.push_back(
            {QString::fromStdString(line.at("text").get<std::string>()),
             QString::fromStdString(line.value("portrait", std::string("art/tutorials/narrator")))});
    fingerHome = Point(defaultPos);
}

// The tutorial's bus: every throw stops the finger.
void FTUEDialogueView::OnEnable() {
    // Paired with OnDisable, so the bus does not call a view that is switched off.
    FtueEventManager::StopFingerAnimationEvent.Subscribe(this, &FTUEDialogueView::StopFingerAnimation);
}

void FTUEDialogueView::OnDisable() {
    FtueEventManager::StopFingerAnimationEvent.Unsubscribe(this, &FTUEDialogueView::StopFingerAnimation);
}

void FTUEDialogueView::Start() {
    if (auto* audio = AudioController::con()) audio->HoldMusicVolume(kTutorialMusic);
    _continueDialogueButton.AddListener([this] { ShowWorld(); }, watch());
    _continueButton.AddListener([this] { MoveToNextTurn(); }, watch());
    // The developer key I offers the move-continue button; a player's build leaves it alone.
    keyI.AddListener(
        [this] {
            if (DevSettings::instance() && DevSettings::instance()->KeyboardMapping)
                TapToContinueToNextMoveButton();
        },
        watch());
    _continueDialogueButton.SetActive(false);
    _continueButton.SetActive(false);
    tapToContinueText.SetActive(false);
    fingerPointer.SetAlpha(0);
    _dialogueBoxCanvas.SetAlpha(0);
    _dialogueBoxCanvas.SetInteractable(false);
    tint.SetAlpha(0);
    ResetShineMat();
}

void FTUEDialogueView::OnDestroy() {
    // Covers a view destroyed without Leave; after Leave the release is simply asked for again.
    RestoreMusic();
}

void FTUEDialogueView::RestoreMusic() {
    if (auto* audio = AudioController::con()) audio->ReleaseMusicVolume();
}

void FTUEDialogueView::Leave() {
    // Tweens are stopped before the alphas are set, or a fade still running would write over the
    // zero. The spot is switched off directly here, because Fadeftue does so only at the end of
    // its fade.
    engine::KillTweensOf(fingerPointer.object());
    fingerPointer.SetAlpha(0);
    _dialogueBoxCanvas.KillTweens();
    _dialogueBoxCanvas.SetAlpha(0);
    _dialogueBoxCanvas.SetInteractable(false);
    tint.KillTweens();
    tint.SetAlpha(0);
    tintSpot.Set("lit", false);
    RestoreMusic();
}

// The methods that show a line stop the reminder and MoveToNextTurn starts it again, so the player
// is not prompted to use the dice while the sage is speaking.
void FTUEDialogueView::SetReminder(bool running) const {
    if (running)
        EventManager::PlayerReminderTimerStartEventCaller(PromptType::UseDice);
    else
        EventManager::PlayerReminderTimerStopEventCaller();
}

void FTUEDialogueView::ShowDialogue(int dialogueIndex) {
    // An index outside the list, or any index while the list is empty, changes nothing.
    if (dialogueIndex < 0 || dialogueIndex >= int(dialogues.size())) return;
    if (dialogueIndex == 0)
        if (EngagementManager* a = EngagementManager::instance())
            a->LogFirebaseAnalytics("FTUE_Vuvuvav_FirstDialog_Appeared");
    SetReminder(false);
    _continueDialogueButton.SetActive(false);
    _narratorFace.SetSource(dialogues[size_t(dialogueIndex)].VuvuvavSprite);
    _dialogueBoxCanvas.TweenAlpha(1, kBoxFade);
    _dialogueFill.SetFillAmount(kFillStart);
    engine::Delay(0,
                  [this, dialogueIndex] {
                      // The callbacks that follow read the member, not the parameter, so it is set
                      // before the line is shown. On this path the script's step waits until the
                      // bar has filled from 0.35 to 1.
                      currentDialogue = dialogueIndex;
                      ShowLine(dialogueIndex);
                      _dialogueFill.TweenFill(1, 1).OnComplete([this] { PlayVuvuvavDialogue(); });
                  },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

// A line brings the sage and his box back, which a finger shown alone had cleared.
void FTUEDialogueView::ShowLine(int index) {
    engine::KillTweensOf(_dialogueText.object());
    FadeInOutVuvuvavAndDialogue(false);
    _dialogueText.SetText(dialogues[size_t(index)].dialogueText);
}

void FTUEDialogueView::ShowNextDialogue() {
    SetReminder(false);
    ResetShineMat();
    _continueDialogueButton.SetActive(false);
    _continueButton.SetActive(false);
    // After the last line only the reminder, shine and buttons are cleared: with 10 lines and
    // currentDialogue at 9, 9 + 1 reaches the size and the method returns.
    if (currentDialogue + 1 >= int(dialogues.size())) return;
    ++currentDialogue;
    _narratorFace.SetSource(dialogues[size_t(currentDialogue)].VuvuvavSprite);
    _dialogueBoxCanvas.TweenAlpha(1, kBoxFade);
    // The bar shrinks to 0.35 before the new text appears. Index 1, the second line, then waits 2
    // and the others 0. Unlike in ShowDialogue, the step runs as the bar starts to fill, not when
    // it is full.
    _dialogueFill.TweenFill(kFillStart, 0.1f).OnComplete([this] {
        const float pause = currentDialogue == 1 ? kSecondLinePause : 0;
        engine::Delay(pause,
                      [this] {
                          ShowLine(currentDialogue);
                          _dialogueFill.TweenFill(1, 1);
                          PlayVuvuvavDialogue();
                      },
                      {.owner = watch()});
    });
}

void FTUEDialogueView::PlayVuvuvavDialogue() {
    SetReminder(false);
    ResetShineMat();
    RunNextAction();
}

void FTUEDialogueView::RunNextAction() {
    // From ShowNextDialogue this can come about 0.1 after the box's 0.5 fade began, so the box is
    // set to full without waiting for it.
    _dialogueBoxCanvas.SetAlpha(1);
    _continueDialogueButton.SetActive(false);
    if (ftueManager) ftueManager->RunDialogueStep(currentDialogue);
}

void FTUEDialogueView::PulseFinger() {
    // The time covers one direction only: by default the finger grows to 1.2 in 0.68 and is back
    // after 1.36. Callers set the scale to 1 first, so that each pulse starts from the same size.
    const float half = fingerScaleAinmSpeed;
    fingerPointer.TweenScale(fingerEndScale, half)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo);
}

void FTUEDialogueView::AnimateFingerPointer() {
    fingerPointer.SetAlpha(1);
    engine::KillTweensOf(fingerPointer.object());
    fingerPointer.SetLocalScale(1);
    fingerPointer.SetAnchoredPosition(fingerHome);
    fingerPointer.SetLocalRotation(fingerRot);
    // The shine's start clears the item's tweens, so the pulse starts after it.
    PlayShineEffect();
    PulseFinger();
}

void FTUEDialogueView::ShowFingerOnPosiiton(QVector2D pos, float rot, bool onlyFinger) {
    tapToContinueText.SetActive(false);
    engine::KillTweensOf(fingerPointer.object());
    fingerPointer.TweenAlpha(1, kBoxFade);
    fingerPointer.SetLocalRotation(rot);
    fingerPointer.SetAnchoredPosition(pos);
    fingerPointer.SetLocalScale(1);
    PulseFinger();
    // With onlyFinger the portrait, box, text and bar are hidden one by one, not through their
    // group; the group itself is set to full a moment later.
    FadeInOutVuvuvavAndDialogue(onlyFinger);
    if (onlyFinger) engine::Delay(0.1f, [this] { _dialogueBoxCanvas.SetAlpha(1); }, {.owner = watch()});
}

// Only x changes, and each loop restarts at `from`, so the finger strokes in one direction instead
// of going back and forth. Callers stop the earlier finger tweens first, or two of them would move
// it at once.
void FTUEDialogueView::Swipe(QVector2D from, float toX) {
    fingerPointer.SetLocalRotation(fingerSwipeRot);
    fingerPointer.SetLocalScale(1);
    fingerPointer.SetAnchoredPosition(from);
    fingerPointer.TweenAlpha(1, kBoxFade);
    fingerPointer.TweenAnchoredPosition({toX, from.y()}, kSwipe)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Restart);
}

void FTUEDialogueView::FingerSwipeAnimation(bool isSwipeRight) {
    // Both ends are copied into the callback, which runs after this method has returned. With the
    // defaults a right swipe goes from x 300 to -300, the other from -300 to 300.
    const QVector2D left = Point(maxLeftPos), right = Point(maxRightPos);
    fingerPointer.TweenAlpha(0, kBoxFade).OnComplete([this, isSwipeRight, left, right] {
        // The old pulse or stroke is stopped only here, once the finger has faded out, so the jump
        // to the new start is not seen.
        engine::KillTweensOf(fingerPointer.object());
        if (isSwipeRight)
            Swipe(right, left.x());
        else
            Swipe(left, right.x());
    });
}

void FTUEDialogueView::FingerSwipeToCenterAnimation() {
    engine::KillTweensOf(fingerPointer.object());
    // By default from x 0 to -300, half the distance of a full stroke in the same 1.2, so it moves
    // at half the speed.
    Swipe(Point(maxCenterPos), Point(maxLeftPos).x());
}

void FTUEDialogueView::HideFinger() {
    engine::KillTweensOf(fingerPointer.object());
    fingerPointer.TweenAlpha(0, kBoxFade);
}

void FTUEDialogueView::StopFingerAnimation() {
    engine::KillTweensOf(fingerPointer.object());
    // The fades follow each other: the finger takes 0.5, then the tint and the box go together in
    // another 0.5.
    fingerPointer.TweenAlpha(0, kBoxFade).OnComplete([this] { Fadeftue(); });
}

void FTUEDialogueView::Fadeftue() {
    // The window is switched off only when the tint is gone; earlier, it would close in plain
    // view.
    tint.TweenAlpha(0, kBoxFade).OnComplete([this] { tintSpot.Set("lit", false); });
    EnableDisableDialogueBox(false);
}

void FTUEDialogueView::SpotlightOn(const engine::Widget& target) {
    const QVector2D size = target.canvasSize();
    // The longer side sets both dimensions, which keeps the window round: a target of 200 by 120
    // gives 200 + 60 = 260 each way. With its minimum corner at (100, 40) the spot's position is
    // (200, 100), the target's centre.
    tintSpot.SetSize(QVector2D(1, 1) * (std::max(size.x(), size.y()) + kSpotMargin));
    tintSpot.SetPosition(target.canvasMin() + size / 2);
    tintSpot.Set("lit", true);
}

bool FTUEDialogueView::spotlit() const {
    return tintSpot.Get("lit").toBool();
}

void FTUEDialogueView::EnableDisableDialogueBox(bool isEnable) {
    _dialogueBoxCanvas.TweenAlpha(isEnable ? 1 : 0, kBoxFade);
    // Input changes at once, while the alpha takes 0.5 to follow.
    _dialogueBoxCanvas.SetInteractable(isEnable);
}

// These alphas are set directly, without a tween, so the parts vanish or return in one step.
void FTUEDialogueView::FadeInOutVuvuvavAndDialogue(bool doFade) {
    const float alpha = doFade ? 0 : 1;
    _narratorFace.SetAlpha(alpha);
    _dialogueBox.SetAlpha(alpha);
    _dialogueText.SetAlpha(alpha);
    _dialogueFill.SetAlpha(alpha);  // the bar belongs to the box's picture
}

void FTUEDialogueView::FadeBlueTint(float v) {
    tint.TweenAlpha(v, kBoxFade);
}

void FTUEDialogueView::MoveToNextTurn() {
    SetReminder(true);
    ResetShineMat();
    _continueButton.SetActive(false);
    // Without a manager the button is still hidden and the reminder started, but no turn is moved.
    if (ftueManager) ftueManager->MoveToNextTurn(0);
}

void FTUEDialogueView::ShowWorld() {
    if (!ftueManager) return;
    ftueManager->ShowPlayerWarrior();
    ftueManager->ShowEnemyWarrior();
    ftueManager->ShowSteps();
}

void FTUEDialogueView::EnableContinueButton() {
    SetReminder(false);
    _continueDialogueButton.SetActive(true);
    _continueDialogueButton.SetInteractable(true);
    AnimateFingerPointer();
}

void FTUEDialogueView::TapToContinueToNextMoveButton() {
    tapToContinueText.SetActive(true);
    tapToContinueText.SetLocalScale(1);
    // The id lets a repeated call stop the earlier pulse, so that two do not run on the same text.
    // The new one starts after a delay of 1, while the button below can be pressed at once.
    engine::KillTweens(kTextScaleId);
    engine::Delay(1,
                  [this] {
                      tapToContinueText.TweenScale(endSize, animDur)
                          .Ease(engine::Ease::Linear)
                          .Loops(engine::kForever, engine::Loop::Yoyo)
                          .Id(kTextScaleId);
                  },
                  {.owner = watch()});
    _continueButton.SetActive(true);
    _continueButton.SetInteractable(true);
    if (EngagementManager* a = EngagementManager::instance())
        a->LogFirebaseAnalytics("FTUE_Vuvuvav_FirstDialog_FingerClicked");
}

void FTUEDialogueView::MoveDialogueBoxToCenter() {
    // The anchors stretch the box over the full width and tie it to the middle of the height. Top
    // and bottom work the same way with mirrored offsets of -330 and 330.
    boxArea.SetAnchors({0, 0.5f}, {1, 0.5f});
    boxArea.SetAnchoredPosition({0, 50});
    // The finger's resting place and angle change with this move only; the moves to top and bottom
    // leave them, so AnimateFingerPointer goes on using the last ones set.
    fingerHome = Point(centerBoxDefaultPos);
    fingerRot = fingerOnDiceRotation;
}

void FTUEDialogueView::MoveDialogueBoxToTop() {
    boxArea.SetAnchors({0, 1}, {1, 1});
    boxArea.SetAnchoredPosition({0, -330});
}

void FTUEDialogueView::MoveDialogueBoxToBottom() {
    boxArea.SetAnchors({0, 0}, {1, 0});
    boxArea.SetAnchoredPosition({0, 330});
}

QVector2D FTUEDialogueView::fingerOnDicePos() const {
    return Point(fingerOnDice);
}

void FTUEDialogueView::ResetShineMat() {
    // The running shine is stopped before its values are cleared, or it could write to them again
    // after the reset.
    engine::KillTweens(kShineId);
    shineMat.Set("_ShineLocation", 0.0f);
    shineMat.Set("_ShineColor", QColor(0, 0, 0, 0));
}

void FTUEDialogueView::PlayShineEffect() {
    ResetShineMat();
    // The reset has left the colour transparent, so it must be made opaque white again after it
    // for the sweep to be seen.
    shineMat.Set("_ShineColor", QColor(255, 255, 255, 255));
    signin::StartShine(watch(), shineMat, 1, 0.75f, kShineId);
}

ENGINE_BEHAVIOUR(FTUEDialogueView);
