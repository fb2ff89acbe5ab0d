// A wild card dealt into the player's hand on Thar's HUD: it shows its own face, turns over to its back and
// on round to the front, where the card drawn from its table is dealt.
#include <set>

#include "engine/core/clock.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/power_directory.h"
#include "powers/random_power.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"

namespace {

// The flips run on the match's clock, which goes faster than the frames' own.
void StepGameTime(test::Game& game, float seconds) {
    game.Step(seconds / engine::clock().TimeScale());
}

float FlipAngle(const PowerSlot& slot) {
    return slot.rect().Get("flipAngle").toFloat();
}

TEST_F(MatchHud, AWildCardInTheHandTurnsOverToACardFromItsTable) {
    const auto* table = dynamic_cast<const RandomPower*>(PowerDirectory::Find(PowerType::Random));
    ASSERT_NE(table, nullptr);
    // Dealt once the first turn has started, so that the pictures show the hand as the player sees it.
    Load({PowerType::Doubler});
    ASSERT_TRUE(StepToPlayersRoll());
    You().availablePowers.insert(You().availablePowers.begin() + 1, PowerType::Random);
    Panel().Redeal();
    PowerSlot& wild = Card(1);
    StepGameTime(game, 0.7);  // the fan settles while the wild face shows
    EXPECT_EQ(wild.powerType, PowerType::Random);
    EXPECT_TRUE(wild.face().showsWildFace());
    EXPECT_FALSE(wild.face().title().activeSelf()) << "a wild face has no title";
    EXPECT_FLOAT_EQ(FlipAngle(wild), 0);
    SaveShot("hud-card-wild-face");

    // Over to the back, which shows before the draw; the hand still holds the wild card there.
    StepGameTime(game, 0.1 + table->firstFlipAnimDuration * 0.8);
    EXPECT_GT(FlipAngle(wild), 90);
    EXPECT_LT(FlipAngle(wild), 180);
    EXPECT_TRUE(wild.rect().Get("flippedOver").toBool());
    EXPECT_EQ(You().availablePowers[1], PowerType::Random);
    SaveShot("hud-card-wild-turning");

    StepGameTime(game, table->firstFlipAnimDuration * 0.3 + table->secondFlipAnimDuration + 0.1);
    const std::set<PowerType> drawable(table->probPowerTypes.begin(), table->probPowerTypes.end());
    EXPECT_TRUE(drawable.contains(wild.powerType)) << int(wild.powerType);
    EXPECT_EQ(You().availablePowers[1], wild.powerType) << "the hand holds the drawn card";
    EXPECT_EQ(std::ranges::count(You().availablePowers, PowerType::Random), 0);
    EXPECT_FALSE(wild.face().showsWildFace());
    EXPECT_TRUE(wild.face().title().activeSelf());
    EXPECT_FLOAT_EQ(FlipAngle(wild), 0) << "the turn ends face up, the whole way round";
    EXPECT_FALSE(wild.rect().Get("flippedOver").toBool());
    EXPECT_EQ(Card(0).powerType, PowerType::Doubler) << "the other cards stay as dealt";

    // The drawn card is offered like any other while the seat may play it.
    game.Step(0.5);
    SaveShot("hud-card-wild-drawn");
}

}  // namespace

namespace {

// Every look a card face takes in a match, one picture each: the hand with playable, greyed and wild faces,
// a bot's card back with its count, an opponent's cards laid out for a pick, and a card lifted to be read.
TEST_F(MatchHud, TheCardFacesLookTheirPart) {
    Load({PowerType::Odd, PowerType::Steal, PowerType::Doubler, PowerType::Crush});
    ASSERT_TRUE(StepToPlayersRoll());
    You().availablePowers.insert(You().availablePowers.begin(), PowerType::Random);  // dealt at the turn
    Panel().Redeal();
    CardHud::current().EnableDisablePowers(You(), {PowerType::Crush, PowerType::Doubler}, false, false);
    game.Step(0.6);
    EXPECT_TRUE(Card(0).face().showsWildFace());
    EXPECT_FLOAT_EQ(Card(1).face().cardCanvasGroup().groupAlpha(), 0.4f) << "Odd is greyed";
    EXPECT_TRUE(Card(1).face().emblemGreyed());
    EXPECT_TRUE(Card(4).face().isPlayable());
    EXPECT_FALSE(Card(4).face().emblemGreyed());
    const PlayerController& foe = *driver->ActiveSeats().at(1);
    EXPECT_EQ(hud->opponentPanels().front()->cardCountText(),
              "x " + QString::number(foe.availablePowers.size()));
    SaveShot("card-faces-hand");

    HudCards& cards = hud->cardHud();
    cards.LayOutCards(*driver->ActiveSeats().at(1),
                      {PowerType::Freeze, PowerType::Backwards, PowerType::Shield}, PowerType::Swap);
    game.Step(1.5);
    SaveShot("card-faces-laid-out");
    cards.DestroyCards();

    ASSERT_TRUE(game.Tap(Card(4).node().name()));
    game.Step(0.6);
    EXPECT_TRUE(Card(4).isSelected());
    SaveShot("card-faces-lifted");
}

}  // namespace
