/*
 * Starts the story book screen, opens and closes its cover and decides what the current page
 * shows. Start ends up in SetupPuzzleScreen, which shows the closed cover or, on return from a
 * story reward, the solved page. OpenBook leads after a delay to SetupPuzzle, which asks
 * PageViewOf for the state of currentStoryIndex and hands over to a text page, a lock view, the
 * solved page or ArrangePuzzle. Player data is read as a copy through Model and changed through
 * Save. Most steps first hide things and then reveal them in a delayed call, so the order within
 * each method matters.
 */
#include <QVariantMap>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "modes/story/story_reward_link.h"
#include "modes/story/story_rules.h"
#include "modes/story/story_screen_controller.h"
#include "shell/swipe_manager.h"
#include "shell/user_interface.h"
#include "tutorials/tips/oftue_controller.h"

namespace {

constexpr float kShakeSeconds = 1;
// The two heights of the layer that takes swipes: the title band on pages with lines, the whole
// page on text pages.
constexpr float kTitleBand = 240, kWholePage = 1560;
const QVector2D kLockShake(10, 0);

}  // namespace

void StoryScreenController::Start() {
    tips = GetInChildren<OFTUEController>(true);
    // The hint is free if isStoryFtueComplete is not yet saved when the screen starts.
    // CheckPuzzleLines saves that flag with the second solved puzzle.
    freeHint = !Model().isStoryFtueComplete;
    BindControls();
    navigationButtonsCanvas.SetAlpha(0);
    if (auto* audio = AudioController::con()) audio->GameAudioInit();
    StoryCsvReader& reader = StoryCsvReader::Shared();
    // The reader is shared, so the pages are loaded once and a later visit to the screen uses them
    // again.
    if (reader.stories->empty()) LoadShippedStory(Model().totalWins);
    stories = reader.stories;
    CreatedNavScroll();
    CreatePieces();
    // Has to come after CreatePieces, because it switches off the pieces found in storyPieces.
    SetPuzzleOpen(false);
    const PlayerSaveData model = Model();
    // A hint used before the screen was left still counts: easy mode comes back with it and the
    // hint button doesn't shine.
    EasyMode = isHintUsed = model.storyPuzzlesProgress.activeStory.isHintUsed;
    if (!isHintUsed) HintButtonShine();
    currentStoryIndex = ClampPage(currentStoryIndex);
    EventManager::InitializeJigsawNotiEventCaller();
    SetupPuzzleScreen();
    if (!model.isStoryGameFingerFtueComplete) SetSwipesOn(false);
    navigationButtonsCanvas.SetActive(model.storyPuzzlesProgress.completedPuzzles > 0);
    fontCanvasGroup.SetActive(model.isStoryFtueComplete && model.isStoryGameFingerFtueComplete);
    EventManager::storyHintEvent.Subscribe(this, &StoryScreenController::OnHintPressed);
    isFontAsul = model.isFontAsul;
    // Applies the saved face without switching it. isFontAsul must be loaded first, since
    // ChangeFont also writes the field back to the save and would otherwise replace the player's
    // choice.
    ChangeFont(false);
    StartBanner(model);
}

// The answer doesn't depend on the group: hold is set for each of them until isStoryFtueComplete
// is saved.
BaseScreen::GroupFade StoryScreenController::FadeInOf(const engine::Group& /*group*/) {
    return {.hold = !Model().isStoryFtueComplete};
}

// The premium edition has no advertising and dresses the top bar instead; otherwise the book's banner comes
// once the player knows the menus and has solved five pages.
void StoryScreenController::StartBanner(const PlayerSaveData& model) {
    const bool premium = liveops::PremiumVersion();
    headerImage.SetActive(premium);
    titleImage.SetActive(premium);
    auto* ads = GoogleAdManger::instance();
    // Tested after the top bar is dressed, so the premium look doesn't depend on an ad manager
    // being present.
    if (!ads || premium) return;
    if (model.storyPuzzlesProgress.completedPuzzles >= 5 && model.isMenuFtueComplete)
        ads->StartRoutine(ads->LoadStoryBannerAd());
}

