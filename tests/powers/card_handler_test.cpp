// The card handler on the straight board of card_board.h with three seats: A the player, B and C bots. The
// turn-start hands, the bots' pauses, the castle lock, the arrow storm, the Steal and Swap exchange with its
// choices, and the choices left to time out. The HUD is the recorder of card_match.h.
#include <gtest/gtest.h>

#include "card_board.h"
#include "card_match.h"
#include "engine/data/random.h"
#include "powers/exchange_cards.h"
#include "powers/handler/powerup_handler.h"

namespace {

using test::CardBoard;
using Hand = std::vector<PowerType>;

// A test plays cards through Play, answers for the player through SeatChosen and CardPicked, and
// moves time by stepping the board's game. What the handler shows is read back from the recorder,
// and the end of a card step from reports.
class CardHandler : public testing::Test {
protected:
    void SetUp() override {
        // The recorder serves as both stage and HUD. Seeding the rules' generator makes its draws
        // the same on each run.
        CardStage::Install(&hud);
        CardHud::Install(&hud);
        handler.Register();
        engine::rules().Seed(5);
        for (PlayerController* seat : board.seats)
            seat->OnPlayerTurnComplete = [this](PlayerController* s) { reports.push_back(s); };
    }
    // The recorder is a member of the fixture and dies with it, so both globals must let go of it
    // before the next test.
    void TearDown() override {
        CardStage::Install(nullptr);
        CardHud::Install(nullptr);
    }
    // The seat's turn starts and it plays the card, as its hand slot or panel does at the end of the card's
    // animation.
    void Play(PlayerController& seat, PowerType card) {
        handler.InitPowers(seat, false);
        // This short step lets the turn-start offer come through before the card is clicked. For a
        // bot the click only starts the card's pause, so tests have to step on before they look
        // for an effect.
        board.game().Step(0.05);
        handler.PowerupClicked(card, seat.isBot(true));
    }
    // The bot's aim, as its evaluation before the card delay leaves it.
    void Evaluate(PowerType kind, PlayerController& bot) {
        // Nothing is returned: the aim stays on the card object that PowerAsset gives for this
        // kind, where the handler finds it later. Evaluate therefore has to run before Play, and
        // the target has to be set before the calls that work from it.
        PowerBase* card = PowerAsset(kind);
        card->SetTargetPlayer(&bot);
        card->Init();
        card->CheckPowerTriggers();
    }
    // A seat whose time has run out is reset. The tests rely on this one call to close an open
    // choice and to drop a card that is still waiting.
    void TimeOut(PlayerController& seat) { seat.ResetPlayer(); }

