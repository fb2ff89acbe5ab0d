/*
 * Lays out the lines of an open puzzle page, judges them and runs the hint. ArrangePuzzle fills
 * the slots from the save, from the tutorial or by a shuffle, and StartFadeInAnimation then
 * reveals them in two timed steps and lets touches in. CheckPuzzleLines recounts the lines and
 * either ends the page as solved or saves where they stand. EasyMode is the shared switch that
 * puts a tick on right lines; using the hint turns it on and solving the page turns it off.
 */
#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "liveops/hint/hint_buy_popup.h"
#include "modes/mode_tweens.h"
#include "modes/story/story_rules.h"
#include "modes/story/story_screen_controller.h"
#include "shell/user_interface.h"

namespace {

// Turns the live pieces into the plain records that the story rules work on, in the order of
// storyPieces. A piece without a slot is recorded at position 0, outside the extra slot.
std::vector<PlacedPiece> Placement(const std::vector<StoryPiece*>& pieces) {
    std::vector<PlacedPiece> placed;
    placed.reserve(pieces.size());
    for (const StoryPiece* piece : pieces)
        placed.push_back({piece->currentSlot ? piece->currentSlot->node().siblingIndex() : 0,
                          piece->currentSlot && piece->currentSlot->isExtra(), piece->correctIndex});
    return placed;
}

void LogEvent(const QString& name) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(name);
}

}  // namespace

// Writes into the model it is given and stores nothing itself, so it has to run inside a change
// passed to Save.
void StoryScreenController::SaveArrangement(PlayerSaveData& model) const {
    model.storyPuzzlesProgress.activeStory.incorrectIndexes = SavedArrangement(Placement(storyPieces));
}

// Restores the saved arrangement of the open page, or shuffles a fresh one and saves it.
void StoryScreenController::ArrangePuzzle() {
    const auto& page = Page(currentStoryIndex);
    for (size_t i = 0; i < storyPieces.size(); ++i) {
        storyPieces[i]->SetText(page.storyLines[i + 1]);
        storyPieces[i]->correctIndex = int(i);
        if (auto* drag = storyPieces[i]->node().Get<StoryPieceDragController>()) drag->canMove = true;
    }
    const std::vector<int> saved = Model().storyPuzzlesProgress.activeStory.incorrectIndexes;
    // A saved list is used when it has one entry per piece and each entry is a valid index into
    // puzzleSlots. An empty list, for example, fails the size test and leads to a new arrangement.
    const bool restorable = saved.size() == storyPieces.size() && std::ranges::all_of(saved, [&](int s) {
                                return s >= 0 && s < int(puzzleSlots.size());
                            });
    if (restorable) {
        // The marks still describe the page shown before, so the slots are all freed first and
        // then only the ones that receive a piece are taken.
        for (PuzzleSlot* slot : puzzleSlots) slot->SetEmpty(true);
        for (size_t k = 0; k < storyPieces.size(); ++k) {
            PuzzleSlot* slot = puzzleSlots[size_t(saved[k])];
            storyPieces[k]->MoveInto(slot);
            slot->SetEmpty(false);
        }
        if (!FingerFtueComplete()) ArrangeFtuePuzzle(true);
        CheckPiece();
    } else if (!FingerFtueComplete()) {
        ArrangeFtuePuzzle(false);
        CheckPiece();
    } else {
        // The shuffle works on a copy. storyPieces keeps its order, so piece i still belongs in
        // slot i and the saved list can be read back by piece. If order starts with piece 2, that
        // piece goes into slot 0 while its correctIndex stays 2.
        const std::vector<StoryPiece*> order = ShuffleList(storyPieces, engine::rules());
        // The extra slot stays free to give the player room to move lines. Filling slots from
        // index 0 relies on it being the last one.
        for (PuzzleSlot* slot : puzzleSlots) slot->SetEmpty(slot->isExtra());
        for (size_t i = 0; i < order.size(); ++i) order[i]->MoveInto(puzzleSlots[i]);
        CheckPiece();
        // Saved before the first move, so that coming back to the page restores this arrangement
        // instead of shuffling again.
        Save([this](PlayerSaveData& m) { SaveArrangement(m); });
    }
    SetPuzzleOpen(true);
    StartFadeInAnimation();
}

// Lines off the open puzzle are drawn by their slots; their pieces then let touches through to the page.
void StoryScreenController::SetPuzzleOpen(bool open) {
    puzzleOpen = open;
    for (StoryPiece* piece : storyPieces) piece->widget().object()->setProperty("enabled", open);
}

