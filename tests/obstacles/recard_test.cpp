// The wild-card booster on a set-up Thar match, as the human's panel drives it at its turn starts: taking a
// card spends one booster and adds a gained card; going back spends nothing and leaves the button live; a
// card played this turn, or a wild card taken, greys it; a player below the unlock never sees it.
#include <gtest/gtest.h>

#include <set>

#include "core/event_manager.h"
#include "core/player_link.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "match/match_fixture.h"
#include "obstacles/boosters/recard_controller.h"

namespace {

class RecordingCardView : public ReCardView {
public:
    Look look = Look::Hidden;
    int unavailable = 0, taken = 0;
    void ShowLook(Look shown) override { look = shown; }
    void Unavailable() override { ++unavailable; }
    void TakeCard(PowerType) override { ++taken; }
};

class WildCard : public testing::Test {
protected:
    void Open(int wins, int wildCards) {
        PlayerLink::Install([wins] { return CorePlayerSettings{.totalWins = wins}; }, {});
        match = std::make_unique<test::MatchStage>(test::MatchOptions{.arena = "Thar", .seed = 8});
        holder = engine::Instantiate("BoardGroup");
        wallet = holder.Add<BoosterManager>();
        wallet->boosterCounts.reCardCount = wildCards;
        controller = match->driver().node().Add<ReCardController>();
        controller->view = &view;
        match->game().Step(0.1);
        human = match->human();
    }
    ~WildCard() override {
        PlayerLink::Install({}, {});
        if (holder) holder.Destroy();
    }

    std::unique_ptr<test::MatchStage> match;
    engine::Node holder;
    BoosterManager* wallet = nullptr;
    ReCardController* controller = nullptr;
    PlayerController* human = nullptr;
    RecordingCardView view;
};

TEST_F(WildCard, TakingACardSpendsOneAndAddsAGainedCardThenTheButtonGreys) {
    Open(3, 2);
    EXPECT_EQ(view.look, ReCardView::Look::Greyed) << "the match start greys the first enabling";
    controller->EnableRecard();  // the next turn start
    ASSERT_EQ(view.look, ReCardView::Look::Live);
    controller->OnRecardButtonPressed();
    ASSERT_TRUE(controller->offering());
    const std::set<PowerType> kinds(controller->offered.begin(), controller->offered.end());
    EXPECT_EQ(kinds.size(), 3u);
    const PowerType taken = controller->offered[2];
    const size_t held = human->availablePowers.size();
    controller->PlayerSelectedCard(taken);
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    ASSERT_TRUE(match->game().StepUntil([&] { return human->availablePowers.size() == held + 1; }, 4));
    EXPECT_EQ(human->availablePowers.back(), taken);
    EXPECT_EQ(human->acquiredPowers.back(), taken);
    EXPECT_EQ(human->allAcquiredPowers.back(), taken);
    match->game().Step(1);
    EXPECT_EQ(view.look, ReCardView::Look::Greyed) << "one wild card a turn";
    controller->OnRecardButtonPressed();
    EXPECT_FALSE(controller->offering());
    EXPECT_EQ(view.unavailable, 1);
}

// The roll greys the button for the rest of the turn only: in the player's next turn, a wild card gained (a
// purchase mid-match) finds it live and leaves it so.
TEST_F(WildCard, TheNextTurnForgetsTheLastTurnsGreyedButton) {
    Open(3, 1);
    controller->EnableRecard();
    controller->DisableRecard();  // the roll
    const int turns = human->numberOfTurnsPlayed;
    ASSERT_TRUE(match->game().StepUntil([&] { return human->numberOfTurnsPlayed > turns; }, 200));
    controller->EnableRecard();  // that turn's start
    ASSERT_EQ(view.look, ReCardView::Look::Live);
    wallet->ModifyBoosterCounts(0, 1, 0, 0, false);
    EXPECT_EQ(view.look, ReCardView::Look::Live);
}

TEST_F(WildCard, GoingBackSpendsNothingAndTheButtonIsLiveAgain) {
    Open(3, 1);
    controller->EnableRecard();
    controller->OnRecardButtonPressed();
    ASSERT_TRUE(controller->offering());
    EventManager::SelectionCancelledEventCaller();  // the layout's back button, or the turn's time-out
    EXPECT_FALSE(controller->offering());
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    EXPECT_EQ(view.look, ReCardView::Look::Live);
    controller->OnRecardButtonPressed();
    EXPECT_TRUE(controller->offering()) << "it may be opened again in the same turn";
}

TEST_F(WildCard, ACardPlayedThisTurnGreysTheButton) {
    Open(3, 1);
    human->isPowerUsedThisTurn = true;
    controller->EnableRecard();
    EXPECT_EQ(view.look, ReCardView::Look::Greyed);
}

TEST_F(WildCard, BelowTheUnlockTheButtonIsHiddenAllMatch) {
    Open(1, 3);
    EXPECT_TRUE(controller->locked());
    controller->EnableRecard();
    EXPECT_EQ(view.look, ReCardView::Look::Hidden);
    controller->OnRecardButtonPressed();
    EXPECT_FALSE(controller->offering());
}

}  // namespace