    // Declared first and so destroyed last: the recorder and reports keep pointers to the board's
    // seats.
    CardBoard board{3};
    test::CardRecorder hud;
    PowerupHandler handler;
    // One entry for each OnPlayerTurnComplete call, in order. Comparing the whole vector with a
    // single seat checks who ended the step and also that it had ended just once by then.
    std::vector<PlayerController*> reports;
};

struct PauseCase {
    PowerType card;
    LevelMode mode;
    Battlefield field;
    // Both bounds are inclusive, in seconds. A row with 0 and 0 demands no pause at all.
    float lo, hi;
};

class BotPauses : public CardHandler, public testing::WithParamInterface<PauseCase> {};

TEST_P(BotPauses, FollowTheCardAndTheMatch) {
    const PauseCase& c = GetParam();
    board.driver.levelMode = c.mode;
    board.driver.battlefield = c.field;
    // The pause may differ from call to call, so one value inside the bounds would prove little;
    // forty are checked.
    for (int i = 0; i < 40; ++i) {
        const float pause = handler.BotPause(c.card);
        EXPECT_GE(pause, c.lo) << Name(c.card);
        EXPECT_LE(pause, c.hi) << Name(c.card);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, BotPauses,
    testing::Values(PauseCase{PowerType::Steal, LevelMode::TwoPlayer, Battlefield::Thar, 2, 3.6f},
                    PauseCase{PowerType::Swap, LevelMode::TwoPlayer, Battlefield::Thar, 2, 3.6f},
                    PauseCase{PowerType::Cheatdice, LevelMode::TwoPlayer, Battlefield::Thar, 2, 3.6f},
                    PauseCase{PowerType::Backwards, LevelMode::ThreePlayer, Battlefield::Thar, 2, 3.6f},
                    PauseCase{PowerType::Backwards, LevelMode::ThreePlayer, Battlefield::Devurod, 0, 0},
                    PauseCase{PowerType::Backwards, LevelMode::TwoPlayer, Battlefield::Thar, 0, 0},
                    PauseCase{PowerType::Revive, LevelMode::TwoPlayer, Battlefield::Thar, 1.5f, 2},
                    PauseCase{PowerType::Crush, LevelMode::TwoPlayer, Battlefield::Thar, 1.5f, 2},
                    PauseCase{PowerType::Doubler, LevelMode::ThreePlayer, Battlefield::Thar, 0, 0}));

TEST_F(CardHandler, APowerMoveOffersNoCardAndTheNextTurnDoes) {
    board.Put(board.a, 0, 3);
    board.a.availablePowers = {PowerType::Doubler};
    board.a.isPowerupTurnMove = true;
    handler.InitPowers(board.a, false);
    board.game().Step(0.05);
    // The offer is still made, but with no playable card, and making it uses up the flag. If the
    // flag stayed set, the second InitPowers would come out empty as well.
    EXPECT_EQ(hud.offers, 1);
    EXPECT_TRUE(hud.playable.empty());
    EXPECT_FALSE(board.a.isPowerupTurnMove);
    handler.InitPowers(board.a, false);
    board.game().Step(0.05);
    EXPECT_EQ(hud.playable, Hand{PowerType::Doubler});
}

TEST_F(CardHandler, ThePlayersHandWaitsForAnExtraRollBanner) {
    board.Put(board.a, 0, 3);
    board.a.twoMoveActivateAnimation = true;
    handler.InitPowers(board.a, false);
    // The two steps bracket the wait: no offer 2.9 s after InitPowers, and the offer is there at
    // 3.1 s.
    board.game().Step(2.9);
    EXPECT_EQ(hud.offers, 0);
    board.game().Step(0.2);
    EXPECT_EQ(hud.offers, 1);
    board.b.twoMoveActivateAnimation = true;
    handler.InitPowers(board.b, false);
    board.game().Step(0.05);
    EXPECT_EQ(hud.offers, 2) << "a bot's hand does not wait";
}

TEST_F(CardHandler, ACastleIsLockedWhileItsSeatRunsFence) {
    EXPECT_FALSE(handler.CheckLockCastlePower({board.a.tolvaneCell, board.b.tolvaneCell}));
    board.Fence(board.b);
    // One locked castle anywhere in the list is enough, so a plain cell is put in front of B's
    // castle.
    EXPECT_TRUE(handler.CheckLockCastlePower({board.cell("T_3"), board.b.tolvaneCell}));
    // Fence locks the castle of the seat that runs it and no other, so A's stays open until A runs
    // one too. An empty list is never locked.
    EXPECT_FALSE(handler.CheckLockCastlePower({board.a.tolvaneCell}));
    EXPECT_FALSE(handler.CheckLockCastlePower({}));
    board.Fence(board.a);
    EXPECT_TRUE(handler.CheckLockCastlePower({board.a.tolvaneCell})) << "the asking seat's own castle too";
}

TEST_F(CardHandler, ACardIsPlayedOnceAndOnlyFromTheHand) {
    // Two of a kind tell a repeated click from a missing card. The first click takes one Doubler;
    // the second is refused although another is still in the hand, and Crush is refused too. One
    // Doubler must remain.
    board.a.availablePowers = {PowerType::Doubler, PowerType::Doubler};
    Play(board.a, PowerType::Doubler);
    handler.PowerupClicked(PowerType::Doubler, false);
    handler.PowerupClicked(PowerType::Crush, false);
    board.game().Step(0.1);
    EXPECT_EQ(board.a.availablePowers, Hand{PowerType::Doubler});
    EXPECT_TRUE(board.a.diceDoublersPowerEnable);
    EXPECT_TRUE(board.a.isPowerUsedThisTurn);
}

TEST_F(CardHandler, ArrowsPushEveryEnemyInPlayBackThreeAndTheRollFollows) {
    // Put takes the seat, the warrior's number and its route index. Three cells back turns 6 into
    // 3 for B and 8 into 5 for C.
    board.Put(board.b, 0, 6);
    board.Put(board.c, 0, 8);
    board.a.availablePowers = {PowerType::Arrows};
    Play(board.a, PowerType::Arrows);
    // StepUntil gives up after the time in its second argument and returns false, so a card that
    // never ends its step fails here instead of hanging the test.
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 10));
    EXPECT_EQ(board.b.warriorControllers[0]->warCurrentIndex, 3);
    EXPECT_EQ(board.c.warriorControllers[0]->warCurrentIndex, 5);
    EXPECT_EQ(reports, std::vector<PlayerController*>{&board.a});
    // The card step is over but the turn is not: the seat may still roll.
    EXPECT_TRUE(board.a.canReDice);
}