void StoryScreenController::OnDestroy() {
    // A screen destroyed in the middle of a celebration has to release the lock itself.
    if (celebrating) LockScreenForCelebration(false);
    if (auto* audio = AudioController::con()) audio->CellAudioSource.Stop();
    EventManager::storyHintEvent.Unsubscribe(this, &StoryScreenController::OnHintPressed);
}

// Connects the buttons and swipes to their methods. Start calls it before SetupPuzzleScreen, which
// may replace the listener of the book button while the first puzzle is locked.
void StoryScreenController::BindControls() {
    bookButton.AddListener([this] { OpenBook(); }, watch());
    helpButton.AddListener(
        [] {
            if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::StoryHelpPopup, {}, true);
        },
        watch());
    fontButton.AddListener([this] { ChangeFont(true); }, watch());
    hintButton.AddListener([this] { TryUseHint(); }, watch());
    rewardChestButton.AddListener([this] { ShakeRewardChest(); }, watch());
    lockedButton.AddListener([this] { ShakeLockLine(lockedPicture); }, watch());
    unlockButton.AddListener([this] { ShakeLockLine(unlockPicture); }, watch());
    backButton.AddListener(
        [this] {
            // Leaving is refused while a celebration runs.
            if (!celebrating) GoBackScreen();
        },
        watch());
    firstPageButton.AddListener([this] { FirstPageButtonClicked(); }, watch());
    previousPageButton.AddListener([this] { OnPreviousPageButtonClicked(); }, watch());
    currentPageButton.AddListener([this] { OnCurrentPageButtonClicked(); }, watch());
    nextPageButton.AddListener([this] { OnNextPageButtonClicked(); }, watch());
    lastPageButton.AddListener([this] { OnLastPageButtonClicked(); }, watch());
    leftArrowButton.AddListener([this] { OnLeftArrowClicked(); }, watch());
    rightArrowButton.AddListener([this] { OnRightArrowClicked(); }, watch());
    closeNavButton.AddListener([this] { CloseNavPanel(); }, watch());
    SwayArrows();
    const DevSettings* dev = DevSettings::instance();
    // Without developer settings, or with the flag off, the two shortcut buttons are hidden. Their
    // listeners are added either way.
    const bool devButtons = dev && dev->storyompleteButtons;
    plusButton.SetActive(devButtons);
    winButton.SetActive(devButtons);
    plusButton.AddListener([this] { CompletePuzzle(); }, watch());
    winButton.AddListener([this] { WinButtonPressed(); }, watch());
    // A swipe to the left turns forward, as a page is turned.
    if (auto* swipes = node().GetInChildren<SwipeManagerUI>(true)) {
        swipes->OnSwipeLeftEvent.push_back([this] { OnNextPageButtonClicked(); });
        swipes->OnSwipeRightEvent.push_back([this] { OnPreviousPageButtonClicked(); });
    }
}

// Piece i starts in line slot i; the extra slot, last of the column, stays free.
void StoryScreenController::CreatePieces() {
    // Slots are gathered in child order. The save stores sibling positions and ArrangePuzzle uses
    // them as indexes into puzzleSlots, so the two numberings must agree: a child without a
    // PuzzleSlot placed ahead of the slots would shift them. The extra slot must be the sixth, as
    // it is saved as position 5.
    for (const engine::Node& child : slotColumn.node().children())
        if (auto* slot = child.Get<PuzzleSlot>()) puzzleSlots.push_back(slot);
    for (PuzzleSlot* slot : puzzleSlots) {
        if (slot->isExtra()) continue;
        slot->SetEmpty(false);
        engine::Node piece = engine::Instantiate("StoryLinePiece", slot->node());
        auto* line = piece.Get<StoryPiece>();
        line->screenController = this;
        // The number of pieces made so far is this piece's own index, so the first gets 0 and the
        // second 1.
        line->correctIndex = int(storyPieces.size());
        line->MoveInto(slot);
        storyPieces.push_back(line);
    }
}

