/*
 * Moves the reader through the story book. The next, previous, current and page list handlers
 * choose a page, TurnTo stores it in currentStoryIndex, and FlipPage plays the turn and calls
 * SetupPuzzle one second later. The next and previous handlers also raise the transition flag,
 * which stays up through the turn so that further taps on them are ignored.
 * UpdateNavigationButtons lowers that flag and reopens the controls that DisableNavigationButton
 * shut.
 */
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "modes/mode_tweens.h"
#include "modes/story/story_rules.h"
#include "modes/story/story_screen_controller.h"

// A turn fades the page's content, swings the leaf over the spine, and sets up the new page after 1 s.
void StoryScreenController::FlipPage(int direction) {
    // Callers set currentStoryIndex before the flip; the direction passed here only decides which
    // way the leaf swings.
    SetPuzzleOpen(false);
    for (StoryPiece* piece : storyPieces) piece->hint().SetAlpha(0);
    for (PuzzleSlot* slot : puzzleSlots) {
        slot->canvasGroup().SetBlocksTouches(false);
        slot->canvasGroup().TweenAlpha(0, 0.5f).RealTime();
    }
    HideContent(0.5f);
    doneImage.SetAlpha(0);
    tipTextImage.SetActive(false);
    // The old content has faded out by 0.5 s. The leaf then swings from 0.5 s to 1 s, and
    // SetupPuzzle runs as it comes to rest, so a change to one of these times needs the others
    // changed with it.
    engine::Delay(0.5f,
                  [this, direction] {
                      pageLeaf.SetActive(true);
                      // A forward turn runs from 0 to 1 and a backward one from 1 to 0. The start
                      // value is written first because the leaf still holds the end value of its
                      // last turn.
                      pageLeaf.object()->setProperty("turn", direction < 0 ? 1.0 : 0.0);
                      const engine::Widget leaf = pageLeaf;
                      const engine::Property<float> turn = ItemFloat(watch(), leaf, "turn");
                      engine::To(turn, direction < 0 ? 0.0f : 1.0f, 0.5f)
                          .Ease(engine::Ease::InOutQuad)
                          .RealTime()
                          .OnComplete([leaf] {
                              if (leaf) leaf.SetActive(false);
                          });
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnCellAudioSource(engine::LoadClip(pageFlipSfx->toStdString()),
                                                           false);
                  },
                  {.owner = watch()});
    engine::Delay(1, [this] { SetupPuzzle(); }, {.owner = watch()});
    // The first turn the player makes is saved, and the finger that points out the page flip is
    // put away with its tween.
    if (!Model().isStoryFtuePageFlipped) {
        Save([](PlayerSaveData& m) { m.isStoryFtuePageFlipped = true; });
        engine::KillTweens("FLIPANIM");
        bookFlipFingerImage.SetActive(false);
    }
}

void StoryScreenController::UpdateNavigationButtons() {
    // A turn begun by the next or previous button leaves this flag up, and both buttons ignore
    // taps until it is lowered here.
    transition = false;
    navigationButtonsCanvas.SetInteractable(true);
    // GameWonAnimation dims both groups to 0.5, so the full alpha is restored here along with the
    // touches.
    navigationButtonsCanvas.SetAlpha(1);
    SetSwipesOn(true);
    fontCanvasGroup.SetBlocksTouches(true);
    fontCanvasGroup.TweenAlpha(1, 0.5f).RealTime();
    // Next on the closing page and current on the next unsolved page stay live: they answer with a shake
    // and a hop.
}

void StoryScreenController::DisableNavigationButton() {
    navigationButtonsCanvas.SetInteractable(false);
    SetSwipesOn(false);
    fontCanvasGroup.SetBlocksTouches(false);
}

// The page is not clamped here, so callers must pass one between 0 and pageCount() - 1. The old
// index is kept to find the direction before it is overwritten.
void StoryScreenController::TurnTo(int page) {
    if (isShowingHint) StopShowingHint(true);
    const int from = currentStoryIndex;
    currentStoryIndex = page;
    DisableNavigationButton();
    FlipPage(page < from ? -1 : 1);
}

void StoryScreenController::OnNextPageButtonClicked() {
    if (transition) return;
    transition = true;
    if (isShowingHint) StopShowingHint(true);
    if (isBookClosed) {
        // Opening the book is not a page turn, so the flag is released before OpenBook takes over.
        // The closing page below releases it too, since no turn follows there.
        transition = false;
        OpenBook();
        return;
    }
    if (currentStoryIndex < pageCount() - 1) {
        TurnTo(currentStoryIndex + 1);
        return;
    }
    LastPageText.TweenShakePosition(QVector2D(10, 0), 1, 10, 0).RealTime();
    PlayInvalid();
    transition = false;
}

