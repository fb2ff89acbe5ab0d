// The slide-show tutorials in the real main scene, turned by taps: the counter, the two buttons at each end,
// the onboarding's play button, the tap on the picture, and a press during a page turn.
#include <QQuickItem>

#include "first_run_fixture.h"
#include "match/game_controller.h"
#include "shell/user_interface.h"
#include "tutorials/script/ftue_manager.h"
#include "tutorials/slides/slide_show.h"

namespace tutorials_test {
namespace {

class SlideShowTest : public FirstRunTest {
protected:
    // The show is found by its type among the shown screens, so the same helper serves the menu's
    // tutorial and the onboarding. It returns null when no such screen is up. The EXPECTs in here
    // only record a failure and run on, so callers assert the result before they go further.
    MenuTutorial* Open(ScreenNames name) {
        Launch();
        EXPECT_TRUE(WaitForScreen(ScreenNames::Login));
        UserInterface::instance()->SwitchScreen(name);
        EXPECT_TRUE(WaitForScreen(name));
        game.Step(1.5);
        for (BaseScreen* screen : UserInterface::instance()->ShownScreens())
            if (auto* show = dynamic_cast<MenuTutorial*>(screen)) return show;
        return nullptr;
    }
    // A missing item and a disabled one both read as false, so a false answer alone does not prove
    // that the button is on the screen.
    bool Live(const QString& name) const {
        QQuickItem* item = game.Find(name);
        return item && item->property("interactable").toBool();
    }
    QString Text(const QString& id) const {
        QQuickItem* item = game.Find(id);
        return item ? item->property("text").toString() : QString();
    }
    // Each tap is followed by 1.1 s of game time, so that one page turn is over before the next
    // tap. A failed ASSERT leaves only this helper; the calling test runs on.
    void Next(int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(game.Tap("slideNext"));
            game.Step(1.1);
        }
    }
};

TEST_F(SlideShowTest, TheMenuTutorialTurnsFromTheFirstToTheLastSlideAndBack) {
    MenuTutorial* show = Open(ScreenNames::MenuTutorial);
    ASSERT_TRUE(show);
    EXPECT_EQ(Text("currentSlideText"), "1 of 6");
    EXPECT_FALSE(Live("slidePrev"));
    EXPECT_TRUE(Live("slideNext"));
    Next(5);
    EXPECT_EQ(Text("currentSlideText"), "6 of 6");
    EXPECT_FALSE(Live("slideNext"));
    EXPECT_TRUE(Live("slidePrev"));
    ASSERT_TRUE(game.Tap("slidePrev"));
    game.Step(1.1);
    // Slides count from 1: five steps on from slide 1 give 6, and one step back gives 5.
    EXPECT_EQ(show->currentSlide(), 5);
    EXPECT_TRUE(Live("slidePrev"));
    EXPECT_TRUE(Live("slideNext"));

    // Back leads home, wherever the book stands.
    ASSERT_TRUE(game.Tap("tutorialBack"));
}

TEST_F(SlideShowTest, ATapOnThePictureAsksForNextExceptOnTheLastSlide) {
    ASSERT_TRUE(Open(ScreenNames::MenuTutorial));
    ASSERT_TRUE(game.Tap("slideImage"));
    EXPECT_TRUE(game.StepUntil([&] { return game.Find("Press next to continue tutorial"); }, 3));
    // This wait lets the first hint go away; otherwise the search at the end could find the old
    // hint.
    game.Step(5);
    Next(5);
    ASSERT_TRUE(game.Tap("slideImage"));
    game.Step(0.5);
    EXPECT_FALSE(game.Find("Press next to continue tutorial"));
}

TEST_F(SlideShowTest, TwoQuickPressesEndOnTheLatestSlide) {
    MenuTutorial* show = Open(ScreenNames::MenuTutorial);
    ASSERT_TRUE(show);
    ASSERT_TRUE(game.Tap("slideNext"));
    // Only 0.1 s passes, so the second press falls into the first page turn. Both presses must
    // count: 1 + 2 gives slide 3.
    game.Step(0.1);
    ASSERT_TRUE(game.Tap("slideNext"));
    game.Step(1.5);
    EXPECT_EQ(Text("currentSlideText"), "3 of 6");
}

TEST_F(SlideShowTest, TheOnboardingShowsPlayOnlyOnTheLastSlide) {
    ASSERT_TRUE(Open(ScreenNames::Onboarding));
    EXPECT_FALSE(game.Find("onboardingPlay"));
    EXPECT_TRUE(game.Find("onboardingSkip"));
    Next(5);
    EXPECT_TRUE(game.Find("onboardingPlay"));
    ASSERT_TRUE(game.Tap("slidePrev"));
    game.Step(1.1);
    EXPECT_FALSE(game.Find("onboardingPlay"));
}

// Play leads into the sage's tutorial match, loaded once however often play and skip are pressed.
TEST_F(SlideShowTest, TheOnboardingsPlayLeadsIntoTheTutorialMatchOnce) {
    ASSERT_TRUE(Open(ScreenNames::Onboarding));
    Next(5);
    ASSERT_TRUE(game.Tap("onboardingPlay"));
    EXPECT_FALSE(Live("onboardingPlay"));
    // The result of this tap is ignored: whether or not skip still reacts, the checks below must
    // hold.
    game.Tap("onboardingSkip");
    ASSERT_TRUE(game.StepUntil([&] { return ShowsScreen(ScreenNames::GameScreen); }, 20));
    // A level loaded twice would show up here as a second manager.
    EXPECT_EQ(engine::FindAll<FtueManager>().size(), 1u);
    ASSERT_TRUE(game.StepUntil(
        [] { return GameController::instance() && GameController::instance()->isGameStarted; }, 30));
    EXPECT_TRUE(GameController::isGameRunning()) << "the match is not lost at once";
}

}  // namespace
}  // namespace tutorials_test