// Gives a copy, so changing the result has no effect on the stored data; changes go through Save.
// Without a hub or its data the caller gets a default model and needs no null test.
PlayerSaveData StoryScreenController::Model() const {
    const UserInterface* hub = UserInterface::instance();
    return hub && hub->runTimeData() ? *hub->runTimeData() : PlayerSaveData{};
}

// Copies the current data, applies the change and hands the copy back, all before returning, so a
// change may capture locals by reference. A change must not call Save itself: the outer copy was
// taken earlier and would overwrite the inner result. Without a hub the change isn't run.
void StoryScreenController::Save(const std::function<void(PlayerSaveData&)>& change) const {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = Model();
    change(model);
    hub->SetPlayerSaveData(model);
}

int StoryScreenController::ClampPage(int p) const {
    // The inner max keeps the upper bound from dropping below 0 for an empty book, which
    // std::clamp doesn't allow. With 20 pages a request for page 25 gives 19.
    return std::clamp(p, 0, std::max(0, pageCount() - 1));
}

void StoryScreenController::PlayUi(const QString& address) const {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(address.toStdString()), false);
}

// The page list's arrows nod outwards for as long as the screen is open.
void StoryScreenController::SwayArrows() {
    for (const auto& [arrow, side] :
         {std::pair{&rightArrowButton, 1.0f}, std::pair{&leftArrowButton, -1.0f}}) {
        // Taken before the tween starts, as the middle point from which side sends the right arrow
        // one way and the left arrow the other.
        const QVector2D rest = arrow->anchoredPosition();
        arrow->TweenAnchoredPosition(rest + QVector2D(side * arrowXPos, 0), arrowAnimDuration)
            .Ease(engine::Ease::InOutSine)
            .Loops(engine::kForever, engine::Loop::Yoyo)
            .RealTime();
    }
}

void StoryScreenController::SetSwipesOn(bool on) {
    swipesOn = on;
    swipeArea.SetActive(on);
    // Clears the mark of an earlier swipe when swipes come back on, so that it doesn't carry over.
    if (auto* swipes = node().GetInChildren<SwipeManagerUI>(true); swipes && on)
        swipes->isSwipedHorizontal = false;
}

// Sets the first view of the screen. After a story reward it shows the solved page and turns on;
// otherwise it shows the closed cover, which may be chained until enough games are won or carry a
// finger for a player who hasn't opened the book yet.
void StoryScreenController::SetupPuzzleScreen() {
    for (const engine::Group& group : screenCanvasGroup()) group.SetGroupAlpha(1);
    const PlayerSaveData model = Model();
    const int completed = model.storyPuzzlesProgress.completedPuzzles;
    auto& link = StoryRewardLink::Get();
    // The first test covers a link that nobody has filled. The call also clears the flag, so it
    // may be made only once per return.
    if (link.takeLastRewardStory && link.takeLastRewardStory()) {
        // Back from the story reward: the solved page stands open, then the book turns on.
        bookCover.SetActive(false);
        bookPages.SetAlpha(1);
        // The puzzles start at page 1, so the count of solved puzzles is also the number of the
        // last solved page: after the third one this is page 3.
        currentStoryIndex = ClampPage(completed);
        chapterText.SetText(Page(currentStoryIndex).storyLines[0]);
        bookButton.SetInteractable(false);
        SetSwipesOn(false);
        isBookClosed = false;
        ShowDoneScreen();
        UpdateNavigationButtons();
        // ShowDoneScreen waits 0.5 s and fades for 0.5 s, so the book turns on once the solved
        // page is fully visible.
        engine::Delay(1, [this] { ShowNextPuzzle(); }, {.owner = watch()});
        return;
    }
    if (auto* audio = AudioController::con()) {
        audio->PlayThirdOfMusic();
        audio->FadeInOutMusic(0, audio->musicVol, 1);
    }
    bookCover.SetActive(true);
    bookCover.SetAlpha(1);
    bookCover.SetLocalScale(1);
    bookPages.SetAlpha(0);
    bookPages.SetBlocksTouches(false);
    currentStoryIndex = ClampPage(completed);
    DisableNavigationButton();
    // In a book of two pages, page 1 is the closing text and not a puzzle, so it can't lock the
    // cover.
    const bool firstLocked = pageCount() > 2 && model.totalWins < Page(1).winsReq;
    chainImage.SetActive(firstLocked);
    bookFingerImage.SetActive(false);
    if (firstLocked) {
        // The listener from BindControls must go first, or a tap would shake the chained book and
        // open it as well.
        bookButton.RemoveAllListeners();
        bookButton.AddListener([this] { ShakeBook(); }, watch());
        ShowBookChain();
        SetSwipesOn(false);
    } else if (!model.isStoryFtueBookOpened) {
        ShowBookTip();
        bookFingerImage.SetActive(true);
        bookFingerImage.SetAlpha(0);
        bookFingerImage.TweenAlpha(1, 0.25f).RealTime();
        bookFingerImage.TweenScale(1.2f, 0.5f).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
    }
}

