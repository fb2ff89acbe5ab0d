#pragma once
// The story book: a closed book that opens on a page, pages that turn, and on each puzzle page five lines
// of the story to put in order. The page's state comes from the player's solved puzzles and battle wins;
// the open puzzle's arrangement is saved after every drop. Spread over files named for what they do:
// story_screen.cpp (start, book and page set-up), story_navigation.cpp (turning and the page row),
// story_puzzle.cpp (arranging, the check and the hint), story_tutorial.cpp (the first puzzle's moves),
// story_tips.cpp (the book's tips) and story_celebration.cpp (the solved page).
#include <memory>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "modes/story/story_csv_reader.h"
#include "modes/story/story_pieces.h"
#include "shell/base_screen.h"
#include "shell/model/player_save_data.h"

class FtueCanvasController;
class OFTUEController;

class StoryScreenController : public BaseScreen {
public:
    // Book.
    void OpenBook();
    void CloseBook();
    void ShakeBook();
    void SetupPuzzle();
    void ShowDoneScreen();
    // Navigation.
    void OnNextPageButtonClicked();
    void OnPreviousPageButtonClicked();
    void OnCurrentPageButtonClicked();
    void FirstPageButtonClicked();
    void OnLastPageButtonClicked();
    void SwitchTopage(int page);
    void CloseNavPanel();
    void UpdateNavigationButtons();
    void DisableNavigationButton();
    // Puzzle.
    void CheckPuzzleLines();
    void TryUseHint();
    void OnHintPressed();
    void StopShowingHint(bool forAll);
    void CompletePuzzle();
    void WinButtonPressed();
    // Reward.
    void SetRewardChest();
    void ShakeRewardChest();
    void GameWonAnimation();
    void ShowNextPuzzle();
    void ChangeFont(bool doSwitch);

    // State read by the pieces and by tests.
    int currentStoryIndex = 0;
    bool isBookClosed = true;
    bool EasyMode = false;
    // The page shows the tutorial's tip in place of its title once its puzzle is shown.
    bool doShowTipText = false;
    bool isHintUsed = false;
    bool isShowingHint = false;
    int correctLine = 0;
    bool isFontAsul = true;
    std::shared_ptr<std::vector<StoryCsvReader::Story>> stories;
    std::vector<StoryPiece*> storyPieces;
    std::vector<PuzzleSlot*> puzzleSlots;

    bool inTransition() const { return transition; }
    int pageCount() const { return stories ? int(stories->size()) : 0; }
    const engine::Widget& dragLayer() const { return screenLayer; }
    const engine::Widget& verticalLayout() const { return slotColumn; }
    QColor activePieceColor() const { return activeColor; }
    float hintFadeInDuration() const { return hintFadeIn; }
    float hintFadeOutDuration() const { return hintFadeOut; }
    void SetSwipesOn(bool on);
    void SwayArrows();
    void PlayUi(const QString& address) const;
    void PlayInvalid() const { PlayUi(inVaildSfx); }

protected:
    void Start() override;
    // Until the story's tutorial is done the book shows itself when it is set up, not by the screen's fade.
    GroupFade FadeInOf(const engine::Group& group) override;
    void OnDestroy() override;

private:
    // story_screen.cpp
    void BindControls();
    void StartBanner(const PlayerSaveData& model);
    void CreatePieces();
    void SetupPuzzleScreen();
    void ShowBookChain();
    void ShowTextPage(const engine::Group& page);
    void ShowLockedPuzzle();
    void ShowCompletePreviousText();
    void ShowLockView(const engine::Group& view, const engine::Widget& line, bool chestAtOnce);
    void HideContent(float seconds);
    // The refusal of a locked page: the invalid sound and a shake of the line or of the lock itself.
    void ShakeLockLine(const engine::Widget& line);
    void Save(const std::function<void(PlayerSaveData&)>& change) const;
    PlayerSaveData Model() const;
    const StoryCsvReader::Story& Page(int p) const { return (*stories)[size_t(p)]; }
    int ClampPage(int p) const;
    // story_navigation.cpp
    void FlipPage(int direction);
    void AnimateButton(const engine::Button& button);
    void TurnTo(int page);
    void CreatedNavScroll();
    void ResetPageScroll(int buttonIndex);
    void OnRightArrowClicked();
    void OnLeftArrowClicked();
    void PlayBookFlipFtue();
    std::vector<engine::Button> pageButtons;
    // story_puzzle.cpp
    void ArrangePuzzle();
    void CheckPiece();
    void StartFadeInAnimation();
    void SaveArrangement(PlayerSaveData& model) const;
    void HintButtonShine();
    // The tip's shine: a pause, then a sweep across it, again and again.
    void StartShineAnimation();
    static constexpr const char* kTipShineId = "SHINEANIMStory";
    void ShowHint(bool offered);
    // story_tutorial.cpp
    void ArrangeFtuePuzzle(bool restored);
    void ShowNextFtueStep();
    void CheckPuzzleLinesFTue();

public:
    // One scripted move of the first puzzle: the piece at list position `from`, now in slot `activeSlot`,
    // goes to slot `to`.
    struct FtueStep {
        int activeSlot = 0, from = 0, to = 0;
        float animSpeed = 1;
    };
    std::vector<FtueStep> ftueSteps() const;
    int CurrentFtueStep = 0;
    // Whether this piece may be lifted now: during the first puzzle's scripted moves only the one shown.
    bool CanLift(const StoryPiece* piece) const;
    // The open puzzle stands on the page and takes touches: not while the book is closed, a page turns, a
    // solved or locked page is shown (its lines are drawn without their pieces) or a solved page celebrates.
    bool PuzzleOpen() const { return puzzleOpen; }
    void SetPuzzleOpen(bool open);
    bool FingerFtueComplete() const;

private:
    // story_tips.cpp
    static constexpr int kBookTip = 0, kMovesTip = 1;
    void ShowBookTip();
    void ShowMovesTip();
    void FadeTips();
    FtueCanvasController* TipCanvas() const;
    OFTUEController* tips = nullptr;
    // story_celebration.cpp
    void AfterCelebration();
    void HandOverReward();
    void LockScreenForCelebration(bool locked);
    // Set for the six seconds of a solved page: the screen cannot be left until the reward is handed over,
    // and at most a few seconds longer should the reward screen not come.
    bool celebrating = false;
    bool puzzleOpen = false;
    // The hint is free during the story tutorial; whether it is, is settled when the screen starts.
    bool freeHint = false;

