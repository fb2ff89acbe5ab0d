/*
 * Lets the player drag story lines between slots and shows which ones stand right. The drag
 * controller asks Touch whether a line may move, lifts it to the drag layer, follows the pointer
 * and hands the drop to FindSlot, which either settles the line in a free slot or sends it home. A
 * line's currentSlot and that slot's empty flag describe the same placement and must change
 * together. The screen controller supplies the slot list, the mode and the hint state.
 */
#include "modes/story/story_pieces.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "modes/story/story_screen_controller.h"
#include "shell/user_interface.h"

namespace {

QVector2D CentreOf(const engine::Widget& w) {
    return w.canvasMin() + w.canvasSize() / 2;
}

}  // namespace

void PuzzleSlot::SetEmpty(bool value) {
    empty = value;
    UpdateSlotSprite(value);
}

// Changes only the look and leaves the empty flag alone, so a lifted line's slot can appear free
// while it is still reserved for that line. Extra slots also fade to 0.04 when filled and show
// their label only when free.
void PuzzleSlot::UpdateSlotSprite(bool free) {
    if (extra) slotImage.SetAlpha(free ? 1.0f : 0.04f);
    slotImage.SetSource(free ? isEmptySprite : maskSprite);
    ShowLabel(free);
}

void PuzzleSlot::ShowLabel(bool shown) const {
    if (textMesh) textMesh.SetActive(shown && extra);
}

void StoryPiece::Start() {
    // The mark starts with the picture for a wrong line. It is kept here because ShowHintAnswer
    // later replaces it with the one for a right line.
    inCorrectSprite = mark.source();
    mark.SetAlpha(0);
}

QString StoryPiece::text() const {
    return storyText.text();
}

bool StoryPiece::IsCorrectlyPlaced() const {
    // The slot's place among its siblings is the line's number, so adding or reordering items
    // under the slots' parent changes which placements count as right. An extra slot never counts.
    return currentSlot && !currentSlot->isExtra() && currentSlot->node().siblingIndex() == correctIndex;
}

// Updates only the piece's side of the placement; callers set the empty flags of the old and new
// slots themselves.
void StoryPiece::MoveInto(PuzzleSlot* slot) const {
    auto* self = const_cast<StoryPiece*>(this);
    self->currentSlot = slot;
    widget().SetParent(slot->widget(), true);
    widget().SetLocalPosition(QVector2D(0, 0));
}

// The first free slot within reach takes the piece; otherwise it goes back where it was.
void StoryPiece::FindSlot() {
    widget().SetParent(screenController->verticalLayout());
    const QVector2D at = CentreOf(widget());
    for (PuzzleSlot* slot : screenController->puzzleSlots) {
        // The first match in list order wins, even if a later slot is nearer. The piece's own slot
        // is still marked filled during the drag, so a drop back onto it is passed over here and
        // handled by ResetPiece.
        if ((CentreOf(slot->widget()) - at).length() >= minSnapDistance || !slot->isEmpty()) continue;
        // The old slot must be freed before MoveInto overwrites currentSlot, or it would stay
        // marked as filled. Both flags are up to date before CheckPuzzleLines runs.
        if (currentSlot) currentSlot->SetEmpty(true);
        MoveInto(slot);
        slot->SetEmpty(false);
        screenController->CheckPuzzleLines();
        const bool placedSound =
            screenController->EasyMode && IsCorrectlyPlaced() && screenController->correctLine != 5;
        screenController->PlayUi(placedSound ? correctlyPlacedSfx : pebbleSfx);
        return;
    }
    ResetPiece();
}

void StoryPiece::ResetPiece() {
    if (!currentSlot) return;
    // The flag was never cleared by the lift; this call restores the filled look that
    // UpdateSlotSprite(true) took away.
    currentSlot->SetEmpty(false);
    MoveInto(currentSlot);
}

void StoryPiece::ShakeAnim() {
    mark.TweenShakePosition(QVector2D(10, 0), 1, 10, 0).RealTime();
    screenController->PlayInvalid();
}

