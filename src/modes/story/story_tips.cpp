// The book's two tips, hosted by its own tip canvas (StoryTips in the template): the first over the closed
// book of a reader who may open it and never has, the second as a caption over the first puzzle's shown
// moves, which the celebration fades away. Neither is shown once the story tutorial is complete.
#include "modes/story/story_screen_controller.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/oftue_controller.h"

namespace {

// The caption's centre above the bottom edge: under the book's slots and over its foot, whole above the
// tab bar.
constexpr float kCaptionLift = 490;

}  // namespace

FtueCanvasController* StoryScreenController::TipCanvas() const {
    return tips ? tips->ftueCanvas : nullptr;
}

void StoryScreenController::ShowBookTip() {
    if (!tips || Model().isStoryFtueComplete) return;
    tips->ftueCanvas->MoveDialogueToMiddle();
    tips->ftueDetails[kBookTip].ftueCompleteAction.RemoveAllListeners();
    tips->ftueDetails[kBookTip].ftueCompleteAction.AddListener([canvas = tips->ftueCanvas] {
        canvas->HideFinger();
        canvas->FadeFtue(true);
    });
    tips->TriggerFtue(kBookTip, true);
}

void StoryScreenController::ShowMovesTip() {
    if (!tips || Model().isStoryFtueComplete || currentStoryIndex != 1) return;
    FtueCanvasController* canvas = tips->ftueCanvas;
    if (canvas->ftueCanvasGroup.alpha() < 1) canvas->ftueCanvasGroup.TweenAlpha(1, 0.5f).RealTime();
    tips->TriggerFtue(kMovesTip, true);
    canvas->MoveDialogueToBottom();
    canvas->box.SetAnchoredPosition({0, kCaptionLift});
}

void StoryScreenController::FadeTips() {
    FtueCanvasController* canvas = TipCanvas();
    if (!canvas) return;
    canvas->FadeFtue(true);
    canvas->ftueCanvasGroup.TweenAlpha(0, 0.5f).RealTime();
}