    // Book.
    engine::Widget headerImage{this, "headerImage"};
    engine::Widget titleImage{this, "titleImage"};
    engine::Button bookButton{this, "bookButton"};
    engine::Widget bookCover{this, "bookCover"};
    engine::Group bookPages{this, "bookPages"};
    engine::Widget pageLeaf{this, "pageLeaf"};
    engine::Widget chainImage{this, "chainImage"};
    engine::Label winRequiredText{this, "winRequiredText"};
    engine::Widget bookFingerImage{this, "bookFingerImage"};
    // Page content.
    engine::Label chapterText{this, "chapterText"};
    engine::Group firstPageText{this, "firstPageText"};
    engine::Group LastPageText{this, "lastPageText"};
    engine::Label firstPageLine{this, "firstPageLine"};
    engine::Label lastPageLine{this, "lastPageLine"};
    engine::Group lockedText{this, "lockedText"};
    engine::Label lockedLine{this, "lockedLine"};
    engine::Widget lockIcon{this, "lockIcon"};
    engine::Widget lockedPicture{this, "lockedPicture"}, unlockPicture{this, "unlockPicture"};
    engine::Button lockedButton{this, "lockedButton"}, unlockButton{this, "unlockButton"};
    engine::Group unlockText{this, "unlockText"};
    engine::Widget unlockLine{this, "unlockLine"};
    engine::Widget doneImage{this, "doneImage"};
    engine::Widget slotColumn{this, "verticalLayout"};
    engine::Widget screenLayer{this, "dragLayer"};
    // Reward chest and celebration.
    engine::Group rewardChest{this, "rewardChest"};
    engine::Button rewardChestButton{this, "rewardChestButton"};
    engine::Widget shineImage{this, "shineImage"};
    engine::Label rewardCoinsText{this, "rewardCoinsText"};
    engine::Particles SparkleVFX{this, "sparkleVFX"};
    engine::Particles doneSparkleVfx{this, "doneSparkleVfx"};
    engine::Particles CrackerVFX1{this, "crackerVFX1"};
    engine::Particles CrackerVFX2{this, "crackerVFX2"};
    engine::ShaderValues frameShineMat{this, "frameShineMat"};
    // Hint, help, font.
    engine::Button hintButton{this, "hintButton"};
    engine::Group hintCanvasGroup{this, "hintCanvasGroup"};
    engine::Label hintCountTextmesh{this, "hintCountTextmesh"};
    engine::ShaderValues hintShine{this, "hintShine"};
    engine::Button helpButton{this, "helpButton"};
    engine::Button fontButton{this, "fontButton"};
    engine::Group fontCanvasGroup{this, "fontCanvasGroup"};
    engine::Button backButton{this, "backButton"};
    engine::Button plusButton{this, "plusButton"};
    engine::Button winButton{this, "winButton"};
    engine::Widget tipTextImage{this, "tipTextImage"};
    engine::ShaderValues tipShine{this, "tipShine"};
    engine::Tuned<float> tipShineAnimDuration{this, "tipShineAnimDuration", 1.0f};
    // Navigation.
    engine::Group navigationButtonsCanvas{this, "navigationButtonsCanvas"};
    engine::Button firstPageButton{this, "firstPageButton"};
    engine::Button previousPageButton{this, "previousPageButton"};
    engine::Button currentPageButton{this, "currentPageButton"};
    engine::Button nextPageButton{this, "nextPageButton"};
    engine::Button lastPageButton{this, "lastPageButton"};
    engine::Label pageNumberText{this, "pageNumberText"};
    engine::Group navPanel{this, "navPanel"};
    engine::ScrollView scrollRectTransform{this, "scrollRectTransform"};
    engine::Widget navPanelButtonParent{this, "navPanelButtonParent"};
    engine::Button leftArrowButton{this, "leftArrowButton"};
    engine::Button rightArrowButton{this, "rightArrowButton"};
    engine::Button closeNavButton{this, "closeNavButton"};
    engine::Widget bookFlipFingerImage{this, "bookFlipFingerImage"};
    engine::Widget fingerImage{this, "fingerImage"};
    engine::Tuned<QVariantList> ftueStepList{this, "ftueSteps", {}};
    engine::Widget swipeArea{this, "swipeArea"};
    engine::Widget swipeLayer{this, "swipeLayer"};

