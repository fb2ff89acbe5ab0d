// The boosters' controls on a level's HUD, played by taps: the wild-card button at the player's turn start,
// its row of three cards and the one taken into the hand; the row closed by a time-out at no cost; and a
// power-up cell's offer, which has no way back; the mid-match advertisement's offer button.
#include <set>

#include "core/player_link.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "liveops/midgame/mid_game_offer.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/boosters/recard_controller.h"
#include "obstacles/hazards/power_up_offer.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_boosters.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"

namespace {

// Drives the booster controls through a loaded match: Open builds the match with a wallet holding
// a given number of wild cards, and the tests then step to a turn, tap controls by name and
// compare the HUD with the wallet and the player's hand. Open has to come first, since it fills in
// the wallet and boosters pointers that the tests use. A wild card is paid for when an offered
// card is tapped, not when the row opens.
class HudBoosterButtons : public MatchHud {
protected:
    void Open(int wildCards) {
        // The player link is installed before the match loads and is cleared again in TearDown, so
        // that its settings do not reach other tests.
        PlayerLink::Install([] { return CorePlayerSettings{.totalWins = 3}; }, {});
        Load({PowerType::Doubler});
        // The wallet, which the menus keep in the program, joins the match it would have seen set up.
        holder = engine::Instantiate("BoardGroup", scene.root().Find("match"));
        wallet = holder.Add<BoosterManager>();
        // The count is set before the controller's Init runs, so the controller starts with the
        // wallet already in place.
        wallet->boosterCounts.reCardCount = wildCards;
        driver->node().Get<ReCardController>()->Init(You());
        boosters = hud->node().GetInChildren<HudBoosters>();
        ASSERT_NE(boosters, nullptr);
        game.Step(0.1);
        // A failed ASSERT in this helper leaves only Open; the calling test still goes on.
        ASSERT_TRUE(boosters->installed());
    }
    void TearDown() override {
        PlayerLink::Install({}, {});
        // The wallet's node was put under the match, so it is destroyed before the base class
        // takes the scene down. The check covers a test in which Open never got as far as making
        // it.
        if (holder) holder.Destroy();
        MatchHud::TearDown();
    }
    // A control counts as shown when the game can find it by name.
    bool Shown(const char* name) const { return game.Find(name) != nullptr; }
    // While the wild card's choice is open (and no card of the hand may be dragged) the opponents' row is
    // faded away.
    void ExpectChoiceOpen(bool open) const {
        // Callers step the game for a while first, because the opacity must have reached its end
        // value exactly.
        EXPECT_EQ(hud->IsWildCardSelectionActive(), open);
        QObject* opponents = scene.root().Find("opponents").get();
        ASSERT_TRUE(opponents);
        EXPECT_FLOAT_EQ(opponents->property("opacity").toFloat(), open ? 0 : 1);
    }

    engine::Node holder;
    BoosterManager* wallet = nullptr;
    HudBoosters* boosters = nullptr;
};

TEST_F(HudBoosterButtons, TheWildCardOffersThreeCardsAtTheTurnStartAndTheTappedOneJoinsTheHand) {
    Open(2);
    ASSERT_TRUE(StepToPlayersRoll());
    game.Step(0.5);
    ASSERT_TRUE(Shown("reCardButton"));
    ASSERT_TRUE(game.Tap("reCardButton"));
    game.Step(0.5);
    ASSERT_TRUE(Shown("offerRow"));
    ASSERT_EQ(boosters->choice(), HudBoosters::Choice::WildCard);
    const std::vector<PowerType> offered = boosters->offered();
    // Passing the offer through a set proves that the three cards are all different.
    ASSERT_EQ(std::set<PowerType>(offered.begin(), offered.end()).size(), 3u);
    EXPECT_TRUE(Shown("narratorText"));
    SaveShot("hud-wild-card-offer");
    ExpectChoiceOpen(true);
    // The size is taken before the tap, so the hand can be checked for growing by exactly one.
    const size_t held = You().availablePowers.size();
    ASSERT_TRUE(game.Tap("offer1"));
    // The result is ignored on purpose: the tap may or may not land, and what matters is that it
    // takes no second card.
    game.Tap("offer0");  // one card only
    // The price is paid at the tap, before the card has reached the hand.
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return You().availablePowers.size() == held + 1; }, 5));
    EXPECT_EQ(You().availablePowers.back(), offered[1]);
    // Further time passes so that a late effect of the second tap would show up in the checks
    // below.
    game.Step(1);
    EXPECT_FALSE(Shown("offerRow"));
    EXPECT_EQ(You().availablePowers.size(), held + 1) << "a second tap takes nothing";
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    EXPECT_EQ(Panel().playerPowers.size(), held + 1) << "the taken card is dealt into the hand";
    ExpectChoiceOpen(false);
    SaveShot("hud-wild-card-taken");
}