void StoryScreenController::ShowBookChain() {
    chainImage.SetActive(true);
    const int missing = Page(1).winsReq - Model().totalWins;
    winRequiredText.SetText(WinsToUnlockText(missing));
    // The star fills the gap after the number, which moves right as the number grows.
    const LockIconPlace place = LockIconPlaceFor(missing);
    // The offset grows by 16 for each further digit: 7 missing wins give -168, 12 give -152 and
    // 100 give -136.
    winRequiredText.Set("starOffset", place == LockIconPlace::Units  ? -168.0
                                      : place == LockIconPlace::Tens ? -152.0
                                                                     : -136.0);
}

void StoryScreenController::ShakeBook() {
    PlayInvalid();
    bookCover.TweenShakePosition(QVector2D(30, 0), kShakeSeconds, 10, 0).RealTime();
}

// Starts the cover animation and picks the page to open on; SetupPuzzle fills that page when the
// delay ends.
void StoryScreenController::OpenBook() {
    // isBookClosed stays true until the delay below ends, so transition is what stops a second tap
    // during the animation.
    if (!isBookClosed || transition) return;
    transition = true;
    const PlayerSaveData model = Model();
    if (auto* audio = AudioController::con())
        audio->PlayClipOnCellAudioSource(engine::LoadClip(bookOpenSfx->toStdString()), false);
    bookButton.SetInteractable(false);
    bookFingerImage.SetActive(false);
    SetSwipesOn(false);
    const int completed = model.storyPuzzlesProgress.completedPuzzles;
    // Opens on the first unsolved page: with 3 solved, page 4. Until the player has turned a page
    // for the first time it stays one lower, which with nothing solved is the opening text. Once
    // all puzzles are solved the clamp keeps it on the closing page.
    currentStoryIndex = ClampPage(model.isStoryFtuePageFlipped ? completed + 1 : completed);
    rewardChest.SetBlocksTouches(true);
    // The cover swings open over the spine, and the pages show beneath it.
    bookCover.TweenScale(1.08f, 0.35f).RealTime();
    bookCover.TweenAlpha(0, 0.6f).RealTime().OnComplete([cover = bookCover] {
        if (cover) cover.SetActive(false);
    });
    bookPages.TweenAlpha(1, 0.5f).RealTime();
    bookPages.SetBlocksTouches(true);
    // Longer than the 0.6 s fade of the cover, so the page is set up after the cover has gone.
    engine::Delay(0.7f,
                  [this] {
                      isBookClosed = false;
                      SetupPuzzle();
                  },
                  {.owner = watch()});
    if (!model.isStoryFtueBookOpened) Save([](PlayerSaveData& m) { m.isStoryFtueBookOpened = true; });
}

