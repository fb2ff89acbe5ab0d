// A Steal and a Swap on Thar's HUD, played by taps against the match's card handler: the opponent's cards
// laid out in their rows, the picked card flying into the player's hand, the player's own card flying to
// the bot in a swap, and the hands and the count slot that follow.
#include "engine/runtime/widget.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "obstacles/resume/rewind_data.h"
#include "powers/handler/powerup_handler.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"

namespace {

TEST(ChoicePlaces, FollowTheCountInOneRowOrTwo) {
    struct Case {
        int count;
        std::vector<QVector2D> places;
    };
    const Case cases[] = {
        {1, {{0, 0}}},
        {2, {{-125, 0}, {125, 0}}},
        {3, {{-125, 135}, {125, 135}, {0, -135}}},
        {5, {{-700.f / 3, 135}, {0, 135}, {700.f / 3, 135}, {-125, -135}, {125, -135}}},
        {8,
         {{-300, 135},
          {-100, 135},
          {100, 135},
          {300, 135},
          {-300, -135},
          {-100, -135},
          {100, -135},
          {300, -135}}},
    };
    for (const Case& c : cases) {
        const std::vector<QVector2D> places = ChoicePlaces(c.count);
        ASSERT_EQ(places.size(), c.places.size()) << c.count;
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_LT((places[i] - c.places[i]).length(), 0.01f) << c.count << " place " << i;
    }
}

class HudExchange : public MatchHud {
protected:
    // At the player's first roll the player holds `hand`, the first opponent `theirs` and the others
    // nothing, so that no seat is asked for; the player then plays the hand's first card by taps, offered
    // whatever the turn count.
    void PlayFirstCard(const std::vector<PowerType>& hand, const std::vector<PowerType>& theirs) {
        Load(hand);
        ASSERT_TRUE(StepToPlayersRoll());
        You().availablePowers = hand;
        Panel().Redeal();
        for (PlayerController* seat : driver->GetOtherPlayers(You().userId)) {
            seat->availablePowers = seat == Foe() ? theirs : std::vector<PowerType>{};
            seat->acquiredPowers.clear();
            if (auto* panel = dynamic_cast<PlayerUI*>(seat->playerUI)) panel->Redeal();
        }
        CardHud::current().EnableDisablePowers(You(), {Card(0).powerType}, false, false);
        game.Step(1);
        ASSERT_TRUE(game.Tap(Card(0).node().name()));
        game.Step(0.6);
        ASSERT_TRUE(game.Tap("Use"));
    }
    PlayerController* Foe() const { return driver->ActiveSeats().at(1); }
    PowerupHandler& Handler() const { return *driver->node().Get<PowerupHandler>(); }

