// The outside services' sheets and toasts, drawn over the game and answered by taps.
#include "shell/presenter_view.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "hub_fixture.h"

namespace shell_test {
namespace {

// Puts the presenter's layer over the hub fixture and calls it through the platform::Presenter
// interface, while the checks read the items on screen.
class PresenterViewTest : public HubTest {
protected:
    PresenterViewTest() { layer = engine::Instantiate("PresenterLayer"); }
    // The layer goes first, while the game held by the base fixture still exists.
    ~PresenterViewTest() override { layer.Destroy(); }
    platform::Presenter& presenter() { return *layer.Get<PresenterView>(); }
    QString Shown(const char* id) { return engine::Label(layer.Find(id)).text(); }
    engine::Node layer;
};

// A callback gets the index of the pressed button. The second sheet adds 10 to its index, so the
// list shows which sheet answered: Cancel gives 1, and Never gives 10 + 2 = 12.
TEST_F(PresenterViewTest, SheetsWaitTheirTurnAndReportThePressedButton) {
    std::vector<int> answers;
    presenter().ShowSheet({"Confirm purchase", "500 coins for 49.", {}, {"Buy", "Cancel"}},
                          [&](int b) { answers.push_back(b); });
    presenter().ShowSheet({"Rate us", "Enjoying the raid?", {}, {"Rate", "Later", "Never"}},
                          [&](int b) { answers.push_back(10 + b); });
    game.Step(0.3);
    EXPECT_EQ(Shown("sheetTitle"), "Confirm purchase");
    ASSERT_TRUE(game.Tap("Cancel"));
    EXPECT_EQ(answers, (std::vector<int>{1}));
    game.Step(0.3);
    EXPECT_EQ(Shown("sheetTitle"), "Rate us");
    ASSERT_TRUE(game.Tap("Never"));
    EXPECT_EQ(answers, (std::vector<int>{1, 12}));
    EXPECT_FALSE(layer.Get<PresenterView>()->sheetOpen());
}

TEST_F(PresenterViewTest, ARewardedCardOpensItsClaimWhenTheCountdownEnds) {
    // No button has this index, so it shows that the callback has not run.
    int answer = -5;
    presenter().ShowSheet({"Night battles",
                           "Every arena has a night road.",
                           "art/ads/house_night",
                           {"Claim reward", "Close"},
                           3},
                          [&](int b) { answer = b; });
    game.Step(0.5);
    game.Tap("Claim reward (3)");
    EXPECT_EQ(answer, -5) << "the claim is shut while the card runs";
    // With the 0.5 s before it this makes 3.1 s, just past the card's countdown of 3.
    game.Step(2.6);
    ASSERT_TRUE(game.Tap("Claim reward"));
    EXPECT_EQ(answer, 0);
}

TEST_F(PresenterViewTest, ToastsShowOneAfterAnother) {
    presenter().ShowToast("Internet Required");
    presenter().ShowToast("Profile saved");
    game.Step(0.5);
    EXPECT_NE(game.Find("Internet Required"), nullptr);
    EXPECT_EQ(game.Find("Profile saved"), nullptr);
    // At 2.8 s the first toast has made way for the second, and at 5.5 s the second has gone too.
    game.Step(2.3);
    EXPECT_NE(game.Find("Profile saved"), nullptr);
    game.Step(2.7);
    EXPECT_EQ(game.Find("Profile saved"), nullptr);
}

}  // namespace
}  // namespace shell_test