void StoryScreenController::HideContent(float seconds) {
    for (const engine::Group* g : {&unlockText, &lockedText, &rewardChest, &hintCanvasGroup})
        g->TweenAlpha(0, seconds).RealTime();
    // Touches are cut off at once, while the fade still runs, so a vanishing chest or lock line
    // can't be pressed.
    for (const engine::Group* g : {&unlockText, &lockedText, &rewardChest, &hintCanvasGroup}) {
        g->SetInteractable(false);
        g->SetBlocksTouches(false);
    }
    firstPageText.TweenAlpha(0, seconds / 2).RealTime();
    LastPageText.TweenAlpha(0, seconds / 2).RealTime();
    chapterText.TweenAlpha(0, seconds).RealTime();
}

// Reverses OpenBook: the page content is hidden, the cover fades back in, and the book can be
// opened again after 1.1 s. The pieces keep their slots; they are just made invisible.
void StoryScreenController::CloseBook() {
    isBookClosed = true;
    SetPuzzleOpen(false);
    HideContent(0.5f);
    navigationButtonsCanvas.TweenAlpha(0, 0.5f).RealTime();
    fontCanvasGroup.TweenAlpha(0, 0.5f).RealTime();
    fontCanvasGroup.SetBlocksTouches(false);
    DisableNavigationButton();
    SetSwipesOn(false);
    bookButton.SetInteractable(false);
    if (auto* audio = AudioController::con())
        audio->PlayClipOnCellAudioSource(engine::LoadClip(bookOpenSfx->toStdString()), false);
    for (PuzzleSlot* slot : puzzleSlots) {
        slot->image().SetFillAmount(0);
        slot->canvasGroup().SetAlpha(0);
        slot->canvasGroup().SetBlocksTouches(false);
    }
    doneImage.SetAlpha(0);
    for (StoryPiece* piece : storyPieces) piece->image().SetAlpha(0);
    bookPages.TweenAlpha(0, 0.5f).RealTime();
    bookCover.SetActive(true);
    // Starts from the size that OpenBook grew the cover to, so that closing looks like the same
    // movement backwards.
    bookCover.SetLocalScale(1.08f);
    bookCover.TweenScale(1, 0.5f).RealTime();
    bookCover.TweenAlpha(1, 0.5f).RealTime();
    SetRewardChest();
    // The tweens take 0.5 s. Swipes, the book button and transition are released together after
    // that, so the book can't be reopened halfway through closing.
    engine::Delay(1.1f,
                  [this] {
                      SetRewardChest();
                      SetSwipesOn(true);
                      bookButton.SetInteractable(true);
                      transition = false;
                  },
                  {.owner = watch()});
}

// Shows the page at currentStoryIndex. It resets what the previous page left behind, sets the size
// of the swipe area, and then hands over according to PageViewOf. Each of those paths reveals its
// content after a delay of its own.
void StoryScreenController::SetupPuzzle() {
    for (const engine::Group& group : screenCanvasGroup()) {
        group.SetActive(true);
        group.SetGroupAlpha(1);
    }
    const int p = currentStoryIndex;
    const int n = pageCount();
    // The first two puzzles are played in easy mode even without a hint. Later pages leave the
    // value as it is, so a used hint keeps working.
    if (p <= 2) EasyMode = true;
    chapterText.SetActive(true);
    tipTextImage.SetActive(false);
    // The tip's shine loops forever and has to be stopped when its page is left.
    // StartFadeInAnimation starts it again if doShowTipText is set below.
    engine::KillTweens(kTipShineId);
    doShowTipText = false;
    // The opening and closing pages carry no number.
    pageNumberText.SetText(p == 0 || p == n - 1 ? QString() : QString::number(p));
    const PlayerSaveData model = Model();
    const int completed = model.storyPuzzlesProgress.completedPuzzles;
    const PageView view = PageViewOf(p, n, completed, Page(p).winsReq, model.totalWins);
    // A text page turns by a swipe anywhere on it; elsewhere only the band over the title takes swipes, so
    // that the lines below can be dragged.
    const bool textPage = view == PageView::OpeningText || view == PageView::ClosingText;
    // Grown or shrunk from its top edge, where the page begins.
    swipeLayer.Set("height", textPage ? kWholePage : kTitleBand);
    if (textPage) {
        // No chest on a text page, also when the book has just been opened on one.
        SetRewardChest();
        chapterText.TweenAlpha(0, 0.5f).RealTime();
        ShowTextPage(view == PageView::OpeningText ? firstPageText : LastPageText);
        return;
    }
    chapterText.SetText(Page(p).storyLines[0]);
    // Until two pages are solved the first two show a tip in place of their title.
    doShowTipText =
        !model.isStoryFtueComplete && (p == 2 || (p == 1 && !model.isStoryGameFingerFtueComplete));
    // The tip and the title share one place, so the title is switched off as long as a tip is due.
    chapterText.SetActive(!doShowTipText);
    switch (view) {
        case PageView::Solved:
            ShowDoneScreen();
            SetRewardChest();
            break;
        case PageView::LockedByWins:
            SetRewardChest();
            ShowLockedPuzzle();
            break;
        case PageView::LockedByOrder:
            SetRewardChest();
            ShowCompletePreviousText();
            break;
        // Text pages have returned above and the solved and locked views have their own cases, so
        // an open puzzle is what remains.
        default:
            ArrangePuzzle();
            SetRewardChest();
            break;
    }
}