// Sets the marks when a page is laid out, in easy mode only. A right line's tick starts invisible
// and fades in after half a second, whereas CheckPuzzleLines shows it at once after a move.
void StoryScreenController::CheckPiece() {
    if (!EasyMode) return;
    for (StoryPiece* piece : storyPieces) {
        if (piece->IsCorrectlyPlaced()) {
            piece->hint().SetAlpha(0);
            piece->hint().SetSource("art/story/mark_tick");
            piece->hint().SetLocalRotation(-7);
            piece->hint().TweenAlpha(1, 1).Delay(0.5f).RealTime();
        } else {
            piece->image().SetColor(piece->initalColor());
            piece->hint().SetAlpha(0);
        }
    }
}

// Reveals the arranged page in two steps counted from the call: at 0.5 s the slots, chest, title
// and hint appear, and at 1.5 s the slots take touches and the navigation or the next tutorial
// step starts.
void StoryScreenController::StartFadeInAnimation() {
    const bool fingerFtue = !FingerFtueComplete();
    if (fingerFtue) ShowMovesTip();
    for (StoryPiece* piece : storyPieces) piece->image().SetAlpha(1);
    for (PuzzleSlot* slot : puzzleSlots) {
        slot->canvasGroup().SetBlocksTouches(false);
        slot->canvasGroup().SetAlpha(slot->isExtra() ? 0 : 1);
        // The line slots are opaque but have a fill of 0, so they are drawn in by the fill tween
        // below. The extra slot has no such tween and fades in by its alpha.
        if (!slot->isExtra()) slot->image().SetFillAmount(0);
    }
    const int completed = Model().storyPuzzlesProgress.completedPuzzles;
    engine::Delay(0.5f,
                  [this, completed, fingerFtue] {
                      for (PuzzleSlot* slot : puzzleSlots) {
                          if (slot->isExtra())
                              slot->canvasGroup().TweenAlpha(1, 0.5f).RealTime();
                          else
                              slot->image().TweenFill(1, 0.5f).RealTime();
                      }
                      rewardChest.TweenAlpha(1, 0.5f).RealTime();
                      chapterText.TweenAlpha(1, 0.5f).RealTime();
                      if (doShowTipText) {
                          tipTextImage.SetActive(true);
                          StartShineAnimation();
                      }
                      ShowHint(completed >= 2);
                      // The page controls wait for the end of the shown moves: until then only these
                      // moves lead on.
                      if (!fingerFtue) {
                          fontCanvasGroup.SetActive(true);
                          navigationButtonsCanvas.SetActive(true);
                      }
                      fontCanvasGroup.TweenAlpha(1, 0.5f).RealTime();
                      navigationButtonsCanvas.TweenAlpha(1, 0.5f).RealTime();
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnAnimalSource(engine::LoadClip(writingSfx->toStdString()), false);
                  },
                  {.owner = watch()});
    engine::Delay(1.5f,
                  [this] {
                      // The 0.5 s tweens began at 0.5 s and are over by 1 s, so no line can be
                      // dragged while it is still being drawn.
                      for (PuzzleSlot* slot : puzzleSlots) slot->canvasGroup().SetBlocksTouches(true);
                      if (FingerFtueComplete()) {
                          UpdateNavigationButtons();
                          return;
                      }
                      // The tutorial goes on from the number of steps already saved, not from its
                      // beginning.
                      CurrentFtueStep = Model().storyFtueStepsCompleted;
                      ShowNextFtueStep();
                  },
                  {.owner = watch()});
}

// The hint is offered from the third puzzle on; once used it stays hidden until the puzzle is solved.
void StoryScreenController::ShowHint(bool offered) {
    hintCanvasGroup.SetActive(offered);
    if (!offered) return;
    hintCanvasGroup.SetBlocksTouches(!isHintUsed);
    hintCanvasGroup.SetInteractable(!isHintUsed);
    hintCountTextmesh.SetActive(!isHintUsed);
    hintCountTextmesh.SetText(hintPrice);
    hintCanvasGroup.TweenAlpha(isHintUsed ? 0.0f : 1.0f, 0.5f).RealTime();
}

// Counts the right lines afresh on each call. If all are right, the page is counted as solved and
// the win animation starts; otherwise the new arrangement is saved. The tutorial has its own
// check.
void StoryScreenController::CheckPuzzleLines() {
    if (!FingerFtueComplete()) {
        CheckPuzzleLinesFTue();
        return;
    }
    correctLine = 0;
    for (StoryPiece* piece : storyPieces) {
        if (piece->IsCorrectlyPlaced()) {
            if (EasyMode) {
                // The delayed fade started by CheckPiece may still be pending; it is stopped so
                // that it can't change the alpha set here.
                piece->hint().KillTweens();
                piece->hint().SetSource("art/story/mark_tick");
                piece->hint().SetAlpha(1);
            }
            ++correctLine;
        } else if (EasyMode) {
            piece->image().SetColor(piece->initalColor());
            piece->hint().SetAlpha(0);
            if (piece->currentSlot) piece->currentSlot->canvasGroup().SetBlocksTouches(true);
        }
    }
    if (correctLine == int(storyPieces.size())) {
        const int page = currentStoryIndex;
        EasyMode = isHintUsed = false;
        Save([](PlayerSaveData& m) {
            auto& progress = m.storyPuzzlesProgress;
            ++progress.completedPuzzles;
            progress.activeStory = {};
            if (progress.completedPuzzles == 2) m.isStoryFtueComplete = true;
        });
        LogEvent("StoryPuzzle_Completed_" + QString::number(page));
        GameWonAnimation();
        // Without this return the save below would put the solved order into the activeStory just
        // cleared, and the next page would be restored with its lines already in place.
        return;
    }
    Save([this](PlayerSaveData& m) { SaveArrangement(m); });
}

