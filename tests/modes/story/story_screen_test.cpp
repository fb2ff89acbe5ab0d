// The story book on the hub, played by taps and real drags: the chained book, opening it, solving a page
// and the turn or reward that follows, and an arrangement that survives leaving the book.
#include <QQmlContext>
#include <QQuickItem>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "menus/menus_shots.h"
#include "modes/story/story_reward_link.h"
#include "modes/story/story_screen_controller.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"

namespace {

QVector2D CentreOf(const engine::Widget& w) {
    return w.canvasMin() + w.canvasSize() / 2;
}

class StoryScreenTest : public shell_test::HubTest {
protected:
    StoryScreenTest() {
        managers = engine::Instantiate("ShellManagersFixture");
        managers.Add<DevSettings>();
        managers.Add<EngagementManager>();
        managers.Add<BoosterManager>();
        managers.Add<AudioController>();
    }
    ~StoryScreenTest() override {
        StoryRewardLink::Get() = {};
        managers.Destroy();
    }
    engine::Node managers;

    StoryScreenController* OpenStory(const PlayerSaveData& model) {
        StorePlayer(model);
        scene = engine::Instantiate("StoryHubFixture");
        game.Step(0.5);
        UserInterface::instance()->SwitchScreen(ScreenNames::StoryPuzzleScreen);
        game.Step(1.5);
        return dynamic_cast<StoryScreenController*>(Shown(ScreenNames::StoryPuzzleScreen));
    }
    // The story screen with its book opened on the next unsolved page; null when the book does not open.
    StoryScreenController* OpenBook(const PlayerSaveData& model) {
        StoryScreenController* screen = OpenStory(model);
        if (!screen || !game.Tap("bookButton")) return nullptr;
        game.Step(2.5);
        return screen;
    }
    // The book opened on its second page, one page solved, that page paying no coins (their count is kept
    // in `coins` for the test to put back); null when the page is not reached.
    StoryScreenController* OpenSecondPageWithoutCoins(int& coins) {
        PlayerSaveData model = Player(200);
        model.storyPuzzlesProgress.completedPuzzles = 1;
        StoryScreenController* screen = OpenStory(model);
        if (!screen) return nullptr;
        coins = std::exchange((*screen->stories)[2].coinReward, 0);
        if (!game.Tap("bookButton")) return nullptr;
        game.Step(2.5);
        return screen->currentStoryIndex == 2 ? screen : nullptr;
    }
    static PlayerSaveData Player(int wins) {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.totalWins = wins;
        model.isStoryFtueBookOpened = model.isStoryFtuePageFlipped = model.isStoryGameFingerFtueComplete =
            true;
        return model;
    }
    // Leaves for the home screen, comes back and opens the book again.
    StoryScreenController* LeaveAndReopen() {
        UserInterface::instance()->SwitchScreen(ScreenNames::Home);
        game.Step(1);
        UserInterface::instance()->SwitchScreen(ScreenNames::StoryPuzzleScreen);
        game.Step(1.5);
        auto* screen = dynamic_cast<StoryScreenController*>(Shown(ScreenNames::StoryPuzzleScreen));
        if (!screen || !game.Tap("bookButton")) return nullptr;
        game.Step(2.5);
        return screen;
    }
    PlayerSaveData Saved() const { return *UserInterface::instance()->runTimeData(); }