// Hides the lines, then fades the given text in after half a second and brings back the
// navigation. The group is captured by copy because the delayed call runs after this method has
// returned.
void StoryScreenController::ShowTextPage(const engine::Group& page) {
    page.SetAlpha(0);
    for (PuzzleSlot* slot : puzzleSlots) slot->canvasGroup().SetAlpha(0);
    for (StoryPiece* piece : storyPieces) piece->image().SetAlpha(0);
    engine::Delay(0.5f,
                  [this, page] {
                      page.TweenAlpha(1, 0.7f).RealTime();
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnAnimalSource(engine::LoadClip(writingSfx->toStdString()), false);
                      UpdateNavigationButtons();
                      // Both text pages come through here; comparing the objects limits the finger
                      // to the opening page.
                      if (page.object() == firstPageText.object() && !Model().isStoryFtuePageFlipped)
                          PlayBookFlipFtue();
                  },
                  {.owner = watch()});
}

// The finger sweeps across the opening page, as a page is turned, until the first turn.
void StoryScreenController::PlayBookFlipFtue() {
    const QVector2D start = bookFlipFingerImage.anchoredPosition();
    bookFlipFingerImage.SetActive(true);
    bookFlipFingerImage.SetAlpha(0);
    bookFlipFingerImage.TweenAlpha(1, 0.5f).RealTime();
    // With Restart the finger jumps back to its start after each sweep, so it moves in one
    // direction, to the left. The id allows the endless loop to be stopped by name.
    bookFlipFingerImage.TweenAnchoredPosition(start - QVector2D(420, 0), 1.2f)
        .Loops(engine::kForever, engine::Loop::Restart)
        .RealTime()
        .Id("FLIPANIM");
}

void StoryScreenController::ShakeLockLine(const engine::Widget& line) {
    PlayInvalid();
    line.TweenShakePosition(kLockShake, kShakeSeconds, 10, 0).RealTime();
}

void StoryScreenController::ShowLockedPuzzle() {
    // The same difference PageViewOf tests, so it is above 0 whenever the page is locked by wins.
    const int missing = Page(currentStoryIndex).winsReq - Model().totalWins;
    lockedLine.SetText(WinsToUnlockText(missing));
    const LockIconPlace place = LockIconPlaceFor(missing);
    lockIcon.SetAnchoredPosition(place == LockIconPlace::Units  ? xPosUnits
                                 : place == LockIconPlace::Tens ? xPosTens
                                                                : xPoshunderds);
    ShowLockView(lockedText, lockedLine, false);
}

void StoryScreenController::ShowCompletePreviousText() {
    ShowLockView(unlockText, unlockLine, true);
}

