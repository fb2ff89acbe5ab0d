// The tips outside a match, on their hosts' canvases: the arena map's welcome and starting gold, and the
// story book's two pages, each turned by continue.
#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "first_run_fixture.h"
#include "liveops/booster_manager.h"
#include "shell/user_interface.h"
#include "tutorials/tips/oftue_controller.h"

namespace tutorials_test {
namespace {

// Each test calls Host first, which launches the game, waits for the login screen and instantiates
// the named template, and then drives the returned controller. TriggerFtue starts a tip by index,
// game.Tap and game.Step play the player and the clock, and TipText reads what is on the page.
class HostTipsTest : public FirstRunTest {
protected:
    // The wait is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value; callers therefore assert the pointer before using it.
    OFTUEController* Host(const char* templateName) {
        Launch();
        EXPECT_TRUE(WaitForScreen(ScreenNames::Login));
        host = engine::Instantiate(templateName);
        game.Step(0.5);
        return OFTUEController::instance();
    }
    // Looks only at the text item, not at whether its box is visible; a missing item gives an
    // empty string.
    QString TipText() const {
        QQuickItem* text = game.Find("dialogueText");
        return text ? text->property("text").toString() : QString();
    }
    engine::Node host;
};

TEST_F(HostTipsTest, TheMapsWelcomeTurnsToTheStartingGoldWhichTheChestGrantsOnce) {
    OFTUEController* tips = Host("MapTips");
    ASSERT_TRUE(tips);
    // Read before the tip starts, so the later check needs only a rise, not an exact amount.
    const int coins = BoosterManager::instance()->GetCoinCount();
    tips->TriggerFtue(0, true);
    game.Step(1);
    EXPECT_TRUE(TipText().contains("castles"));
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(TipText().contains("Gold"));
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(UserInterface::instance()->runTimeData()->ftueClass.firstStartFtue);
    EXPECT_GT(BoosterManager::instance()->GetCoinCount(), coins);
    EXPECT_TRUE(game.StepUntil([&] { return ShowsScreen(ScreenNames::Reward); }, 3))
        << "the chest shows the gold";
}

TEST_F(HostTipsTest, TheMapsWelcomeClosesByItselfWhenThePlayerWaits) {
    OFTUEController* tips = Host("MapTips");
    ASSERT_TRUE(tips);
    tips->TriggerFtue(0, true);
    // No tap is sent, so only elapsed time can turn the page.
    game.Step(9);
    EXPECT_TRUE(TipText().contains("Gold")) << "the timer turned the first page";
}

TEST_F(HostTipsTest, TheStoryBooksTipTellsWhichEpicItRetells) {
    OFTUEController* tips = Host("StoryTips");
    ASSERT_TRUE(tips);
    tips->TriggerFtue(0, true);
    game.Step(1);
    ASSERT_TRUE(game.Tap("continueButton"));
    game.Step(1);
    EXPECT_TRUE(TipText().startsWith("This is the story of"));
    EXPECT_TRUE(TipText().contains("Mahabharat"));
    ASSERT_TRUE(game.Tap("continueButton"));
    // Index 1 is triggered straight after the closing tap, with no step between.
    tips->TriggerFtue(1, true);
    game.Step(1);
    EXPECT_TRUE(TipText().contains("empty place"));
}

}  // namespace
}  // namespace tutorials_test