// A used hint shakes the button, a free one takes effect at once, and otherwise the purchase popup
// opens with the price. OnHintPressed also runs on storyHintEvent, to which Start subscribes it.
void StoryScreenController::TryUseHint() {
    if (isHintUsed) {
        hintButton.TweenShakePosition(QVector2D(5, 0), 1, 10, 0).RealTime();
        PlayInvalid();
        return;
    }
    if (freeHint) {
        OnHintPressed();
        return;
    }
    if (auto* hub = UserInterface::instance())
        hub->ShowPopup(ScreenNames::HintBuyPopup,
                       QVariant::fromValue(HintData(hintPrice, ScreenNames::StoryPuzzleScreen)), true);
}

void StoryScreenController::OnHintPressed() {
    LogEvent("Hint_Story_ButtonPressed");
    EasyMode = true;
    hintCanvasGroup.SetBlocksTouches(false);
    hintCanvasGroup.TweenAlpha(0, 0.5f).RealTime();
    hintCountTextmesh.SetActive(false);
    isHintUsed = true;
    PlayUi(goldSfx);
    isShowingHint = true;
    // HintButtonShine loops forever under this object as its id, so it has to be stopped before
    // the shine is set back to 0.
    engine::KillTweensOf(hintShine.object());
    hintShine.Set("_ShineLocation", 0.0f);
    engine::Delay(hintShowDelay,
                  [this] {
                      if (auto* audio = AudioController::con()) audio->ShimmerSource.Play();
                      // Placement is judged when the delay ends, not at the press, so the marks
                      // fit where the lines stand by then.
                      for (StoryPiece* piece : storyPieces) piece->ShowHintAnswer(piece->IsCorrectlyPlaced());
                  },
                  {.owner = watch()});
    // Start reads this flag back, so easy mode survives leaving the screen in the middle of a
    // puzzle.
    Save([](PlayerSaveData& m) { m.storyPuzzlesProgress.activeStory.isHintUsed = true; });
}

void StoryScreenController::StopShowingHint(bool /*forAll*/) {
    UpdateNavigationButtons();
    if (auto* audio = AudioController::con()) audio->ShimmerSource.Play();
    for (StoryPiece* piece : storyPieces) piece->StopShowingHint();
    isShowingHint = false;
}

// Repeats a wait of 1.5 s and a sweep of 0.6 s, one round in 2.1 s. Killing the earlier loop first
// keeps repeated calls from stacking sweeps on the same shader value.
void StoryScreenController::HintButtonShine() {
    engine::ShaderValues shine = hintShine;
    engine::KillTweensOf(shine.object());
    shine.Set("_ShineLocation", 0.0f);
    const engine::Property<float> location = ShaderFloat(watch(), shine, "_ShineLocation");
    engine::Sequence(watch())
        .AppendInterval(1.5f)
        .Append(engine::To(location, 1.0f, 0.6f).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(shine.object());
}

// Works like HintButtonShine but runs under a fixed id, by which SetupPuzzle stops it when another
// page is set up.
void StoryScreenController::StartShineAnimation() {
    engine::KillTweens(kTipShineId);
    tipShine.Set("_ShineLocation", 0.0f);
    const engine::Property<float> location = ShaderFloat(watch(), tipShine, "_ShineLocation");
    engine::Sequence(watch())
        .AppendInterval(1)
        .Append(engine::To(location, 1.0f, tipShineAnimDuration).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(kTipShineId);
}

// Counts one more puzzle as solved in the save and drops the running one. The page on show is not
// redrawn.
void StoryScreenController::CompletePuzzle() {
    isHintUsed = false;
    Save([](PlayerSaveData& m) {
        ++m.storyPuzzlesProgress.completedPuzzles;
        m.storyPuzzlesProgress.activeStory = {};
    });
}

void StoryScreenController::WinButtonPressed() {
    // ShowDoneScreen also puts the pieces into their right slots, so without this test a press on
    // a solved page could count it a second time.
    if (!puzzleOpen) return;
    for (StoryPiece* piece : storyPieces) piece->MoveInto(puzzleSlots[size_t(piece->correctIndex)]);
    CheckPuzzleLines();
}