TEST_F(CardHandler, ArrowsWithNobodyToHitEndTheCardStepAfterTheirSettle) {
    board.a.availablePowers = {PowerType::Arrows};
    Play(board.a, PowerType::Arrows);
    // With no target there is no push to wait for, yet the step must still be reported or the turn
    // would stall. It comes between 0.9 and 1.5 s after the click.
    board.game().Step(0.9);
    EXPECT_TRUE(reports.empty());
    board.game().Step(0.6);
    EXPECT_EQ(reports, std::vector<PlayerController*>{&board.a});
}

TEST_F(CardHandler, ThePlayersStealAsksForAnEnemyThenACard) {
    board.a.availablePowers = {PowerType::Steal};
    board.b.availablePowers = {PowerType::Doubler};
    board.c.availablePowers = {PowerType::Even, PowerType::Odd};
    Play(board.a, PowerType::Steal);
    // Measured from the click, the choice is still closed at 2.5 s and open at 3.2 s.
    board.game().Step(2.5);
    EXPECT_TRUE(hud.opponents.empty()) << "the enemy choice follows its banner";
    board.game().Step(0.7);
    ASSERT_EQ(hud.opponents, (std::vector<PlayerController*>{&board.b, &board.c}));
    handler.SeatChosen(board.c);
    handler.SeatChosen(board.b);  // a second tap changes nothing
    // The chosen enemy's cards are laid out after a further wait, within 3.2 s of the tap. They
    // must be C's, from the first tap.
    board.game().Step(3.2);
    ASSERT_EQ(hud.laidOutFrom, &board.c);
    ASSERT_EQ(hud.layout, (Hand{PowerType::Even, PowerType::Odd}));
    // The second argument is the card's place in the layout, counted from 0: Odd is the second of
    // C's two cards.
    handler.CardPicked(PowerType::Odd, 1);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 10));
    // The Steal left the hand when it was played, so the stolen Odd is all that A holds. B, tapped
    // too late, keeps its card.
    EXPECT_EQ(board.a.availablePowers, Hand{PowerType::Odd});
    EXPECT_EQ(board.a.allAcquiredPowers, Hand{PowerType::Odd});
    EXPECT_EQ(board.c.availablePowers, Hand{PowerType::Even});
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Doubler});
    EXPECT_TRUE(board.a.canReDice);
    EXPECT_FALSE(handler.exchangeRunning());
    EXPECT_FALSE(handler.isSteal());
}

TEST_F(CardHandler, ThePlayersSwapGivesTheBotTheStrongestCardOfTheHand) {
    board.a.availablePowers = {PowerType::Swap, PowerType::Low, PowerType::Crush};
    board.b.availablePowers = {PowerType::Doubler, PowerType::Even};
    Play(board.a, PowerType::Swap);
    // No SeatChosen is needed: B is the only enemy given cards, so its hand is laid out directly.
    board.game().Step(3.2);
    ASSERT_EQ(hud.layout, (Hand{PowerType::Doubler, PowerType::Even}));
    handler.CardPicked(PowerType::Even, 1);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 15));
    // Playing Swap leaves A with Low and Crush. A takes Even and gives up Crush, the stronger of
    // the two, and each new card goes to the end of its hand.
    EXPECT_EQ(board.a.availablePowers, (Hand{PowerType::Low, PowerType::Even}));
    EXPECT_EQ(board.b.availablePowers, (Hand{PowerType::Doubler, PowerType::Crush}));
    EXPECT_EQ(board.b.acquiredPowers, Hand{PowerType::Crush});
}

