// The cards that act on the board: their targets, their effects, and that the holder's card step always
// ends so that its roll follows. Played on the straight board of card_board.h by stepped time.
#include <gtest/gtest.h>

#include <utility>

#include "card_board.h"
#include "engine/data/random.h"
#include "powers/board_cards.h"
#include "powers/card_stage.h"
#include "powers/card_waits.h"
#include "powers/power_base.h"
#include "powers/target_cards.h"

namespace {

using test::CardBoard;

// Records what the cards ask of the HUD and the dice.
class RecordingStage : public CardStage {
public:
    void ShowWarriorTargets(const std::vector<WarriorController*>& warriors) override {
        // Keeps only the latest prompt, so an empty list means that nobody has been asked.
        warriorTargets = warriors;
    }
    void ShowSeatTargets(const std::vector<PlayerController*>& seats, PowerType) override {
        seatTargets = seats;
    }
    void ShowFacePanel(PlayerController&) override { ++panels; }
    void ThrowFace(PlayerController&, int faceIndex) override { thrown.push_back(faceIndex); }
    std::vector<WarriorController*> warriorTargets;
    std::vector<PlayerController*> seatTargets;
    // Face indices count from zero: 2 is the face that moves three steps.
    std::vector<int> thrown;
    int panels = 0;
};

class CardEffects : public testing::Test {
protected:
    void SetUp() override {
        CardStage::Install(&stage);
        engine::rules().Seed(11);
    }
    // Runs before the fixture's members are destroyed, so the installed pointer never outlives the
    // stage.
    void TearDown() override { CardStage::Install(nullptr); }

    template <class Card>
    Card& Holding(PowerType kind, PlayerController& holder) {
        // The kind must belong to the class Card, otherwise the cast gives null and the next line
        // fails. The definition is shared, so what a test writes into it stays there for the next
        // one.
        auto* card = dynamic_cast<Card*>(PowerAsset(kind));
        card->targetPlayer = &holder;
        card->Init();
        return *card;
    }
    // The bot's evaluation of the card, then its play.
    template <class Card>
    Card& PlayAsBot(PowerType kind) {
        Card& card = Holding<Card>(kind, board.b);
        // The triggers are collected directly instead of through BotUsePower, so no random draw
        // can drop one and a test knows exactly which were found. The list is cleared here because
        // a card that cannot be used skips the check, and UsePower would otherwise act on triggers
        // from an earlier play.
        card.botTriggList.clear();
        if (card.CanUsePower()) card.CheckPowerTriggers();
        card.UsePower();
        return card;
    }

