// The tutorials' screens at the phone and tablet sizes the game is checked at: every panel lies inside the
// window. With TOLVANE_SHOTS set to a folder, each state is also written there as a picture.
#include <QQuickItem>
#include <QQuickWindow>

#include "first_run_fixture.h"
#include "shell/user_interface.h"
#include "support/pictures.h"
#include "tutorials/tips/oftue_controller.h"

namespace tutorials_test {
namespace {

// The renderer is settled before the game's window is made, so that the pictures show the board too.
struct DrawingFirst {
    bool drawable = test::PrepareDrawing();
};

class TutorialsFit : public DrawingFirst, public FirstRunTest, public testing::WithParamInterface<QSize> {
protected:
    void Check(const QString& state, const QStringList& framed = {"Panel_QMLTYPE", "KitButton_QMLTYPE"}) {
        game.Step(1.5);
        test::ExpectFramedInside(game.runtime().window(), framed, state, GetParam());
    }
};

TEST_P(TutorialsFit, SlideShowsAndTheMatchTips) {
    game.Resize(GetParam());
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    UserInterface::instance()->SwitchScreen(ScreenNames::Onboarding);
    ASSERT_TRUE(WaitForScreen(ScreenNames::Onboarding));
    Check("onboarding-first");
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game.Tap("slideNext"));
        game.Step(1.1);
    }
    Check("onboarding-cards");
    ASSERT_TRUE(game.Tap("slideNext"));
    Check("onboarding-last");
    UserInterface::instance()->SwitchScreen(ScreenNames::Login);
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return OFTUEController::instance() != nullptr; }, 30));
    // The match is set up in the frame after its level wakes.
    ASSERT_TRUE(game.StepUntil([&] { return TakePlayerSeat() != nullptr; }, 1));
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("continueButton") != nullptr; }, 30));
    Check("tip-opening");
    // The tip's Continue stands inside the box's frame, clear of its lotus corner.
    test::ExpectInsideFrame(game.Find("dialogueCanvasGroup"), game.Find("continueButton"), "tip-opening");
    ASSERT_TRUE(game.Tap("continueButton"));
    ASSERT_TRUE(game.Tap("continueButton"));
    Check("tip-first-roll");
}

TEST_P(TutorialsFit, TheTutorialsStartScreenAndItsNarrator) {
    game.Resize(GetParam());
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    UserInterface::instance()->ShowPopup(ScreenNames::TutorialPopupScreen, {}, true);
    Check("tutorial-offer");
    ASSERT_TRUE(game.Tap("tutorialYes"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::FtueScreen, 3));
    Check("tutorial-loading", {"Label_QMLTYPE"});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Find("tutorialStart") != nullptr; }, 40));
    Check("tutorial-start");
    ASSERT_TRUE(game.Tap("tutorialStart"));
    ASSERT_TRUE(game.StepUntil(
        [&] {
            return game.Find("_dialogueText") && game.Find("_dialogueText")->opacity() > 0.9 &&
                   !game.Find("_dialogueText")->property("text").toString().isEmpty();
        },
        40));
    Check("narrator-first-line");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialsFit, test::kShapes, test::ShapeName);

}  // namespace
}  // namespace tutorials_test