    // One drop by a real drag: the free slot takes the piece that belongs there, or, when the spare place is
    // free, the first piece out of place.
    void MakeOneMove(StoryScreenController& screen) {
        PuzzleSlot* free = nullptr;
        for (PuzzleSlot* slot : screen.puzzleSlots)
            if (slot->isEmpty()) free = slot;
        ASSERT_NE(free, nullptr);
        StoryPiece* mover = nullptr;
        for (StoryPiece* piece : screen.storyPieces) {
            const bool wanted = free->isExtra() ? !piece->IsCorrectlyPlaced()
                                                : piece->correctIndex == free->node().siblingIndex();
            if (wanted && !mover) mover = piece;
        }
        ASSERT_NE(mover, nullptr);
        const QVector2D offset = CentreOf(free->widget()) - CentreOf(mover->widget());
        ASSERT_TRUE(game.Drag(mover->text(), offset, 10));
        game.Step(0.2);
        EXPECT_EQ(mover->currentSlot, free);
    }
    void Solve(StoryScreenController& screen) {
        for (int move = 0; move < 12 && screen.correctLine < 5; ++move) MakeOneMove(screen);
        ASSERT_EQ(screen.correctLine, 5);
    }
};

// Until the story's tutorial is done the screen's fade leaves the book alone and the book shows itself as it
// is set up: a new reader, like a practised one, sees it whole, and never half faded.
TEST_F(StoryScreenTest, ANewReaderSeesTheBookWholeFromItsFirstOpening) {
    for (const bool tutorialDone : {false, true}) {
        PlayerSaveData model = Player(3);
        model.isStoryFtueComplete = tutorialDone;
        model.storyPuzzlesProgress.completedPuzzles = tutorialDone ? 2 : 0;
        StorePlayer(model);
        scene = engine::Instantiate("StoryHubFixture");
        game.Step(0.5);
        UserInterface::instance()->SwitchScreen(ScreenNames::StoryPuzzleScreen);
        bool halfFaded = false;
        float alpha = 0;
        for (int frame = 0; frame < 90; ++frame) {
            game.Step(1.0 / 60);
            auto* screen = engine::FindFirst<StoryScreenController>();
            if (!screen || screen->screenCanvasGroup().empty()) continue;
            alpha = screen->screenCanvasGroup().front().groupAlpha();
            halfFaded = halfFaded || (alpha > 0.01f && alpha < 0.99f);
        }
        if (!tutorialDone) {
            EXPECT_FALSE(halfFaded);
        }
        EXPECT_FLOAT_EQ(alpha, 1) << "tutorial done: " << tutorialDone;
        ASSERT_NE(Shown(ScreenNames::StoryPuzzleScreen), nullptr);
        EXPECT_TRUE(game.Tap("bookButton")) << "tutorial done: " << tutorialDone;
        scene.Destroy();
        game.Step(0.5);
    }
}

TEST_F(StoryScreenTest, TheBookIsChainedUntilTheFirstPageIsWon) {
    StoryScreenController* screen = OpenStory(Player(0));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(game.Find("chainImage"), nullptr);
    EXPECT_TRUE(game.Find("winRequiredText") != nullptr);
    ASSERT_TRUE(game.Tap("bookButton"));
    game.Step(1.5);
    EXPECT_TRUE(screen->isBookClosed);
}

TEST_F(StoryScreenTest, SolvingAPageByDragsSavesItAndTurnsToTheNext) {
    StoryScreenController* screen = OpenBook(Player(200));
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->isBookClosed);
    ASSERT_EQ(screen->currentStoryIndex, 1);
    // A fresh page puts no line in its own place, and its arrangement is saved at once.
    EXPECT_EQ(screen->correctLine, 0);
    int inPlace = 0;
    for (StoryPiece* piece : screen->storyPieces) inPlace += piece->IsCorrectlyPlaced();
    EXPECT_LE(inPlace, 1);
    EXPECT_EQ(Saved().storyPuzzlesProgress.activeStory.incorrectIndexes.size(), 5u);
    Solve(*screen);
    EXPECT_EQ(Saved().storyPuzzlesProgress.completedPuzzles, 1);
    EXPECT_TRUE(Saved().storyPuzzlesProgress.activeStory.incorrectIndexes.empty());
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_NE(std::ranges::find(events, "StoryPuzzle_Completed_1"), events.end());
    // The solved tale stays readable while the page celebrates.
    game.Step(1);
    for (StoryPiece* piece : screen->storyPieces) {
        QObject* text = qmlContext(piece->node().get())->objectForName("storyText");
        ASSERT_NE(text, nullptr);
        EXPECT_GT(text->property("opacity").toDouble(), 0.9) << piece->text().toStdString();
    }
    // No reward flow here: after the celebration the book turns to page 2 and opens its puzzle.
    game.Step(6.5);
    EXPECT_EQ(screen->currentStoryIndex, 2);
    game.Step(2);
    EXPECT_EQ(screen->storyPieces[0]->text(), (*screen->stories)[2].storyLines[1]);
}