void StoryScreenController::OnPreviousPageButtonClicked() {
    if (transition || isBookClosed || !FingerFtueComplete()) return;
    if (isShowingHint) StopShowingHint(true);
    // Going back from page 0 closes the book instead of turning a page, and the transition flag is
    // not raised for it.
    if (currentStoryIndex - 1 < 0) {
        currentStoryIndex = 0;
        CloseBook();
        return;
    }
    transition = true;
    TurnTo(currentStoryIndex - 1);
}

void StoryScreenController::AnimateButton(const engine::Button& button) {
    // The button is shut during the hop because a second tap would take a half-raised position as
    // its resting place and leave it there. The two loops go 30 units up and back down, 0.6 s in
    // all.
    button.SetInteractable(false);
    const QVector2D at = button.anchoredPosition();
    button.TweenAnchoredPosition(at + QVector2D(0, 30), 0.3f)
        .Loops(2, engine::Loop::Yoyo)
        .RealTime()
        .OnComplete([button] {
            if (button) button.SetInteractable(true);
        });
}

void StoryScreenController::OnCurrentPageButtonClicked() {
    if (isShowingHint) StopShowingHint(true);
    PlayUi(goldSfx);
    // Page 0 is the opening text, so puzzle pages start at 1 and the next unsolved one is the
    // solved count plus 1: after 3 solved puzzles the target is page 4.
    const int target = ClampPage(Model().storyPuzzlesProgress.completedPuzzles + 1);
    if (target == currentStoryIndex) {
        AnimateButton(currentPageButton);
        return;
    }
    TurnTo(target);
}

void StoryScreenController::FirstPageButtonClicked() {
    if (transition) return;
    if (isShowingHint) StopShowingHint(true);
    PlayUi(goldSfx);
    CloseBook();
}

// Button b of the list opens puzzle page b + 1.
void StoryScreenController::CreatedNavScroll() {
    // Two pages get no button, the opening and the closing one, so 10 pages give buttons for pages
    // 1 to 8. The list's arrows lead to the other two.
    for (int b = 0; b + 2 < pageCount(); ++b) {
        engine::Node item = engine::Instantiate("StoryPageButton", navPanelButtonParent.node());
        engine::Button button(item.Find("pageButton"));
        button.SetLabel(QString::number(b + 1));
        button.AddListener([this, b] { SwitchTopage(b + 1); }, watch());
        pageButtons.push_back(button);
    }
}

// The page list opens with the current page's button near its left edge.
void StoryScreenController::OnLastPageButtonClicked() {
    if (isShowingHint) StopShowingHint(true);
    PlayUi(goldSfx);
    if (pageCount() >= 5) ResetPageScroll(PageListAnchor(pageCount(), currentStoryIndex));
    // Swipes stay off while the list is open. CloseNavPanel turns them on again, while choosing
    // another page leaves that to the end of the turn.
    SetSwipesOn(false);
    navPanel.TweenAlpha(1, 0.5f).RealTime();
    navPanel.SetBlocksTouches(true);
    navPanel.SetInteractable(true);
}

void StoryScreenController::ResetPageScroll(int buttonIndex) {
    // Placed once the list has laid out its buttons, on the next frame.
    engine::Delay(0,
                  [this, buttonIndex] {
                      // Each button takes 160 units, and travel is how far the row reaches beyond
                      // the visible width. With 20 buttons in 800 units it is 2400, so index 6
                      // starts at 960 and scrolls to 0.4, while index 18 would give 1.2 and is
                      // held at 1. A row that fits needs no scrolling and would make the division
                      // meaningless.
                      const float travel =
                          160.0f * float(pageButtons.size()) - scrollRectTransform.size().x();
                      if (travel <= 0) return;
                      const float left = 160.0f * float(buttonIndex);
                      scrollRectTransform.SetNormalizedPosition(std::clamp(left / travel, 0.0f, 1.0f));
                  },
                  {.owner = watch()});
}

void StoryScreenController::SwitchTopage(int page) {
    PlayUi(goldSfx);
    if (page == currentStoryIndex) {
        CloseNavPanel();
        return;
    }
    // The panel is closed by hand rather than with CloseNavPanel, which would turn swipes on just
    // as TurnTo needs them off.
    navPanel.TweenAlpha(0, 0.5f).RealTime();
    navPanel.SetBlocksTouches(false);
    navPanel.SetInteractable(false);
    TurnTo(ClampPage(page));
}

void StoryScreenController::CloseNavPanel() {
    navPanel.TweenAlpha(0, 0.5f).RealTime();
    navPanel.SetBlocksTouches(false);
    navPanel.SetInteractable(false);
    SetSwipesOn(true);
}

void StoryScreenController::OnRightArrowClicked() {
    // On the closing page the tap does nothing and the list stays open, whereas SwitchTopage would
    // close it.
    if (currentStoryIndex == pageCount() - 1) return;
    SwitchTopage(pageCount() - 1);
}

void StoryScreenController::OnLeftArrowClicked() {
    if (currentStoryIndex == 0) return;
    SwitchTopage(0);
}