void StoryPiece::ShowHintAnswer(bool correct) {
    mark.TweenAlpha(1, screenController->hintFadeInDuration()).RealTime();
    if (correct) {
        pieceImage.SetColor(initialTint);
        mark.SetSource(correctSprite);
        mark.SetLocalRotation(-7);
        mark.SetAlpha(1);
    } else {
        mark.SetSource(inCorrectSprite);
        // One mark serves both answers, so the tilt of -7 left by a right answer has to be undone
        // here.
        mark.SetLocalRotation(0);
    }
}

void StoryPiece::StopShowingHint() {
    // A line that stands right keeps its mark after the hint ends, until correctLine reaches 5 and
    // the marks fade together.
    if (!IsCorrectlyPlaced() || screenController->correctLine == 5) {
        mark.TweenAlpha(0, screenController->hintFadeOutDuration()).RealTime();
        mark.SetLocalRotation(0);
    }
    pieceImage.TweenColor(initialTint, screenController->hintFadeOutDuration()).RealTime();
}

void StoryPieceDragController::Awake() {
    dragThreshold = 8;
}

bool StoryPieceDragController::Touch() {
    StoryPiece* line = piece();
    if (!line || !line->screenController) return false;
    StoryScreenController& screen = *line->screenController;
    if (!screen.PuzzleOpen()) return false;
    // This comes before the hint is stopped, so touching a fixed line in easy mode shakes its mark
    // and leaves a running hint on screen.
    if (line->IsCorrectlyPlaced() && screen.EasyMode) {
        line->ShakeAnim();
        canMove = false;
        return false;
    }
    if (screen.isShowingHint) screen.StopShowingHint(false);
    return true;
}

void StoryPieceDragController::OnTap(const engine::PointerEvent& /*event*/) {
    Touch();
    canMove = true;
}

void StoryPieceDragController::OnBeginDrag(const engine::PointerEvent& /*event*/) {
    // Every early return below leaves this false, which makes OnDrag ignore the pointer and
    // OnEndDrag skip the drop.
    lifted = false;
    if (!Touch()) return;
    StoryPiece* line = piece();
    StoryScreenController& screen = *line->screenController;
    if (!canMove || !line->currentSlot || !screen.CanLift(line)) return;
    line->image().SetColor(screen.activePieceColor());
    line->currentSlot->UpdateSlotSprite(true);
    line->widget().SetParent(screen.dragLayer());
    // Swipes are off while a line is held, so the drag cannot also turn the page; OnEndDrag turns
    // them on again.
    screen.SetSwipesOn(false);
    lifted = true;
}

// Pieces move up and down only.
void StoryPieceDragController::OnDrag(const engine::PointerEvent& event) {
    if (!lifted) return;
    const engine::Widget w = piece()->widget();
    const QVector2D at = w.position();
    w.SetPosition(QVector2D(at.x(), event.position.y() + offset));
}

void StoryPieceDragController::OnEndDrag(const engine::DragEnd& /*event*/) {
    StoryPiece* line = piece();
    if (!lifted) {
        // A refused lift frees the piece for its next touch unless it stands right in easy mode.
        canMove = true;
        return;
    }
    lifted = false;
    // Swipes return before the drop is judged, so if CheckPuzzleLines turns them off, that choice
    // is not overwritten.
    line->screenController->SetSwipesOn(true);
    line->FindSlot();
    // During the shown moves the tutorial step decides the colours.
    if (line->screenController->FingerFtueComplete()) line->image().SetColor(line->initalColor());
}

void StoryHelpPopup::Start() {
    // Existing listeners are cleared first, so running Start again does not make one tap close the
    // popup twice.
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { ClosePopup(); }, watch());
}

ENGINE_BEHAVIOUR(PuzzleSlot);
ENGINE_BEHAVIOUR(StoryPiece);
ENGINE_BEHAVIOUR(StoryPieceDragController);
ENGINE_BEHAVIOUR(StoryHelpPopup);