TEST_F(StoryScreenTest, ASolvedPageWithCoinsGoesToTheRewardFlow) {
    std::vector<std::pair<int, int>> credited, shown;
    StoryRewardLink::Get().setRewardCounts = [&](int coins, int xp) { credited.emplace_back(coins, xp); };
    StoryRewardLink::Get().giveReward = [&](int coins, int xp) { shown.emplace_back(coins, xp); };
    StoryScreenController* screen = OpenBook(Player(200));
    ASSERT_NE(screen, nullptr);
    Solve(*screen);
    // The way back is shut while the page celebrates, so the reward cannot be walked away from.
    game.Step(1);
    ASSERT_TRUE(game.Tap("backButton"));
    game.Step(0.5);
    ASSERT_EQ(Shown(ScreenNames::StoryPuzzleScreen), screen);
    game.Step(4);
    EXPECT_TRUE(shown.empty());
    game.Step(1);
    const auto& page = (*screen->stories)[1];
    EXPECT_EQ(credited, (std::vector<std::pair<int, int>>{{page.coinReward, page.xpReward}}));
    EXPECT_EQ(shown, credited);
}

// A reward flow that never takes the book's place must not leave the way back shut for good.
TEST_F(StoryScreenTest, TheWayBackOpensWhenTheRewardScreenNeverComes) {
    int handedOver = 0;
    StoryRewardLink::Get().giveReward = [&](int, int) { ++handedOver; };
    StoryScreenController* screen = OpenBook(Player(200));
    ASSERT_NE(screen, nullptr);
    Solve(*screen);
    game.Step(10);
    ASSERT_EQ(handedOver, 1);
    EXPECT_EQ(screen->currentStoryIndex, 2);
    ASSERT_TRUE(game.Tap("backButton"));
    game.Step(1.5);
    EXPECT_EQ(Shown(ScreenNames::StoryPuzzleScreen), nullptr);
}

TEST_F(StoryScreenTest, LeavingMidPuzzleKeepsTheArrangement) {
    StoryScreenController* screen = OpenBook(Player(200));
    ASSERT_NE(screen, nullptr);
    MakeOneMove(*screen);
    const std::vector<int> saved = Saved().storyPuzzlesProgress.activeStory.incorrectIndexes;
    ASSERT_EQ(saved.size(), 5u);
    screen = LeaveAndReopen();
    ASSERT_NE(screen, nullptr);
    std::vector<int> now;
    for (StoryPiece* piece : screen->storyPieces)
        now.push_back(piece->currentSlot->isExtra() ? 5 : piece->currentSlot->node().siblingIndex());
    EXPECT_EQ(now, saved);
}