TEST_F(CardHandler, ABotSwappingWithThePlayerWithTwoCardsLeftGivesTheOtherBack) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Crush, PowerType::Low};
    // Once Swap is played, B has only Even to give, so there is nothing for the player to choose
    // and no layout opens. B takes Crush and Even goes back to A.
    board.b.availablePowers = {PowerType::Swap, PowerType::Even};
    Evaluate(PowerType::Swap, board.b);
    Play(board.b, PowerType::Swap);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 20));
    EXPECT_TRUE(hud.layout.empty());
    EXPECT_EQ(board.a.availablePowers, (Hand{PowerType::Low, PowerType::Even}));
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Crush});
}

TEST_F(CardHandler, ABotSwappingWithThePlayerWithMoreCardsLetsThePlayerPick) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Crush, PowerType::Low};
    // With Swap played, Even and Odd are left, so the player has a real choice.
    board.b.availablePowers = {PowerType::Swap, PowerType::Even, PowerType::Odd};
    Evaluate(PowerType::Swap, board.b);
    Play(board.b, PowerType::Swap);
    ASSERT_TRUE(board.game().StepUntil([&] { return !hud.layout.empty(); }, 20));
    EXPECT_EQ(hud.layout, (Hand{PowerType::Even, PowerType::Odd})) << "the card it took is not offered back";
    handler.CardPicked(PowerType::Odd, 1);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 20));
    // B took Crush, leaving A with Low. The picked Odd then joins Low, and B keeps Even followed
    // by Crush.
    EXPECT_EQ(board.a.availablePowers, (Hand{PowerType::Low, PowerType::Odd}));
    EXPECT_EQ(board.b.availablePowers, (Hand{PowerType::Even, PowerType::Crush}));
}

TEST_F(CardHandler, ATimedOutPickInABotsSwapIsFinishedAndTheNextExchangeIsWhole) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Crush, PowerType::Low};
    board.b.availablePowers = {PowerType::Swap, PowerType::Even, PowerType::Odd};
    Evaluate(PowerType::Swap, board.b);
    Play(board.b, PowerType::Swap);
    ASSERT_TRUE(board.game().StepUntil([&] { return !hud.layout.empty(); }, 20));
    // B is the seat whose turn it is, so B is reset although the player is the one picking. B has
    // already taken Crush by now; merely closing the layout would leave A a card short.
    TimeOut(board.b);
    EXPECT_TRUE(hud.layout.empty());
    EXPECT_FALSE(handler.exchangeRunning());
    EXPECT_FALSE(board.b.swapPowerEnable);
    EXPECT_EQ(board.a.availablePowers, (Hand{PowerType::Low, PowerType::Even})) << "the bot gave a card back";
    EXPECT_EQ(board.b.availablePowers, (Hand{PowerType::Odd, PowerType::Crush}));
    handler.CardPicked(PowerType::Odd, 1);  // too late: nothing moves
    // Ten seconds give any step of the old exchange still waiting in time the chance to run and
    // spoil the hands.
    board.game().Step(10);
    EXPECT_EQ(board.b.availablePowers, (Hand{PowerType::Odd, PowerType::Crush}));

    // The player's next exchange runs whole.
    reports.clear();
    // A now holds Low, Even and Steal, and B holds Odd and Crush. Crush is therefore at place 1 in
    // the layout, and taking it leaves B with Odd alone.
    board.a.availablePowers.push_back(PowerType::Steal);
    Play(board.a, PowerType::Steal);
    ASSERT_TRUE(board.game().StepUntil([&] { return !hud.layout.empty(); }, 10));
    handler.CardPicked(PowerType::Crush, 1);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 10));
    EXPECT_EQ(board.a.availablePowers, (Hand{PowerType::Low, PowerType::Even, PowerType::Crush}));
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Odd});
}