    CardBoard board;
    RecordingStage stage;
};

// Both positions are route indices, and the states are those before and after the strike.
struct KnockBack {
    int from;
    WarriorState state;
    int to;
    WarriorState after;
};

class CrushKnockBack : public CardEffects, public testing::WithParamInterface<KnockBack> {};

TEST_P(CrushKnockBack, SendsTheWarriorSixCellsBackAndEndsTheHoldersStep) {
    const KnockBack& k = GetParam();
    board.Put(board.b, 0, 3);
    WarriorController* victim = board.Put(board.a, 0, k.from, k.state);
    auto& crush = Holding<CrushPower>(PowerType::Crush, board.b);
    crush.CrushWarrior(victim, false);
    // The warrior has to be back within 1.5 seconds while the holder's step is still open. The
    // step may end only during the 3.5 seconds that follow.
    board.game().Step(1.5);
    EXPECT_EQ(victim->warCurrentIndex, k.to);
    EXPECT_EQ(victim->state, k.after);
    EXPECT_EQ(victim->currentCell, board.At(board.a, k.to));
    EXPECT_TRUE(victim->captureData.isCapture) << "Revive can bring it back";
    EXPECT_EQ(board.b.moveCompleteCalls, 0) << "the banner plays first";
    board.game().Step(3.5);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
}

// From 4, six cells back would lie before the route's start, so the warrior goes to its base. From
// 7 it lands on 1. From 12 it would reach 6, but a warrior that has raided the castle stops there,
// at 9.
INSTANTIATE_TEST_SUITE_P(Cards, CrushKnockBack,
                         testing::Values(KnockBack{4, WarriorState::Active, 0, WarriorState::None},
                                         KnockBack{7, WarriorState::Active, 1, WarriorState::Active},
                                         KnockBack{12, WarriorState::Tolvane, CardBoard::kCastle,
                                                   WarriorState::Tolvane}));

TEST_F(CardEffects, ABotCrushStrikesTheTargetOfItsLowestTrigger) {
    board.b.numberOfTurnsPlayed = 3;
    // T_1 is route index 2, which is where six cells back from 8 leads.
    board.Mark(1, SpecialCellType::SPIKE);
    WarriorController* onTheRun = board.Put(board.a, 0, 8);  // a spike six behind it: trigger 1
    WarriorController* threat = board.Put(board.a, 1, 3);    // two behind B's warrior: trigger 3
    board.Put(board.b, 0, 5);
    auto& crush = PlayAsBot<CrushPower>(PowerType::Crush);
    EXPECT_EQ(crush.GetBotTriggList().front(), 1);
    board.game().Step(8);
    // 8 minus 6 puts the warrior on the spike. The other one must stay at 3, which shows that
    // trigger 1 chose the target although trigger 3 had one too.
    EXPECT_EQ(onTheRun->warCurrentIndex, 2);
    EXPECT_EQ(threat->warCurrentIndex, 3);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
}

TEST_F(CardEffects, ABotCrushWithNobodyToStrikeGoesOnToItsRoll) {
    board.b.numberOfTurnsPlayed = 8;  // trigger 6 alone, its default target a warrior in its base
    board.Put(board.b, 0, 5);
    PlayAsBot<CrushPower>(PowerType::Crush);
    board.game().Step(2);
    for (WarriorController* w : board.a.warriorControllers)
        EXPECT_EQ(w->state, WarriorState::None) << "never struck";
    // The step must still end exactly once and leave the roll open, or the bot's turn would hang
    // on a card that did nothing.
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
    EXPECT_TRUE(board.b.canReDice);
}

TEST_F(CardEffects, AHumanCrushAsksOnlyWhenThereIsAChoice) {
    // B's warriors at 4 and 7 are both on the track, so there are two candidates and the card has
    // to ask.
    board.Put(board.a, 0, 5);
    board.Put(board.b, 0, 4);
    board.Put(board.b, 1, 7);
    Holding<CrushPower>(PowerType::Crush, board.a).UsePower();
    EXPECT_EQ(stage.warriorTargets.size(), 2u);
    board.game().Step(0.5);
    EXPECT_EQ(board.a.moveCompleteCalls, 0) << "waits for the tap";
}

TEST_F(CardEffects, FreezeHoldsTheLastWarriorOfASeatUntilItsMelt) {
    board.Put(board.b, 0, 5);
    // With its other warrior finished, A has just one left to move, the situation of trigger 1.
    // Freezing it leaves the seat with no movable warrior at all.
    board.Put(board.a, 1, CardBoard::kEnd, WarriorState::TolvaneDone);
    WarriorController* last = board.Put(board.a, 0, 4);
    board.a.numberOfTurnsPlayed = 2;
    auto& freeze = PlayAsBot<FreezePower>(PowerType::Freeze);
    EXPECT_EQ(freeze.choosenTrigg, 1);
    EXPECT_TRUE(last->isFrozen);
    // Holds the frozen seat's own turn count at the moment of freezing, 2 here, and not a number
    // of turns left. Melting sets it back to -1.
    EXPECT_EQ(last->freezeTurns, 2);
    EXPECT_TRUE(board.a.GetMovableWarriors(false, false).empty());
    board.game().Step(1);
    EXPECT_EQ(board.b.moveCompleteCalls, 0) << "the ice is still forming";
    board.game().Step(4);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
    freeze.UnfreezeWarrior(last);
    EXPECT_FALSE(last->isFrozen);
    EXPECT_EQ(last->freezeTurns, -1);
    EXPECT_EQ(board.a.GetMovableWarriors(false, false).size(), 1u);
}

TEST_F(CardEffects, AFreezeWithNobodyToFreezeGoesOnToItsRoll) {
    board.Put(board.b, 0, 5);
    // Finished warriors cannot be frozen, so the card finds no target and must end its step
    // without one.
    for (int w = 0; w < 2; ++w) board.Put(board.a, w, CardBoard::kEnd, WarriorState::TolvaneDone);
    board.b.numberOfTurnsPlayed = 9;
    PlayAsBot<FreezePower>(PowerType::Freeze);
    board.game().Step(0.5);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
    for (WarriorController* w : board.a.warriorControllers) EXPECT_FALSE(w->isFrozen);
}

TEST_F(CardEffects, ABotBackwardsWithNobodyToTurnRoundGoesOnToItsRoll) {
    board.Put(board.b, 0, 5);  // every warrior of A still in its base
    board.b.numberOfTurnsPlayed = 8;
    PlayAsBot<BackwardsPower>(PowerType::Backwards);
    board.game().Step(0.5);
    EXPECT_FALSE(board.a.isBackwards);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
    EXPECT_TRUE(board.b.canReDice);
}

TEST_F(CardEffects, BackwardsTurnsTheOpponentRoundUntilStopped) {
    board.Put(board.b, 0, 5);
    board.Put(board.a, 0, 10);
    // The two turn counts differ on purpose: BackwardsTurn must come out as 4, the count of the
    // seat that is turned round, and not as the holder's 8.
    board.a.numberOfTurnsPlayed = 4;
    board.b.numberOfTurnsPlayed = 8;
    auto& backwards = PlayAsBot<BackwardsPower>(PowerType::Backwards);
    EXPECT_TRUE(board.a.isBackwards);
    EXPECT_EQ(board.a.BackwardsTurn, 4);
    EXPECT_TRUE(stage.seatTargets.empty()) << "a bot asks nobody";
    board.game().Step(6);
    backwards.StopBackwards(&board.a);
    EXPECT_FALSE(board.a.isBackwards);
    EXPECT_EQ(board.a.BackwardsTurn, -1);
}

TEST(CardEffectsThreeSeats, AHumanBackwardsWithTwoCandidatesAsksAndOneDoesNot) {
    // Three seats need their own board, so this test stands outside the fixture and has to install
    // and remove the stage itself.
    CardBoard board(3);
    RecordingStage stage;
    CardStage::Install(&stage);
    board.Put(board.a, 0, 3);
    board.Put(board.b, 0, 4);
    auto* backwards = dynamic_cast<BackwardsPower*>(PowerAsset(PowerType::Backwards));
    backwards->targetPlayer = &board.a;
    backwards->UsePower();
    // C has no warrior out yet, which leaves B as the only candidate, and B is turned at once.
    EXPECT_TRUE(stage.seatTargets.empty()) << "one candidate: no prompt";
    EXPECT_TRUE(board.b.isBackwards);
    // A seat already walking backwards is no candidate, so B is released before the second play.
    // With C's warrior now out, there are two to choose from.
    board.b.isBackwards = false;
    board.Put(board.c, 0, 6);
    backwards->UsePower();
    EXPECT_EQ(stage.seatTargets.size(), 2u);
    EXPECT_FALSE(board.b.isBackwards || board.c.isBackwards) << "waits for the pick";
    CardStage::Install(nullptr);
}

TEST_F(CardEffects, ABotCheatdiceThrowsTheFaceThatCaptures) {
    board.Put(board.b, 0, 2);
    board.Put(board.a, 0, 5);
    auto& cheat = PlayAsBot<CheatdicePower>(PowerType::Cheatdice);
    EXPECT_TRUE(board.b.isCheatDice);
    EXPECT_EQ(cheat.LowestTrigger(), 1);
    // From 2 to 5 is three steps, and that is face index 2.
    EXPECT_EQ(stage.thrown, (std::vector<int>{2})) << "three steps reach the enemy";
    EXPECT_EQ(stage.panels, 0);
}

TEST_F(CardEffects, AHumanCheatdiceThrowsTheChosenFace) {
    board.Put(board.a, 0, 2);
    auto& cheat = Holding<CheatdicePower>(PowerType::Cheatdice, board.a);
    cheat.UsePower();
    EXPECT_EQ(stage.panels, 1);
    EXPECT_TRUE(stage.thrown.empty());
    // Until this call nothing has been thrown; the index then reaches the dice unchanged.
    cheat.FaceChosen(4);
    EXPECT_EQ(stage.thrown, (std::vector<int>{4}));
}

TEST_F(CardEffects, CheatdiceAvoidsAFaceThatLandsOnAHazardOnEveryRoute) {
    board.Put(board.b, 0, 2);
    board.Mark(6, SpecialCellType::SPIKE);  // route index 7: five steps from index 2
    auto& cheat = Holding<CheatdicePower>(PowerType::Cheatdice, board.b);
    // The second argument is a face index: 4 means five steps, onto the spike at 7, and 5 means
    // six steps, onto the plain cell at 8.
    EXPECT_TRUE(cheat.CheckNegativeObstacles(board.b.warriorControllers[0], 4));
    EXPECT_FALSE(cheat.CheckNegativeObstacles(board.b.warriorControllers[0], 5));
    EXPECT_EQ(cheat.GetHighestNumber(true), 5);
    // T_7 is route index 8, so six steps are now bad as well and the best clean face is index 3,
    // four steps to 6. With false the hazards are ignored and index 5 wins again.
    board.Mark(7, SpecialCellType::CAUGHT);
    EXPECT_EQ(cheat.GetHighestNumber(true), 3) << "faces 6 and 5 are both bad";
    EXPECT_EQ(cheat.GetHighestNumber(false), 5);
}

// The shared card's run time per cell, put back after the test.
struct SlowCharge {
    SlowCharge(BulldozePower& card, float perCell)
        : card(card), authored(std::exchange(card.moveAnimDurationPerCell, perCell)) {}
    // A failed ASSERT leaves the test early, and the destructor still restores the shared card for
    // the tests that follow.
    ~SlowCharge() { card.moveAnimDurationPerCell = authored; }
    BulldozePower& card;
    float authored;
};

// A slow charge: both victims are struck early in the run and are home well before it lands, so only the
// ordering of the two ends keeps the turn going until the charge has landed and granted its extra roll.
TEST_F(CardEffects, ABulldozeChargeStrikesEveryEnemyOnItsWayThenEndsItsMove) {
    WarriorController* charger = board.Put(board.b, 0, 2);
    WarriorController* first = board.Put(board.a, 0, 4);
    WarriorController* second = board.Put(board.a, 1, 5);
    auto& bulldoze = Holding<BulldozePower>(PowerType::Bulldoze, board.b);
    // Five cells at 1.5 each make a run of 7.5, with the victims standing only two and three cells
    // from the start.
    const SlowCharge slow(bulldoze, 1.5f);
    // The card is used twice. This first call only arms the charge and leaves the roll open; the
    // second one, after the dice values are set by hand and the triggers checked, runs it.
    bulldoze.UsePower();
    EXPECT_TRUE(board.b.isBulldoze);
    EXPECT_TRUE(board.b.canReDice);
    for (WarriorController* w : board.b.warriorControllers) w->playerDiceValue = 5;
    bulldoze.CheckPowerTriggers();
    bulldoze.UsePower();
    auto home = [](const WarriorController* w) {
        // The state alone is not enough, because a captured warrior can have state None while it
        // is still on the track; the cell shows that it has arrived.
        return w->state == WarriorState::None && w->currentCell->type == CellType::BASE;
    };
    ASSERT_TRUE(board.game().StepUntil([&] { return home(first) && home(second); }, 20));
    // Checked at the moment both victims are home, when the charge must still be running.
    EXPECT_TRUE(board.b.isBulldoze) << "a victim's return ended the move before the charge landed";
    ASSERT_TRUE(board.game().StepUntil([&] { return !board.b.isBulldoze; }, 20));
    EXPECT_EQ(charger->warCurrentIndex, 7) << "the move ended before the charge landed";
    EXPECT_TRUE(board.b.canReDice) << "a charge with victims gives an extra roll";
}

TEST_F(CardEffects, ABulldozeRunCollectsNobodyOnAHomeSafeCellOrBehindAFencedCastle) {
    WarriorController* charger = board.Put(board.b, 0, 6);
    board.Put(board.a, 0, 7);
    board.Put(board.a, 1, 10);  // beyond A's castle, which A's Fence locks
    board.Fence(board.a);
    auto& bulldoze = Holding<BulldozePower>(PowerType::Bulldoze, board.b);
    CellPath run;
    // The charger's own cell followed by the five it would enter, the last being T9, two beyond
    // A's castle.
    for (int i = 6; i <= 11; ++i) run.push_back(board.At(board.b, i));
    std::vector<WarriorController*> victims;
    std::vector<int> steps;
    bulldoze.GetWarriorsToCapture(charger, run, 5, victims, steps);
    ASSERT_EQ(victims.size(), 1u);
    EXPECT_EQ(victims[0], board.a.warriorControllers[0]);
    // Victims and steps are parallel lists. Steps count from zero, so the cell right after the
    // charger's is step 0.
    EXPECT_EQ(steps, (std::vector<int>{0}));
}

}  // namespace