// Next on the closing page changes nothing, previous on the opening page closes the book, current on the
// next unsolved page stays there, and a page chosen in the list is turned to.
TEST_F(StoryScreenTest, PageControlsAtTheEdgesOfTheBook) {
    PlayerSaveData model = Player(200);
    model.storyPuzzlesProgress.completedPuzzles = 2;
    StoryScreenController* screen = OpenBook(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentStoryIndex, 3);
    ASSERT_TRUE(game.Tap("currentPageButton"));
    game.Step(2.5);
    EXPECT_EQ(screen->currentStoryIndex, 3);
    ASSERT_TRUE(game.Tap("lastPageButton"));
    game.Step(0.6);
    menus_test::Shot(game, "story-page-list");
    ASSERT_TRUE(game.Tap("5"));
    game.Step(2.5);
    EXPECT_EQ(screen->currentStoryIndex, 5);
    // Page 5 waits for page 3: a tap on its lock rattles the lock.
    const engine::Widget lock(screen->node().Find("unlockPicture"));
    const QVector2D rest = lock.position();
    ASSERT_TRUE(game.Tap("unlockPicture"));
    float moved = 0;
    for (int frame = 0; frame < 20; ++frame) {
        game.Step(1.0 / 60);
        moved = std::max(moved, (lock.position() - rest).length());
    }
    EXPECT_GT(moved, 2.0f);
    EXPECT_EQ(AudioController::con()->uiAudioSource.Clip()->Address(), "sound/ui/denied");
    game.Step(1);
    ASSERT_TRUE(game.Tap("lastPageButton"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("rightArrowButton"));
    game.Step(2.5);
    const int closing = screen->pageCount() - 1;
    ASSERT_EQ(screen->currentStoryIndex, closing);
    ASSERT_TRUE(game.Tap("nextPageButton"));
    game.Step(2.5);
    EXPECT_EQ(screen->currentStoryIndex, closing);
    EXPECT_FALSE(screen->inTransition());
    ASSERT_TRUE(game.Tap("lastPageButton"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("leftArrowButton"));
    game.Step(2.5);
    ASSERT_EQ(screen->currentStoryIndex, 0);
    ASSERT_TRUE(game.Tap("previousPageButton"));
    game.Step(1.5);
    EXPECT_TRUE(screen->isBookClosed);
}

// From the third page on the hint is offered; once bought it marks the lines, survives reopening and is
// not sold twice; solving the page offers it again.
TEST_F(StoryScreenTest, TheHintMarksTheLinesOncePerPage) {
    PlayerSaveData model = Player(200);
    model.storyPuzzlesProgress.completedPuzzles = 2;
    model.isStoryFtueComplete = true;
    StoryScreenController* screen = OpenBook(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentStoryIndex, 3);
    EXPECT_FALSE(screen->EasyMode);
    ASSERT_NE(game.Find("hintButton"), nullptr);
    MakeOneMove(*screen);
    MakeOneMove(*screen);
    BoosterManager::instance()->boosterCounts = {0, 0, 0, 1000};
    ASSERT_TRUE(game.Tap("hintButton"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("hintBuy"));
    game.Step(1);
    EXPECT_EQ(BoosterManager::instance()->GetCoinCount(), 1000 - 300);
    EXPECT_TRUE(screen->EasyMode);
    EXPECT_TRUE(screen->isShowingHint);
    EXPECT_TRUE(Saved().storyPuzzlesProgress.activeStory.isHintUsed);
    for (StoryPiece* piece : screen->storyPieces) EXPECT_GT(piece->hint().alpha(), 0.5f);
    screen = LeaveAndReopen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isHintUsed);
    EXPECT_TRUE(screen->EasyMode);
    // A placed line cannot be lifted in easy mode; a touch on it is refused with a shake of its tick.
    StoryPiece* placed = nullptr;
    for (StoryPiece* piece : screen->storyPieces)
        if (piece->IsCorrectlyPlaced()) placed = piece;
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(game.Tap(placed->text()));
    ASSERT_TRUE(AudioController::con()->uiAudioSource.Clip());
    EXPECT_EQ(AudioController::con()->uiAudioSource.Clip()->Address(), "sound/ui/denied");
    const PuzzleSlot* home = placed->currentSlot;
    ASSERT_TRUE(game.Drag(placed->text(), QVector2D(0, -300), 8));
    game.Step(0.3);
    EXPECT_EQ(placed->currentSlot, home);
    Solve(*screen);
    EXPECT_FALSE(Saved().storyPuzzlesProgress.activeStory.isHintUsed);
    EXPECT_FALSE(screen->EasyMode);
}

// Only the open puzzle's lines move: on a locked or a solved page a drag where the lines lie changes neither
// the saved arrangement nor the progress.
TEST_F(StoryScreenTest, APageWithoutAPuzzleTakesNoDrags) {
    PlayerSaveData model = Player(200);
    model.storyPuzzlesProgress.completedPuzzles = 4;
    StoryScreenController* screen = OpenBook(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentStoryIndex, 5);
    const auto saved = Saved().storyPuzzlesProgress.activeStory.incorrectIndexes;
    ASSERT_EQ(saved.size(), 5u);
    // Each line is dragged into the free place and back again.
    const auto dragEveryLine = [&] {
        for (StoryPiece* piece : screen->storyPieces)
            for (int leg = 0; leg < 2; ++leg) {
                PuzzleSlot* free = nullptr;
                for (PuzzleSlot* slot : screen->puzzleSlots)
                    if (slot->isEmpty()) free = slot;
                ASSERT_NE(free, nullptr);
                const QVector2D from = CentreOf(piece->widget());
                game.DragAt(from, CentreOf(free->widget()) - from, 10);
                game.Step(0.3);
            }
    };
    const auto expectUntouched = [&](int page) {
        ASSERT_EQ(screen->currentStoryIndex, page);
        dragEveryLine();
        EXPECT_EQ(Saved().storyPuzzlesProgress.activeStory.incorrectIndexes, saved) << page;
        EXPECT_EQ(Saved().storyPuzzlesProgress.completedPuzzles, 4) << page;
    };
    ASSERT_TRUE(game.Tap("previousPageButton"));  // page 4, solved
    game.Step(2.5);
    expectUntouched(4);
    ASSERT_TRUE(game.Tap("lastPageButton"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("7"));  // page 7, waiting for page 5
    game.Step(2.5);
    expectUntouched(7);
}

// The hint's price is settled when the book opens: with the second puzzle paying nothing, the third is
// reached in the same visit and its hint is still the tutorial's free one.
TEST_F(StoryScreenTest, TheHintStaysFreeForTheRestOfTheVisitThatEndsTheTutorial) {
    int coins = 0;
    StoryScreenController* screen = OpenSecondPageWithoutCoins(coins);
    ASSERT_NE(screen, nullptr);
    auto& second = (*screen->stories)[2];
    Solve(*screen);
    EXPECT_TRUE(Saved().isStoryFtueComplete);
    game.Step(6.5 + 2.5);
    second.coinReward = coins;
    ASSERT_EQ(screen->currentStoryIndex, 3);
    BoosterManager::instance()->boosterCounts = {0, 0, 0, 1000};
    ASSERT_TRUE(game.Tap("hintButton"));
    game.Step(1);
    EXPECT_FALSE(game.Find("hintBuy")) << "no purchase asked";
    EXPECT_TRUE(screen->isHintUsed);
    EXPECT_EQ(BoosterManager::instance()->GetCoinCount(), 1000);
}

// Until two pages are solved the second page shows the tutorial's tip in place of its title, from the moment
// its puzzle shows, with a shine sweeping across it; the page after shows its title.
TEST_F(StoryScreenTest, TheTipStandsInForTheTitleAndShinesUntilTheTutorialEnds) {
    int coins = 0;
    StoryScreenController* screen = OpenSecondPageWithoutCoins(coins);
    ASSERT_NE(screen, nullptr);
    auto& second = (*screen->stories)[2];
    EXPECT_FALSE(game.Find("chapterText"));
    ASSERT_TRUE(game.Find("tipTextImage"));
    QQuickItem* shine = game.Find("tipShine");
    ASSERT_NE(shine, nullptr);
    bool swept = false;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step(0.1);
        const double at = shine->property("shineLocation").toDouble();
        swept = swept || (at > 0 && at < 1);
    }
    EXPECT_TRUE(swept);
    Solve(*screen);
    game.Step(6.5 + 2.5);
    second.coinReward = coins;
    ASSERT_EQ(screen->currentStoryIndex, 3);
    EXPECT_FALSE(game.Find("tipTextImage"));
    EXPECT_TRUE(game.Find("chapterText"));
}

// The font button switches the story's face and remembers the choice; a page locked by wins rattles its
// line with the refusal sound when tapped.
TEST_F(StoryScreenTest, TheFontButtonSwitchesTheFaceAndALockRattlesWithTheRefusal) {
    StoryScreenController* screen = OpenStory(Player(200));
    ASSERT_NE(screen, nullptr);
    const int wins = (*screen->stories)[2].winsReq - 1;
    ASSERT_GE(wins, (*screen->stories)[1].winsReq) << "the second page needs more wins than the first";
    scene.Destroy();
    game.Step(0.1);
    PlayerSaveData model = Player(wins);
    model.storyPuzzlesProgress.completedPuzzles = 1;
    model.isStoryFtueComplete = true;
    screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.Tap("bookButton"));
    game.Step(2.5);
    ASSERT_EQ(screen->currentStoryIndex, 2);
    auto* audio = AudioController::con();
    audio->uiAudioSource.SetClip({});
    QQuickItem* line = game.Find("lockedPicture");
    ASSERT_NE(line, nullptr);
    const double restX = line->x();
    ASSERT_TRUE(game.Tap("lockedPicture"));
    ASSERT_TRUE(audio->uiAudioSource.Clip());
    EXPECT_EQ(audio->uiAudioSource.Clip()->Address(), "sound/ui/denied");
    bool shaken = false;
    for (int frame = 0; frame < 10; ++frame) {
        game.Step(0.05);
        shaken = shaken || line->x() != restX;
    }
    EXPECT_TRUE(shaken);
    game.Step(1);
    EXPECT_DOUBLE_EQ(line->x(), restX);

    ASSERT_TRUE(screen->isFontAsul);
    ASSERT_TRUE(game.Tap("fontButton"));
    game.Step(0.2);
    EXPECT_FALSE(screen->isFontAsul);
    EXPECT_FALSE(Saved().isFontAsul);
    ASSERT_TRUE(game.Tap("fontButton"));
    game.Step(0.2);
    EXPECT_TRUE(Saved().isFontAsul);
}

std::vector<int> Arrangement(const StoryScreenController& screen) {
    std::vector<int> lines;
    for (PuzzleSlot* slot : screen.puzzleSlots) {
        int line = -1;
        for (StoryPiece* piece : screen.storyPieces)
            if (piece->currentSlot == slot) line = piece->correctIndex;
        lines.push_back(line);
    }
    return lines;
}

// The first puzzle of a new reader is solved in seven shown moves; leaving in the middle resumes at the move.
TEST_F(StoryScreenTest, TheFirstPuzzleIsLedMoveByMove) {
    PlayerSaveData model = Player(200);
    model.isStoryGameFingerFtueComplete = false;
    StoryScreenController* screen = OpenBook(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentStoryIndex, 1);
    EXPECT_EQ(Arrangement(*screen), (std::vector<int>{3, 2, 4, 0, 1, -1}));
    const auto move = [&](StoryScreenController& s) {
        const auto step = s.ftueSteps()[size_t(s.CurrentFtueStep)];
        StoryPiece* piece = s.storyPieces[size_t(step.from)];
        const QVector2D offset =
            CentreOf(s.puzzleSlots[size_t(step.to)]->widget()) - CentreOf(piece->widget());
        ASSERT_TRUE(game.Drag(piece->text(), offset, 10));
        game.Step(0.3);
    };
    // Only the shown piece may move: another one goes back to its place.
    StoryPiece* other = screen->storyPieces[2];
    const PuzzleSlot* home = other->currentSlot;
    ASSERT_TRUE(game.Drag(other->text(), QVector2D(0, -600), 10));
    game.Step(0.3);
    EXPECT_EQ(other->currentSlot, home);
    EXPECT_EQ(screen->CurrentFtueStep, 0);
    // The shown piece dropped short goes back and stays marked as the one to move.
    StoryPiece* shown = screen->storyPieces[size_t(screen->ftueSteps()[0].from)];
    const PuzzleSlot* shownHome = shown->currentSlot;
    ASSERT_TRUE(game.Drag(shown->text(), QVector2D(0, 40), 10));
    game.Step(0.3);
    EXPECT_EQ(shown->currentSlot, shownHome);
    EXPECT_EQ(shown->image().color(), screen->activePieceColor());
    for (int k = 0; k < 3; ++k) move(*screen);
    EXPECT_EQ(Saved().storyFtueStepsCompleted, 3);
    const std::vector<int> midway = Arrangement(*screen);
    screen = LeaveAndReopen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Arrangement(*screen), midway);
    EXPECT_EQ(screen->CurrentFtueStep, 3);
    for (int k = 3; k < 7; ++k) move(*screen);
    EXPECT_EQ(screen->correctLine, 5);
    EXPECT_TRUE(Saved().isStoryGameFingerFtueComplete);
    EXPECT_EQ(Saved().storyPuzzlesProgress.completedPuzzles, 1);
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_EQ(std::ranges::count(events, "Story_Ftue_StepCompleted_4"), 2);
}