    // Taps the laid-out card at `index` and its use button.
    void Pick(int index) {
        const std::vector<engine::Node> cards = hud->choiceRow().node().children();
        ASSERT_GT(int(cards.size()), index);
        game.TapAt(engine::Widget(cards[size_t(index)]).position());
        game.Step(0.6);
        ASSERT_TRUE(game.Tap("useButton"));
    }
};

TEST_F(HudExchange, AStolenCardIsPickedFromTwoRowsAndFliesIntoTheHand) {
    PlayFirstCard({PowerType::Steal}, {PowerType::Doubler, PowerType::Odd, PowerType::Crush,
                                       PowerType::PlusSix, PowerType::Even});
    HudCards& cards = hud->cardHud();
    ASSERT_TRUE(game.StepUntil([&] { return cards.laidOut() == 5; }, 12))
        << "after \"Choose a power\", though the Steal was the player's last card";
    game.Step(2);  // the cards fly out one by one
    const std::vector<engine::Node> laid = hud->choiceRow().node().children();
    ASSERT_EQ(laid.size(), 5u);
    const auto y = [&](int i) { return engine::Widget(laid[size_t(i)]).anchoredPosition().y(); };
    EXPECT_GT(y(0), 0);
    EXPECT_FLOAT_EQ(y(0), y(2)) << "three cards in the first row";
    EXPECT_LT(y(3), 0);
    EXPECT_FLOAT_EQ(y(3), y(4)) << "two in the second";
    SaveShot("hud-steal-laid-out");

    Pick(3);
    ASSERT_TRUE(game.StepUntil([&] { return cards.cardsInFlight() > 0; }, 2));
    game.Step(0.3);
    SaveShot("hud-steal-flight");
    ASSERT_TRUE(game.StepUntil([&] { return !Handler().exchangeRunning(); }, 10));
    EXPECT_EQ(You().availablePowers, std::vector<PowerType>{PowerType::PlusSix});
    EXPECT_EQ(You().acquiredPowers, std::vector<PowerType>{PowerType::PlusSix});
    EXPECT_EQ(Foe()->availablePowers.size(), 4u);
    EXPECT_EQ(cards.cardsInFlight(), 0) << "every copy is gone with its step";
    auto* foePanel = dynamic_cast<PlayerUI*>(Foe()->playerUI);
    EXPECT_EQ(foePanel->cardCountText(), "x 4");
    ASSERT_EQ(Panel().playerPowers.size(), 1u);
    EXPECT_EQ(Card(0).powerType, PowerType::PlusSix) << "the fan deals the stolen card";
    ASSERT_TRUE(StepToPlayersRoll(20)) << "the steal's extra roll";
    SaveShot("hud-steal-done");

    // The stolen card shows the art of the seat it came from, in the next snapshot too and when dealt
    // again from it.
    const PlayerData& theirs = *Foe()->playerData;
    EXPECT_EQ(Card(0).swapPlayer, &theirs);
    EXPECT_EQ(engine::Widget(Card(0).face().node().Find("cardBackground")).Get("base").value<QColor>(),
              theirs.color);
    EXPECT_EQ(Panel().CardVariants(), std::vector<WarriorType>{theirs.warriorType});
    const size_t snapshots = TurnHistory::Instance().entries.size();
    ASSERT_TRUE(game.StepUntil([&] { return TurnHistory::Instance().entries.size() > snapshots; }, 120));
    const ReWindData& saved = TurnHistory::Instance().entries.back();
    ASSERT_EQ(*saved.rewindPowers.Find(You().userId), std::vector<PowerType>{PowerType::PlusSix});
    EXPECT_EQ(*saved.rewindCardVar.Find(You().userId), std::vector<WarriorType>{theirs.warriorType});
    You().availablePowers = {PowerType::Doubler, PowerType::PlusSix};
    You().cardVariants = {WarriorType::NA, theirs.warriorType};  // as a resume restores them
    Panel().Redeal();
    EXPECT_EQ(Card(0).swapPlayer, nullptr);
    EXPECT_EQ(Card(1).swapPlayer, &theirs);
}

TEST_F(HudExchange, ASwapSendsThePlayersStrongestCardToTheBotAndTakesThePickedOne) {
    PlayFirstCard({PowerType::Swap, PowerType::Doubler, PowerType::Crush},
                  {PowerType::Odd, PowerType::PlusSix});
    HudCards& cards = hud->cardHud();
    ASSERT_TRUE(game.StepUntil([&] { return cards.laidOut() == 2; }, 12));
    game.Step(1.5);
    Pick(0);
    ASSERT_TRUE(game.StepUntil([&] { return cards.cardsInFlight() > 0; }, 3)) << "the picked card";
    game.Step(1.5);  // the picked card is in the hand; the player's card is on its way
    EXPECT_EQ(cards.cardsInFlight(), 1);
    SaveShot("hud-swap-flight");
    ASSERT_TRUE(game.StepUntil([&] { return !Handler().exchangeRunning(); }, 12));
    // The bot answers with the strongest card of the player's hand: Crush.
    EXPECT_EQ(You().availablePowers, (std::vector<PowerType>{PowerType::Doubler, PowerType::Odd}));
    EXPECT_EQ(Foe()->availablePowers, (std::vector<PowerType>{PowerType::PlusSix, PowerType::Crush}));
    ASSERT_EQ(Panel().playerPowers.size(), 2u);
    EXPECT_TRUE(Panel().playerPowers.back()->face().node().activeSelf()) << "the dealt hand shows again";
}

// The turn runs out while a laid-out card's info is open: the panel closes with the choice, and the hand's
// cards can be lifted again.
TEST_F(HudExchange, ATimeOutWithAPickedCardsInfoOpenClosesThePanel) {
    PlayFirstCard({PowerType::Steal, PowerType::Crush},
                  {PowerType::Doubler, PowerType::Odd, PowerType::Even});
    HudCards& cards = hud->cardHud();
    ASSERT_TRUE(game.StepUntil([&] { return cards.laidOut() == 3; }, 12));
    game.Step(1.5);
    const std::vector<engine::Node> laid = hud->choiceRow().node().children();
    game.TapAt(engine::Widget(laid[1]).position());
    game.Step(0.6);
    ASSERT_NE(game.Find("useButton"), nullptr) << "the picked card's info is open";
    ASSERT_TRUE(game.StepUntil([&] { return !Handler().exchangeRunning(); }, 30)) << "the turn's 25 s";
    game.Step(0.5);
    EXPECT_EQ(game.Find("useButton"), nullptr) << "the info panel outlived its choice";
    EXPECT_EQ(hud->selectedSlot, nullptr);
    EXPECT_EQ(You().availablePowers, std::vector<PowerType>{PowerType::Crush});
}

}  // namespace