namespace {

TEST_F(CardEffects, TheArrowStormsMoveEndsOnlyAfterThePowerUpCellsHaveShownTheirCards) {
    WarriorController* first = board.Put(board.a, 0, 4);
    WarriorController* second = board.Put(board.a, 1, 6);
    // No arrows are fired here: the test raises the flags itself to stand in for the two cells.
    // One flag is not enough, even after half a second.
    WaitForPowerUpObstacleAnimation(board.b, {first, second});
    first->IsPowerUpCompleteArrow = true;
    board.game().Step(0.5);
    EXPECT_EQ(board.b.moveCompleteCalls, 0);
    second->IsPowerUpCompleteArrow = true;
    board.game().Step(0.1);
    EXPECT_EQ(board.b.moveCompleteCalls, 1);
    // The wait clears both flags when it ends; left standing, they would let a later wait end at
    // once.
    EXPECT_FALSE(first->IsPowerUpCompleteArrow || second->IsPowerUpCompleteArrow);
}

}  // namespace

namespace {

TEST_F(CardEffects, RestoringASnapshotReplaysFreezeAndBackwardsWithoutBannerOrRoll) {
    board.driver.isRewind = true;
    WarriorController* frozen = board.Put(board.a, 0, 4);
    board.a.numberOfTurnsPlayed = 5;
    // Saved as 3 while the seat's count is already 5, so the checks below can tell a value that
    // was kept from one taken anew.
    board.a.BackwardsTurn = 3;
    auto& freeze = Holding<FreezePower>(PowerType::Freeze, board.b);
    freeze.FreezeWarrior(frozen, false);
    auto& backwards = Holding<BackwardsPower>(PowerType::Backwards, board.b);
    backwards.Startbackwards(&board.a, false);
    // Longer than the five seconds in which a played Freeze ends its step, so a late end of step
    // would show up here.
    board.game().Step(8);
    EXPECT_TRUE(frozen->isFrozen);
    EXPECT_EQ(frozen->freezeTurns, 5) << "the melt counts from the seat's turn now";
    EXPECT_TRUE(board.a.isBackwards);
    EXPECT_EQ(board.a.BackwardsTurn, 3) << "kept as saved";
    EXPECT_EQ(board.b.moveCompleteCalls, 0) << "a restore moves nobody on";
    board.driver.isRewind = false;
}

TEST_F(CardEffects, ImmuneProtectsAWarriorBeforeABoulderFirst) {
    WarriorController* beforeSpike = board.Put(board.b, 0, 2);
    WarriorController* beforeBoulder = board.Put(board.b, 1, 8);
    board.Mark(3, SpecialCellType::SPIKE);    // two ahead of the first
    board.Mark(10, SpecialCellType::CAUGHT);  // four ahead of the second
    auto& immune = Holding<ImmunePower>(PowerType::Immune, board.b);
    // The answer must be the same under every seed: the boulder wins although it is four cells
    // away and the spike only two.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::rules().Seed(seed);
        EXPECT_EQ(immune.GetChosenPawn(), beforeBoulder);
    }
    board.Mark(10, SpecialCellType::NA);
    EXPECT_EQ(immune.GetChosenPawn(), beforeSpike);
    board.Mark(3, SpecialCellType::NA);
    // With no hazard ahead of either warrior the result is null, which a caller has to expect.
    EXPECT_EQ(immune.GetChosenPawn(), nullptr);
}

}  // namespace