    // Authored values.
    engine::Tuned<QString> storyFont{this, "asulFontAsset", "display"};
    engine::Tuned<QString> otherFont{this, "vinFontAsset", "text"};
    engine::Tuned<QColor> activeColor{this, "activePieceColor", QColor("#FFE7A8")};
    engine::Tuned<float> hintFadeIn{this, "hintFadeInDuration", 0.3f};
    engine::Tuned<float> arrowXPos{this, "arrowXPos", 14};
    engine::Tuned<float> arrowAnimDuration{this, "arrowAnimDuration", 0.6f};
    engine::Tuned<float> hintFadeOut{this, "hintFadeOutDuration", 0.3f};
    engine::Tuned<float> hintShowDelay{this, "hintShowDelay", 0.4f};
    engine::Tuned<float> shineImageRotAnimDuration{this, "shineImageRotAnimDuration", 3};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 1.2f};
    engine::Tuned<float> SparkleDuration{this, "sparkleDuration", 2};
    engine::Tuned<float> CrackerVFX3Delay{this, "crackerVFX3Delay", 0.6f};
    engine::Tuned<float> CrackerVFX2Delay{this, "crackerVFX2Delay", 1.3f};
    engine::Tuned<float> doneSparkleVfxDelay{this, "doneSparkleVfxDelay", 2.6f};
    engine::Tuned<float> doneSparkleVfxDuration{this, "doneSparkleVfxDuration", 3.6f};
    engine::Tuned<float> doneImageDelay{this, "doneImageDelay", 2.4f};
    engine::Tuned<float> doneImageSpeed{this, "doneImageSpeed", 0.35f};
    engine::Tuned<QVector2D> xPosUnits{this, "xPosUnits", QVector2D(40, 0)};
    engine::Tuned<QVector2D> xPosTens{this, "xPosTens", QVector2D(56, 0)};
    engine::Tuned<QVector2D> xPoshunderds{this, "xPoshunderds", QVector2D(72, 0)};
    engine::Tuned<QString> pageFlipSfx{this, "pageFlipSfx", "sound/story/page"};
    engine::Tuned<QString> writingSfx{this, "writingSfx", "sound/story/writing"};
    engine::Tuned<QString> bookOpenSfx{this, "bookOpenSfx", "sound/story/book_open"};
    engine::Tuned<QString> inVaildSfx{this, "inVaildSfx", "sound/ui/denied"};
    engine::Tuned<QString> goldSfx{this, "goldSfx", "sound/ui/tap"};
    engine::Tuned<QString> doneSpriteThudClip{this, "doneSpriteThudClip", "sound/ui/stamp"};

    bool transition = false;
    bool swipesOn = true;
    int hintPrice = 300;
};