TEST_F(CardHandler, ABotStealingThePlayersLastCardEndsItsCardStep) {
    board.b.numberOfTurnsPlayed = 6;
    board.a.availablePowers = {PowerType::Crush};
    board.b.availablePowers = {PowerType::Steal};
    Evaluate(PowerType::Steal, board.b);
    Play(board.b, PowerType::Steal);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 20));
    EXPECT_TRUE(board.a.availablePowers.empty());
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Crush});
    // The player's hand changed as well, but only the seat that played the card reports.
    EXPECT_EQ(reports, std::vector<PlayerController*>{&board.b});
    EXPECT_TRUE(std::ranges::find(hud.received, &board.a) == hud.received.end())
        << "an emptied hand has no newest card to mark";
    EXPECT_TRUE(board.b.canReDice);
}

TEST_F(CardHandler, ABotStealsFromABotWithoutAnyChoice) {
    board.b.numberOfTurnsPlayed = 6;
    // C is the only enemy given cards. Of its two, Freeze is the one the bot must take.
    board.c.availablePowers = {PowerType::Freeze, PowerType::Even};
    board.b.availablePowers = {PowerType::Steal};
    Evaluate(PowerType::Steal, board.b);
    Play(board.b, PowerType::Steal);
    ASSERT_TRUE(board.game().StepUntil([&] { return !reports.empty(); }, 20));
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Freeze});
    EXPECT_EQ(board.c.availablePowers, Hand{PowerType::Even});
    EXPECT_TRUE(hud.opponents.empty() && hud.layout.empty());
    // The check comes first because front() on an empty vector is undefined.
    ASSERT_FALSE(hud.flights.empty());
    EXPECT_EQ(hud.flights.front().leg, CardFlight::Leg::BotToBot);
}

TEST_F(CardHandler, ATimedOutEnemyChoiceEndsTheStealAndALaterTapDoesNothing) {
    board.a.availablePowers = {PowerType::Steal};
    board.b.availablePowers = {PowerType::Doubler};
    board.c.availablePowers = {PowerType::Even};
    Play(board.a, PowerType::Steal);
    board.game().Step(3.2);
    ASSERT_EQ(hud.opponents.size(), 2u);
    TimeOut(board.a);
    EXPECT_TRUE(hud.opponents.empty());
    EXPECT_FALSE(handler.exchangeRunning());
    handler.SeatChosen(board.b);
    board.game().Step(8);
    EXPECT_TRUE(hud.layout.empty());
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Doubler});
    // The played Steal is spent: a time out does not put it back in the hand.
    EXPECT_TRUE(board.a.availablePowers.empty());
}

TEST_F(CardHandler, BackwardsTurnsRoundTheSeatThePlayerTapsOnce) {
    board.Put(board.b, 0, 4);
    board.Put(board.c, 0, 5);
    board.a.availablePowers = {PowerType::Backwards};
    Play(board.a, PowerType::Backwards);
    board.game().Step(0.1);
    ASSERT_EQ(hud.seatTargets, (std::vector<PlayerController*>{&board.b, &board.c}));
    // The first tap settles the choice and closes it, so the tap on B that follows must find
    // nothing to act on.
    handler.SeatChosen(board.c);
    handler.SeatChosen(board.b);
    EXPECT_TRUE(board.c.isBackwards);
    EXPECT_FALSE(board.b.isBackwards);
}

TEST_F(CardHandler, ABotsCardStillInItsPauseIsNotPlayedAfterATimeOut) {
    board.b.availablePowers = {PowerType::Revive};
    Play(board.b, PowerType::Revive);
    // Revive's row in the pause table is 1.5 to 2 s. After one second the card is still waiting,
    // and the three seconds after the time out go well past the longest pause.
    board.game().Step(1);
    TimeOut(board.b);
    board.game().Step(3);
    EXPECT_EQ(board.b.availablePowers, Hand{PowerType::Revive});
    EXPECT_EQ(board.b.powerData[PowerType::Revive], 0);
}

TEST_F(CardHandler, ATimedOutSeatChoiceTurnsNobodyRound) {
    board.Put(board.b, 0, 4);
    board.Put(board.c, 0, 5);
    board.a.availablePowers = {PowerType::Backwards};
    Play(board.a, PowerType::Backwards);
    board.game().Step(0.1);
    ASSERT_EQ(hud.seatTargets.size(), 2u);
    TimeOut(board.a);
    EXPECT_TRUE(hud.seatTargets.empty());
    // An emptied target list only shows that the HUD was cleared. This late tap checks that the
    // handler has forgotten the choice too.
    handler.SeatChosen(board.b);
    EXPECT_FALSE(board.b.isBackwards || board.c.isBackwards);
}