TEST_F(HudBoosterButtons, BackClosesTheWildCardRowAtNoCostAndTheButtonOpensANewOne) {
    Open(2);
    ASSERT_TRUE(StepToPlayersRoll());
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("reCardButton"));
    game.Step(0.5);
    ASSERT_EQ(boosters->choice(), HudBoosters::Choice::WildCard);
    // Neither the hand nor the wallet may differ from this point once the row is closed by the
    // back button.
    const size_t held = You().availablePowers.size();
    ExpectChoiceOpen(true);
    ASSERT_TRUE(game.Tap("offerBack"));
    game.Step(0.5);
    ExpectChoiceOpen(false);
    EXPECT_FALSE(Shown("offerRow"));
    EXPECT_FALSE(Shown("narratorText"));
    EXPECT_EQ(boosters->choice(), HudBoosters::Choice::None);
    EXPECT_EQ(wallet->GetReCardCount(), 2) << "going back spends nothing";
    EXPECT_EQ(You().availablePowers.size(), held);
    EXPECT_TRUE(Panel().diceLive()) << "the roll is offered again";
    ASSERT_TRUE(game.Tap("reCardButton")) << "the button is live again in the same turn";
    game.Step(0.5);
    ASSERT_EQ(boosters->choice(), HudBoosters::Choice::WildCard);
    EXPECT_EQ(std::set<PowerType>(boosters->offered().begin(), boosters->offered().end()).size(), 3u);
    // Only now is a wild card spent: two openings and one card taken leave 1 of 2.
    ASSERT_TRUE(game.Tap("offer0"));
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return You().availablePowers.size() == held + 1; }, 5));
}

TEST_F(HudBoosterButtons, ARollGreysTheWildCardForTheRestOfTheTurn) {
    Open(2);
    ASSERT_TRUE(StepToPlayersRoll());
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("diceButton"));
    game.Step(0.2);
    // The greyed button still accepts the tap, but answers with a note instead of opening the row.
    ASSERT_TRUE(game.Tap("reCardButton"));
    game.Step(0.5);
    EXPECT_EQ(boosters->choice(), HudBoosters::Choice::None) << "no wild card once the die is thrown";
    EXPECT_TRUE(Shown("reCardNote")) << "the greyed button says why";
    EXPECT_EQ(wallet->GetReCardCount(), 2);
}

TEST_F(HudBoosterButtons, ATimeOutClosesTheWildCardRowAndSpendsNothing) {
    Open(1);
    ASSERT_TRUE(StepToPlayersRoll());
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("reCardButton"));
    game.Step(0.5);
    ASSERT_TRUE(Shown("offerRow"));
    PlayerController* foe = driver->ActiveSeats().at(1);
    // Nothing is tapped, so the turn has to run out; the two extra seconds allow for the hand-over
    // to the opponent.
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() == foe; }, PlayerUI::turnTime + 2));
    EXPECT_FALSE(Shown("offerRow"));
    EXPECT_EQ(boosters->choice(), HudBoosters::Choice::None);
    EXPECT_EQ(wallet->GetReCardCount(), 1);
    EXPECT_FALSE(Shown("narratorText"));
    // The row is gone as soon as the turn passes, while the opponents' row gets this half second
    // to fade back in.
    game.Step(0.5);
    ExpectChoiceOpen(false);
}

TEST_F(HudBoosterButtons, APowerUpCellsCardIsTakenWithNoWayBack) {
    // With no wild cards in the wallet, the row that appears can only be the cell's offer.
    Open(0);
    ASSERT_TRUE(StepToFirstTurn());
    auto* handler = driver->node().Get<PowerUpObstacleHandler>();
    ASSERT_NE(handler, nullptr);
    // The offer is opened directly, without a warrior landing on a cell, so the handler is told
    // here whose offer it is.
    handler->player = &You();
    handler->view->Offer(You(), {PowerType::Shield, PowerType::Fence, PowerType::Twice});
    game.Step(0.5);
    ASSERT_TRUE(Shown("offerRow"));
    EXPECT_FALSE(Shown("offerBack"));
    SaveShot("hud-power-up-offer");
    // Names count from 0, so offer2 is the third power of the list, Twice.
    ASSERT_TRUE(game.Tap("offer2"));
    ASSERT_TRUE(game.StepUntil([&] { return handler->isComplete; }, 5));
    EXPECT_EQ(You().availablePowers.back(), PowerType::Twice);
    EXPECT_FALSE(Shown("offerRow"));
}

TEST_F(HudBoosterButtons, TheMidMatchOfferShowsItsButtonAndATapOpensItOnce) {
    Open(0);
    EXPECT_FALSE(Shown("offerButton"));
    // The offer reaches the HUD through a shared link whose function must already be set by the
    // time the match is loaded.
    const auto& show = MidGameOfferLink::Get().showOfferButton;
    ASSERT_TRUE(show) << "the HUD hosts the offer";
    int opened = 0;
    // The callback stands in for opening the advertisement and only counts; one tap must run it
    // once and take the button away.
    show([&] { ++opened; });
    game.Step(0.2);
    ASSERT_TRUE(game.Tap("offerButton"));
    game.Step(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown("offerButton"));
}

}  // namespace
