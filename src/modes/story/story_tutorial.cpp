/*
 * Walks the player through the first puzzle by a scripted list of single moves. ShowNextFtueStep
 * colours the piece to move and runs a finger from it to its target slot, while CanLift refuses
 * the other pieces. CheckPuzzleLinesFTue counts a move as made, saves progress and shows the next,
 * until the last one hands over to CheckPuzzleLines. Steps name pieces by position in storyPieces,
 * so ArrangeFtuePuzzle must have reordered that list before a step is shown.
 */
#include <QVariantMap>

#include "core/engagement_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "modes/story/story_rules.h"
#include "modes/story/story_screen_controller.h"

namespace {

// From line order these leave the slots holding the lines 3, 2, 4, 0, 1 and the spare place free.
const std::vector<std::pair<int, int>> kFtueSwaps = {{0, 3}, {1, 4}, {2, 1}};
// Counted from 0, so the script has seven moves: the call that raises CurrentFtueStep from 6 to 7
// ends it.
constexpr int kLastFtueStep = 6;

QVector2D CentreOf(const engine::Widget& w) {
    return w.canvasMin() + w.canvasSize() / 2;
}

}  // namespace

bool StoryScreenController::FingerFtueComplete() const {
    return Model().isStoryGameFingerFtueComplete;
}

std::vector<StoryScreenController::FtueStep> StoryScreenController::ftueSteps() const {
    std::vector<FtueStep> steps;
    for (const QVariant& entry : ftueStepList.get()) {
        const QVariantMap m = entry.toMap();
        // A key left out reads as 0, except animSpeed, which falls back to 1: an entry with only
        // from 2 and to 5 gives {0, 2, 5, 1}.
        steps.push_back({m.value("activeSlot").toInt(), m.value("from").toInt(), m.value("to").toInt(),
                         m.value("animSpeed", 1).toFloat()});
    }
    return steps;
}

bool StoryScreenController::CanLift(const StoryPiece* piece) const {
    if (FingerFtueComplete() || currentStoryIndex != 1) return true;
    const auto steps = ftueSteps();
    // With no step to show, no piece of this puzzle can be lifted until the finger tutorial is
    // saved as complete.
    if (CurrentFtueStep < 0 || CurrentFtueStep >= int(steps.size())) return false;
    const int from = steps[size_t(CurrentFtueStep)].from;
    return from >= 0 && from < int(storyPieces.size()) && storyPieces[size_t(from)] == piece;
}

// The first puzzle in the tutorial is always the same: the swaps, not a shuffle; a restored arrangement is
// placed first and the list reordered after, so that list positions keep naming the same pieces.
void StoryScreenController::ArrangeFtuePuzzle(bool restored) {
    SwapElements(storyPieces, kFtueSwaps);
    if (restored) return;
    for (PuzzleSlot* slot : puzzleSlots) slot->SetEmpty(slot->isExtra());
    for (size_t i = 0; i < storyPieces.size(); ++i) storyPieces[i]->MoveInto(puzzleSlots[i]);
}

void StoryScreenController::ShowNextFtueStep() {
    const auto steps = ftueSteps();
    const int k = CurrentFtueStep;
    if (k < 0 || k >= int(steps.size())) return;
    CheckPiece();
    if (auto* engagement = EngagementManager::instance()) {
        if (k == 0) engagement->LogFirebaseAnalytics("Story_Ftue_StepCompleted_1");
        if (k == 3) engagement->LogFirebaseAnalytics("Story_Ftue_StepCompleted_4");
    }
    SetSwipesOn(false);
    // The previous step's stroke loops forever under this id, so it has to stop before the finger
    // is placed for the new one.
    engine::KillTweens("S_FTUE");
    const FtueStep step = steps[size_t(k)];
    for (StoryPiece* piece : storyPieces) piece->image().SetColor(piece->initalColor());
    StoryPiece* mover = storyPieces[size_t(std::clamp(step.from, 0, int(storyPieces.size()) - 1))];
    mover->image().SetColor(activeColor);
    const engine::Widget target =
        puzzleSlots[size_t(std::clamp(step.to, 0, int(puzzleSlots.size()) - 1))]->widget();
    // A stroke from the piece to its place, again and again.
    fingerImage.SetActive(true);
    fingerImage.SetAlpha(1);
    fingerImage.SetAsLastSibling();
    fingerImage.SetPosition(CentreOf(mover->widget()));
    // The target's centre is read when the delay fires, not when the step is set up.
    engine::Delay(0.02f,
                  [this, target, speed = step.animSpeed] {
                      fingerImage.TweenPosition(CentreOf(target), speed)
                          .Ease(engine::Ease::Linear)
                          .Loops(engine::kForever, engine::Loop::Restart)
                          .RealTime()
                          .Id("S_FTUE");
                  },
                  {.owner = watch()});
}

void StoryScreenController::CheckPuzzleLinesFTue() {
    ++CurrentFtueStep;
    if (CurrentFtueStep > kLastFtueStep) {
        for (StoryPiece* piece : storyPieces) piece->image().SetColor(piece->initalColor());
        engine::KillTweens("S_FTUE");
        fingerImage.SetAlpha(0);
        fingerImage.SetActive(false);
        // Once this is saved, FingerFtueComplete holds and CanLift stops limiting the player to
        // one piece.
        Save([](PlayerSaveData& m) { m.isStoryGameFingerFtueComplete = true; });
        SetSwipesOn(true);
        CheckPuzzleLines();
        return;
    }
    // Sorted in a copy, since reordering storyPieces would make the steps name other pieces; the
    // saved entries follow correctIndex, lowest first.
    std::vector<StoryPiece*> byLine = storyPieces;
    std::ranges::sort(byLine, {}, [](const StoryPiece* p) { return p->correctIndex; });
    std::vector<PlacedPiece> placed;
    placed.reserve(byLine.size());
    for (const StoryPiece* piece : byLine)
        placed.push_back(
            {piece->currentSlot->node().siblingIndex(), piece->currentSlot->isExtra(), piece->correctIndex});
    Save([this, placed](PlayerSaveData& m) {
        m.storyFtueStepsCompleted = CurrentFtueStep;
        m.storyPuzzlesProgress.activeStory.incorrectIndexes = SavedArrangement(placed);
    });
    ShowNextFtueStep();
}