namespace {

TEST_F(CardEffects, AChargeOutOfTheBaseLeavesTheWarriorOnTheTrack) {
    WarriorController* charger = board.b.warriorControllers[0];
    WarriorController* victim = board.Put(board.a, 0, 3);
    auto& bulldoze = Holding<BulldozePower>(PowerType::Bulldoze, board.b);
    // Set by hand, as the first use of the card would have done; the charge clears it when it
    // ends.
    board.b.isBulldoze = true;
    charger->playerDiceValue = 5;
    bulldoze.BulldozeWarriors(charger, false, true);
    board.game().Step(20);
    EXPECT_EQ(charger->state, WarriorState::Active);
    // Starting from the base at index 0, five steps lead to 5, past the victim at 3. The warrior
    // must also turn from None to Active, or it would stand on the track as if it were still at
    // home.
    EXPECT_EQ(charger->warCurrentIndex, 5);
    EXPECT_EQ(victim->state, WarriorState::None);
    EXPECT_FALSE(board.b.isBulldoze);
}

}  // namespace

namespace {

TEST_F(CardEffects, ABotsDefaultStrikeTakesTheReturningWarrior) {
    board.b.numberOfTurnsPlayed = 8;
    board.Put(board.b, 0, 3);
    // From 12 the END is 4 cells away, and from 5 it is 11, which gives the 15 below. The default
    // choice falls on the warrior that has already raided.
    WarriorController* returning = board.Put(board.a, 0, 12, WarriorState::Tolvane);
    WarriorController* outbound = board.Put(board.a, 1, 5);
    auto& crush = PlayAsBot<CrushPower>(PowerType::Crush);
    EXPECT_EQ(crush.LowestTrigger(), 4) << "A needs 15 more cells";
    board.game().Step(8);
    // Six cells back from 12 would be 6, so the castle at 9 stops the fall.
    EXPECT_EQ(returning->warCurrentIndex, CardBoard::kCastle) << "never behind the castle it raided";
    EXPECT_EQ(outbound->warCurrentIndex, 5);
}

}  // namespace