TEST_F(CardHandler, ATimedOutReviveChoiceRevivesNobody) {
    // Both warriors are marked as captured by B, so Revive has more than one candidate and has to
    // wait for a tap.
    for (WarriorController* w : board.a.warriorControllers)
        w->captureData =
            WarriorController::WarriorCaptureData(true, &board.b, w->currentPath, board.At(board.a, 5));
    board.a.availablePowers = {PowerType::Revive};
    Play(board.a, PowerType::Revive);
    board.game().Step(0.1);
    ASSERT_TRUE(board.a.warriorControllers[0]->canMove && board.a.warriorControllers[1]->canMove);
    TimeOut(board.a);
    // These taps go straight to the warriors and not through the handler, so the time out must
    // have disarmed the warriors themselves.
    for (WarriorController* w : board.a.warriorControllers) w->OnPointerDown();
    board.game().Step(3);
    for (WarriorController* w : board.a.warriorControllers) EXPECT_EQ(w->state, WarriorState::None);
}

TEST_F(CardHandler, TheLaidOutCardsFlyOutBeforeThePlayersTimerGoesOn) {
    // The flag starts out true, so finding it false later proves that the timer was really paused.
    struct Timer : SeatPanel {
        void PauseTimer() override { running = false; }
        void ResumeTimer() override { running = true; }
        bool running = true;
    } timer;
    board.a.playerUI = &timer;
    board.a.availablePowers = {PowerType::Steal};
    board.b.availablePowers = {PowerType::Even, PowerType::Odd, PowerType::Low};
    Play(board.a, PowerType::Steal);
    ASSERT_TRUE(board.game().StepUntil([&] { return !hud.layout.empty(); }, 5));
    // Three cards at 0.2 s and then 0.8 s make 1.4 s from the layout's opening. The checks at 1.3
    // and 1.5 s fall on either side of it.
    board.game().Step(1.3);
    EXPECT_FALSE(timer.running) << "three cards 0.2 s apart, then 0.8 s";
    board.game().Step(0.2);
    EXPECT_TRUE(timer.running);
    // The panel is a local of this test while the board lives on in the fixture, so the pointer
    // must not outlast it.
    board.a.playerUI = nullptr;
}

TEST_F(CardHandler, ATimedOutWarriorChoiceLeavesTheEnemiesAlone) {
    board.Put(board.b, 0, 4);
    board.Put(board.c, 0, 8);
    board.a.availablePowers = {PowerType::Crush};
    Play(board.a, PowerType::Crush);
    board.game().Step(0.1);
    // Both enemy warriors are on offer, so the card is still waiting for a tap when the time runs
    // out.
    ASSERT_EQ(hud.warriorTargets.size(), 2u);
    TimeOut(board.a);
    EXPECT_TRUE(hud.warriorTargets.empty());
    board.game().Step(5);
    EXPECT_EQ(board.b.warriorControllers[0]->warCurrentIndex, 4);
    EXPECT_EQ(board.c.warriorControllers[0]->warCurrentIndex, 8);
}

TEST_F(CardHandler, ATimedOutShieldChoiceShieldsNobody) {
    board.Put(board.a, 0, 4);
    board.Put(board.a, 1, 6);
    board.a.availablePowers = {PowerType::Shield};
    Play(board.a, PowerType::Shield);
    board.game().Step(0.1);
    // Shield offers its candidates by setting canMove on the seat's own warriors; the HUD's target
    // lists are not involved.
    ASSERT_TRUE(board.a.warriorControllers[0]->canMove && board.a.warriorControllers[1]->canMove);
    TimeOut(board.a);
    for (WarriorController* w : board.a.warriorControllers) {
        // The time out has to clear the flag, or the tap on the next line could still answer the
        // old choice.
        EXPECT_FALSE(w->canMove);
        w->OnPointerDown();
    }
    board.game().Step(2);
    for (WarriorController* w : board.a.warriorControllers)
        EXPECT_TRUE(std::ranges::find(w->runningPowers, PowerType::Shield) == w->runningPowers.end());
}

}  // namespace