// A lock view fades in over the emptied page with the title, and its line shakes with the refusal sound.
void StoryScreenController::ShowLockView(const engine::Group& view, const engine::Widget& line,
                                         bool chestAtOnce) {
    for (PuzzleSlot* slot : puzzleSlots) slot->canvasGroup().SetAlpha(0);
    for (StoryPiece* piece : storyPieces) piece->image().SetAlpha(0);
    // HideContent switches touches off on the lock texts, so they are switched on again here, once
    // the view starts to appear. The navigation waits longer, until the title has faded in. A page
    // locked by order shows its chest at once, one locked by wins fades it in.
    engine::Delay(
        0.5f,
        [this, view, line, chestAtOnce] {
            chapterText.TweenAlpha(1, 0.5f).RealTime().OnComplete([this] { UpdateNavigationButtons(); });
            if (chestAtOnce)
                rewardChest.SetAlpha(1);
            else
                rewardChest.TweenAlpha(1, 0.5f).RealTime();
            view.TweenAlpha(1, 0.5f).RealTime();
            view.SetInteractable(true);
            view.SetBlocksTouches(true);
            ShakeLockLine(line);
        },
        {.owner = watch()});
}

// Shows a solved page. The lines go straight to their right slots without a look at the saved
// arrangement, then the slots fill and the lines fade in together after half a second.
void StoryScreenController::ShowDoneScreen() {
    doneImage.SetActive(true);
    doneImage.SetAlpha(0);
    const auto& page = Page(currentStoryIndex);
    for (PuzzleSlot* slot : puzzleSlots) {
        slot->canvasGroup().SetAlpha(0);
        slot->image().SetFillAmount(0);
    }
    // A page has its title and then the lines, so piece i takes line i + 1; the limit of 5 keeps
    // the loop to the line slots.
    for (size_t i = 0; i < storyPieces.size() && i < 5; ++i) {
        StoryPiece* piece = storyPieces[i];
        piece->image().SetAlpha(0);
        piece->hint().SetAlpha(0);
        piece->SetText(page.storyLines[i + 1]);
        piece->correctIndex = int(i);
        piece->MoveInto(puzzleSlots[i]);
        puzzleSlots[i]->SetEmpty(false);
    }
    // The extra slot is the last of the column and stays free and, as the reveal below skips it,
    // invisible.
    puzzleSlots.back()->SetEmpty(true);
    engine::Delay(0.5f,
                  [this] {
                      doneImage.SetLocalScale(1);
                      doneImage.TweenAlpha(1, 0.5f).RealTime();
                      if (auto* audio = AudioController::con())
                          audio->PlayClipOnAnimalSource(engine::LoadClip(writingSfx->toStdString()), false);
                      for (PuzzleSlot* slot : puzzleSlots) {
                          if (slot->isExtra()) continue;
                          slot->canvasGroup().SetAlpha(1);
                          slot->image().TweenFill(1, 0.5f).RealTime();
                      }
                      for (StoryPiece* piece : storyPieces) piece->image().TweenAlpha(1, 0.5f).RealTime();
                      chapterText.TweenAlpha(1, 0.5f).RealTime().OnComplete([this] {
                          // CloseBook and Start leave this group at alpha 0, so it is made visible
                          // before the buttons are updated.
                          navigationButtonsCanvas.SetAlpha(1);
                          UpdateNavigationButtons();
                      });
                  },
                  {.owner = watch()});
}

// Switches between the two faces if asked, then applies the current one to the lines and texts.
// Start calls it with false to apply the saved face without a sound or a change.
void StoryScreenController::ChangeFont(bool doSwitch) {
    if (doSwitch) {
        PlayUi(goldSfx);
        isFontAsul = !isFontAsul;
    }
    // The story's own words change face: the lines, the two text pages and the lock messages.
    const QString font = isFontAsul ? storyFont : otherFont;
    for (StoryPiece* piece : storyPieces) piece->label().object()->setProperty("font", font);
    for (const engine::Label* text : {&firstPageLine, &lastPageLine, &lockedLine})
        text->object()->setProperty("font", font);
    unlockLine.object()->setProperty("font", font);
    Save([on = isFontAsul](PlayerSaveData& m) { m.isFontAsul = on; });
}

ENGINE_BEHAVIOUR(StoryScreenController);