namespace {

TEST_F(CardEffects, AChargeReachingItsTargetsCastleStopsThereAndRaidsIt) {
    WarriorController* charger = board.Put(board.b, 0, 6);
    auto& bulldoze = Holding<BulldozePower>(PowerType::Bulldoze, board.b);
    board.b.isBulldoze = true;
    // Five steps from 6 would reach 11, but the castle at 9 ends the run early and the warrior
    // changes to Tolvane there.
    charger->playerDiceValue = 5;
    bulldoze.BulldozeWarriors(charger, false, true);
    board.game().Step(12);
    EXPECT_EQ(charger->warCurrentIndex, CardBoard::kCastle);
    EXPECT_EQ(charger->state, WarriorState::Tolvane);
    EXPECT_FALSE(board.b.isBulldoze);
}

}  // namespace

namespace {

// The hand offers a card that needs an enemy target only while that card, played, would find one: a card
// that would find nobody is greyed instead of being played into nothing.
struct OfferCase {
    const char* situation;
    // A plain function pointer, so the lambdas in the table must not capture anything; each one
    // receives the board it arranges.
    void (*arrange)(CardBoard&);
    bool backwards, crush, freeze;  // offered
};

class TargetedCardOffer : public CardEffects, public testing::WithParamInterface<OfferCase> {};

TEST_P(TargetedCardOffer, OnlyWhileTheCardWouldFindATarget) {
    const OfferCase& c = GetParam();
    c.arrange(board);
    board.a.availablePowers = {PowerType::Backwards, PowerType::Crush, PowerType::Freeze};
    const std::vector<PowerType> offered = board.a.ActivePowerups(false);
    auto isOffered = [&](PowerType kind) { return std::ranges::find(offered, kind) != offered.end(); };
    // Candidates are asked for the same holder, A, whose hand is offered, so both answers describe
    // one situation.
    const bool seats = !Holding<BackwardsPower>(PowerType::Backwards, board.a).Candidates().empty();
    const bool struck = !Holding<CrushPower>(PowerType::Crush, board.a).Candidates().empty();
    const bool frozen = !Holding<FreezePower>(PowerType::Freeze, board.a).Candidates().empty();
    EXPECT_EQ(isOffered(PowerType::Backwards), c.backwards) << c.situation;
    EXPECT_EQ(isOffered(PowerType::Crush), c.crush) << c.situation;
    EXPECT_EQ(isOffered(PowerType::Freeze), c.freeze) << c.situation;
    // Checked in one direction only: an offered card must have a candidate, while a card that is
    // not offered may still have some.
    EXPECT_TRUE(!c.backwards || seats) << c.situation;
    EXPECT_TRUE(!c.crush || struck) << c.situation;
    EXPECT_TRUE(!c.freeze || frozen) << c.situation;
}

// Each case takes away more. A seat already turned round rules out Backwards alone, and a warrior
// walking home can be neither turned nor struck but can still be frozen.
INSTANTIATE_TEST_SUITE_P(
    Situations, TargetedCardOffer,
    testing::Values(OfferCase{"an enemy warrior on the track", [](CardBoard& b) { b.Put(b.b, 0, 3); }, true,
                              true, true},
                    OfferCase{"the only enemy already walks backwards",
                              [](CardBoard& b) {
                                  b.Put(b.b, 0, 3);
                                  b.b.isBackwards = true;
                              },
                              false, true, true},
                    OfferCase{"the enemy's only warrior out walks home after a capture",
                              [](CardBoard& b) { b.Put(b.b, 0, 3, WarriorState::None); }, false, false, true},
                    OfferCase{"the enemy's raider is held on a fenced castle, its other warrior frozen",
                              [](CardBoard& b) {
                                  // Both warriors have to be ruled out for Freeze to go: one by
                                  // the castle that holds it, the other by being frozen already.
                                  // The Fence is put on A because the castle on B's route is A's.
                                  b.Put(b.b, 0, CardBoard::kCastle, WarriorState::Tolvane);
                                  b.b.warriorControllers[1]->isFrozen = true;
                                  b.Fence(b.a);
                              },
                              false, false, false}));

}  // namespace