// The opening page turns by a swipe across its foot, below its text, as well as across the text.
TEST_F(StoryScreenTest, TheOpeningPageTurnsByASwipeAcrossItsFoot) {
    PlayerSaveData model = Player(1);
    model.isStoryFtuePageFlipped = model.isStoryGameFingerFtueComplete = false;
    StoryScreenController* screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.Tap("bookButton"));
    game.Step(2.5);
    ASSERT_EQ(screen->currentStoryIndex, 0);
    QQuickItem* text = game.Find("firstPageText");
    ASSERT_NE(text, nullptr);
    const engine::Widget page{engine::Node(text)};
    game.DragAt(CentreOf(page) - QVector2D(0, 560), QVector2D(-500, 0), 8);
    game.Step(3);
    EXPECT_EQ(screen->currentStoryIndex, 1);
}

// A new reader meets the book's two tips in turn: the first over the closed book, page by page, the second
// as a caption over the shown moves that lets them through, gone with the solved page; neither comes back.
TEST_F(StoryScreenTest, ANewReaderSeesTheBooksTwoTipsInTurnAndNeverAgain) {
    PlayerSaveData model = Player(1);
    model.isStoryFtueBookOpened = model.isStoryFtuePageFlipped = model.isStoryGameFingerFtueComplete = false;
    StoryScreenController* screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    const auto tipText = [&] {
        QQuickItem* text = game.Find("dialogueText");
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_TRUE(tipText().contains("old tale"));
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(tipText().startsWith("This is the story of"));
    EXPECT_TRUE(tipText().contains("Mahabharat"));
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(tipText().isEmpty());
    ASSERT_TRUE(game.Tap("bookButton"));
    game.Step(2.5);
    ASSERT_EQ(screen->currentStoryIndex, 0);
    EXPECT_TRUE(tipText().isEmpty());
    EXPECT_FALSE(game.Find("rewardChestButton")) << "no chest on the opening page";
    // The opening page turns by a swipe across its middle, not only across its title.
    ASSERT_TRUE(game.Drag("firstPageText", QVector2D(-500, 0), 8));
    game.Step(3);
    ASSERT_EQ(screen->currentStoryIndex, 1);
    EXPECT_TRUE(tipText().contains("empty place"));
    EXPECT_FALSE(game.Find("continueButton"));
    EXPECT_FALSE(game.Find("nextPageButton")) << "only the shown moves lead on";
    for (int k = 0; k < 7; ++k) {
        const auto step = screen->ftueSteps()[size_t(screen->CurrentFtueStep)];
        StoryPiece* piece = screen->storyPieces[size_t(step.from)];
        const QVector2D offset =
            CentreOf(screen->puzzleSlots[size_t(step.to)]->widget()) - CentreOf(piece->widget());
        ASSERT_TRUE(game.Drag(piece->text(), offset, 10));
        game.Step(0.3);
    }
    ASSERT_EQ(screen->correctLine, 5) << "the caption lets every move through";
    game.Step(1);
    EXPECT_TRUE(tipText().isEmpty());
    game.Step(8);
    screen = LeaveAndReopen();
    ASSERT_NE(screen, nullptr);
    game.Step(2);
    EXPECT_TRUE(tipText().isEmpty());
}

// The premium edition dresses the top bar with its frieze and title plaque; the other keeps the room bare.
TEST_F(StoryScreenTest, OnlyThePremiumEditionShowsTheHeaderPictures) {
    for (const bool premium : {true, false}) {
        DevSettings::instance()->premiumVersion = premium;
        ASSERT_NE(OpenStory(Player(200)), nullptr);
        EXPECT_EQ(game.Find("headerImage") != nullptr, premium) << premium;
        EXPECT_EQ(game.Find("titleImage") != nullptr, premium) << premium;
        scene.Destroy();
        game.Step(0.1);
    }
}

// Pictures of every page view for a person to look at, written only when TOLVANE_STORY_SHOTS names a folder.
TEST_F(StoryScreenTest, PicturesOfThePageViews) {
    const QString dir = qEnvironmentVariable("TOLVANE_STORY_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set TOLVANE_STORY_SHOTS to a folder to draw the pictures";
    const auto shoot = [&](const QString& name) {
        game.runtime().Show();
        game.Step(0.1);
        test::AwaitPictures(game.runtime().window());
        EXPECT_TRUE(game.runtime().Grab().save(dir + "/story-" + name + ".png")) << name.toStdString();
    };
    PlayerSaveData model = Player(0);
    model.isStoryFtueBookOpened = model.isStoryFtuePageFlipped = false;
    StoryScreenController* screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    shoot("chained");
    scene.Destroy();
    game.Step(0.1);
    model.totalWins = 1;
    screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    shoot("tip-book");
    game.Tap("continueButton");
    game.Step(1);
    shoot("tip-book-epic");
    scene.Destroy();
    game.Step(0.1);
    PlayerSaveData learner = Player(10);
    learner.isStoryGameFingerFtueComplete = false;
    screen = OpenStory(learner);
    ASSERT_NE(screen, nullptr);
    game.Tap("bookButton");
    game.Step(3.2);
    shoot("tutorial-move");
    scene.Destroy();
    game.Step(0.1);
    model.totalWins = 30;
    model.storyPuzzlesProgress.completedPuzzles = 3;
    model.isStoryFtueComplete = true;  // two pages solved end the book's tutorial
    DevSettings::instance()->premiumVersion = true;
    ASSERT_NE(OpenStory(model), nullptr);
    shoot("premium-closed");
    scene.Destroy();
    game.Step(0.1);
    DevSettings::instance()->premiumVersion = false;
    screen = OpenStory(model);
    ASSERT_NE(screen, nullptr);
    shoot("closed");
    const auto turn = [&](const char* button, double seconds) {
        game.Tap(button);
        game.Step(seconds);
    };
    turn("bookButton", 2.5);
    shoot("solved-page-3");
    turn("currentPageButton", 0.75);
    shoot("turning");
    game.Step(2.5);
    shoot("open-puzzle-page-4");
    MakeOneMove(*screen);
    game.Drag(screen->storyPieces[0]->text(), QVector2D(0, -60), 4);
    game.Step(0.1);
    shoot("second-move");
    game.Step(1);
    for (QSize size : {QSize(540, 960), QSize(768, 1024)}) {
        game.Resize(size);
        game.Step(0.3);
        shoot(QString("open-puzzle-%1x%2").arg(size.width()).arg(size.height()));
    }
    game.Resize(QSize(540, 1170));
    turn("nextPageButton", 3);
    shoot("order-lock");
    screen->currentStoryIndex = 19;
    turn("nextPageButton", 3);
    shoot("wins-lock");
    turn("lastPageButton", 0.8);
    shoot("page-list");
    ASSERT_TRUE(game.Tap("22"));
    game.Step(3);
    turn("nextPageButton", 3);
    shoot("closing-page");
    screen->currentStoryIndex = 1;
    turn("previousPageButton", 3);
    shoot("opening-page");
    turn("helpButton", 1.2);
    shoot("help");
}

}  // namespace
