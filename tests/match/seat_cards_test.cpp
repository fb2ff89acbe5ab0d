// The seat's side of the cards on a set-up board: which held cards may be played, what playing one does at
// the seat, and the bots' choice among their cards.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/data/random.h"
#include "match/board/cell_handler.h"
#include "match/match_links.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

using Hand = std::vector<PowerType>;

// Card kinds whose bot test passes, with their strengths.
class JudgingCards : public MatchCards {
public:
    // The map doubles as the list of usable cards: a kind missing from it fails the bot test and
    // has strength 0, so a test sets both with one assignment.
    std::map<PowerType, int> strength;
    bool HasAsset(PowerType type) const override {
        return type != PowerType::Curse && type != PowerType::DiceMaster;
    }
    bool BotUsePower(PowerType type, PlayerController&) override { return strength.contains(type); }
    int Strength(PowerType type) const override { return strength.contains(type) ? strength.at(type) : 0; }
};

class SeatCards : public testing::Test {
protected:
    SeatCards() : match({.arena = "Ziruri", .seed = 2}) {
        match.driver().powerupHandle = &cards;
        seat = match.driver().ActiveSeats().at(0);
        other = match.driver().ActiveSeats().at(1);
    }
    // Puts a seat's warrior out on its route.
    void Out(PlayerController* s, int warrior, int index) {
        WarriorController* w = s->warriorControllers.at(size_t(warrior));
        // The warrior leaves its old cell before currentCell changes, since afterwards the old
        // cell can no longer be reached through the warrior and would keep listing it.
        w->currentCell->RemoveWarriorFromCell(w, false);
        w->state = WarriorState::Active;
        w->warCurrentIndex = index;
        w->currentCell = w->currentPath.at(size_t(index));
        w->currentCell->AddWarriorToCell(w, false);
    }
    // Replaces the whole hand, so an answer depends on the board and the seat's flags, not on the
    // kinds asked about before. The added Doubler keeps the asked card from standing alone in the
    // hand.
    bool Playable(PowerType kind) {
        seat->availablePowers = {kind, PowerType::Doubler};
        auto kinds = seat->ActivePowerups(false);
        return std::ranges::find(kinds, kind) != kinds.end();
    }

    // Declared before the match, so the handler is built first and destroyed last: the driver
    // holds its address for as long as the match lives.
    JudgingCards cards;
    test::MatchStage match;
    PlayerController* seat = nullptr;
    PlayerController* other = nullptr;
};

// One board is changed step by step, and later checks rest on what earlier ones left: the
// opponent's first warrior stays on index 3, the seat's second on index 2. Moving a block can
// change its answers.
TEST_F(SeatCards, CardsArePlayableOnlyWhenTheirRuleHolds) {
    other->availablePowers.clear();
    seat->availablePowers = {PowerType::Swap};
    EXPECT_TRUE(seat->ActivePowerups(false).empty()) << "Swap alone is never playable";
    other->availablePowers = {PowerType::Odd};
    seat->availablePowers = {PowerType::Swap, PowerType::Release};
    EXPECT_EQ(seat->ActivePowerups(false), (Hand{PowerType::Swap, PowerType::Release}));

    EXPECT_FALSE(Playable(PowerType::Arrows)) << "every opponent is still in its base";
    EXPECT_FALSE(Playable(PowerType::Crush));
    Out(other, 0, 3);
    EXPECT_TRUE(Playable(PowerType::Arrows));
    EXPECT_TRUE(Playable(PowerType::Crush));
    EXPECT_TRUE(Playable(PowerType::Backwards));
    other->warriorControllers[0]->runningPowers = {PowerType::Shield};
    EXPECT_FALSE(Playable(PowerType::Crush)) << "a shielded warrior cannot be crushed";

    EXPECT_TRUE(Playable(PowerType::Doubler)) << "a warrior in the base may still move by a roll";
    // Freezing the whole team takes away the last move by a roll. The flags are cleared again
    // afterwards, since the Doubler check further down needs a movable warrior.
    for (WarriorController* w : seat->warriorControllers) w->isFrozen = true;
    EXPECT_FALSE(Playable(PowerType::Doubler)) << "no warrior of the seat can move by a roll";
    for (WarriorController* w : seat->warriorControllers) w->isFrozen = false;
    EXPECT_FALSE(Playable(PowerType::Shield)) << "no warrior is out of the base";
    Out(seat, 1, 2);
    EXPECT_TRUE(Playable(PowerType::Doubler));
    EXPECT_TRUE(Playable(PowerType::Shield));
    seat->thriceActive = true;
    EXPECT_FALSE(Playable(PowerType::Twice)) << "Twice while Thrice runs";
    seat->thriceActive = false;
    EXPECT_TRUE(Playable(PowerType::Twice));

    EXPECT_TRUE(Playable(PowerType::Fence)) << "on a Y board a seat's own Fence is all that counts";
    other->warriorControllers[1]->runningPowers = {PowerType::Fence};
    EXPECT_TRUE(Playable(PowerType::Fence));
    seat->warriorControllers[1]->runningPowers = {PowerType::Fence};
    EXPECT_FALSE(Playable(PowerType::Fence));

    WarriorController* captured = seat->warriorControllers[0];
    captured->captureData.isCapture = true;
    // The capture is recorded on the cell where the seat's second warrior stands, so setting
    // CAUGHT below marks that same cell and turns the Revive answer from true to false.
    captured->captureData.cellIndex = seat->warriorControllers[1]->currentCell;
    EXPECT_TRUE(Playable(PowerType::Revive));
    captured->captureData.cellIndex->specialCellType = SpecialCellType::CAUGHT;
    EXPECT_FALSE(Playable(PowerType::Revive)) << "a warrior crushed by a boulder cannot be revived";
    EXPECT_FALSE(Playable(PowerType::Random));
}

// The hand starts as Doubler, Odd, Odd with one Odd acquired. The first play takes index 1 and
// leaves the acquired list alone; the second takes the last copy, and the acquired entry goes with
// it.
TEST_F(SeatCards, APlayedCardLeavesTheHandFromItsFirstPlace) {
    match.driver().Register();
    seat->availablePowers = {PowerType::Doubler, PowerType::Odd, PowerType::Odd};
    seat->acquiredPowers = {PowerType::Odd};
    seat->PlayerPowerUsed(PowerType::Odd, true);
    EXPECT_EQ(seat->availablePowers, (Hand{PowerType::Doubler, PowerType::Odd}));
    EXPECT_EQ(seat->acquiredPowers, Hand{PowerType::Odd}) << "the first Odd was not an acquired one";
    seat->PlayerPowerUsed(PowerType::Odd, true);
    EXPECT_TRUE(seat->acquiredPowers.empty());
    EXPECT_TRUE(seat->oddPowerEnable && seat->diceParityOverrideValue == 1) << "the coming roll is odd";
}

TEST_F(SeatCards, CurseFallsOnEveryOtherSeatFromItsOwnCount) {
    other->numberOfTurnsPlayed = 3;
    seat->PlayerPowerUsed(PowerType::Curse, true);
    EXPECT_TRUE(other->cursePowerEnable);
    // The start is the cursed seat's own turn count, 3 here, not that of the seat that played the
    // card, so the curse is timed by the turns of the seat it hits.
    EXPECT_EQ(other->curseStartTurn, 3);
    EXPECT_FALSE(seat->cursePowerEnable);
    EXPECT_TRUE(seat->canReDice && seat->isPowerupTurnMove);
}

TEST_F(SeatCards, ADoublerPlayedByABotIsRolledAgainAndDoubled) {
    Out(seat, 0, 1);
    // Let the match reach the first seat's turn, then play the Doubler for it as the card handler does.
    ASSERT_TRUE(match.game().StepUntil([&] { return match.driver().isGameStarted; }, 60));
    seat->PlayerPowerUsed(PowerType::Doubler, true);
    EXPECT_TRUE(seat->diceDoublersPowerEnable);
    // The wait also ends if the armed flag falls without doublerActive rising, so a card lost that
    // way fails at the next check instead of using up the time limit.
    ASSERT_TRUE(
        match.game().StepUntil([&] { return seat->doublerActive || !seat->diceDoublersPowerEnable; }, 30));
    EXPECT_TRUE(seat->doublerActive) << "the roll that follows the card is the seat's";
    EXPECT_EQ(seat->powerData[PowerType::Doubler], 1);
}

TEST_F(SeatCards, ABotPlaysItsUsableCardByPriorityThenByStrength) {
    match.driver().Register();
    Out(seat, 0, 1);
    Out(other, 0, 3);
    auto choose = [&](Hand hand) {
        seat->availablePowers = std::move(hand);
        return match.driver().powerSelector.GetBotChosenPower();
    };
    // Fence has the lower strength, 1 against 5, and is still chosen: priority is settled before
    // strength is compared.
    cards.strength = {{PowerType::Fence, 1}, {PowerType::Doubler, 5}};
    seat->numberOfTurnsPlayed = 4;
    EXPECT_EQ(choose({PowerType::Doubler, PowerType::Fence}), PowerType::Fence);
    EXPECT_EQ(seat->fenceUseTurn, 4);
    cards.strength = {{PowerType::Doubler, 5}, {PowerType::Arrows, 5}, {PowerType::Odd, 2}};
    std::map<PowerType, int> picks;
    // A fixed seed makes the 400 draws repeat from run to run. Doubler and Arrows tie at strength
    // 5, so each should get about half; the tolerance of 0.08 allows 168 to 232 picks, a little
    // over three standard deviations of 0.025. Odd, at strength 2, must not be picked.
    engine::rules().Seed(3);
    for (int i = 0; i < 400; ++i) ++picks[choose({PowerType::Odd, PowerType::Doubler, PowerType::Arrows})];
    EXPECT_EQ(picks[PowerType::Odd], 0);
    EXPECT_NEAR(picks[PowerType::Doubler] / 400.0, 0.5, 0.08);
    cards.strength = {{PowerType::Steal, 1}};
    other->availablePowers = {PowerType::Odd};
    // Swap is in the hand but absent from the strength map, so it fails the bot test and its
    // priority does not matter. The same map serves the next call, where Doubler is the absent
    // one.
    EXPECT_EQ(choose({PowerType::Swap, PowerType::Steal}), PowerType::Steal)
        << "priority among usable cards only";
    EXPECT_EQ(choose({PowerType::Doubler}), PowerType::NA) << "no usable card";
}

}  // namespace

namespace {

TEST_F(SeatCards, ASkippedTurnDropsTheArmedCardsAndKeepsAPendingTwice) {
    Out(seat, 0, 4);
    seat->warriorControllers[1]->state = WarriorState::Active;  // marked out, but still at index 0
    seat->diceDoublersPowerEnable = seat->isBulldoze = seat->isPowerupTurnMove = true;
    seat->twoMovesPowerEnable = true;
    // The reset checks state against place: the warrior at index 4 stays Active, the one marked
    // Active at index 0 goes back to None.
    seat->ResetPlayer();
    EXPECT_TRUE(seat->canReDice) << "the pending Twice keeps the extra roll";
    EXPECT_FALSE(seat->diceDoublersPowerEnable || seat->isBulldoze || seat->isPowerupTurnMove);
    EXPECT_EQ(seat->warriorControllers[0]->state, WarriorState::Active);
    EXPECT_EQ(seat->warriorControllers[1]->state, WarriorState::None);
    seat->twoMovesPowerEnable = false;
    seat->ResetPlayer();
    EXPECT_FALSE(seat->canReDice);
}

// A card played in a turn counts for that turn only: the seat's next turn starts with none played, though no
// panel is bound to the seat to clear it.
TEST_F(SeatCards, TheCardPlayedThisTurnIsForgottenAtTheSeatsNextTurn) {
    for (PlayerController* s : match.driver().ActiveSeats()) s->isPowerUsedThisTurn = true;
    // Collects the seats seen on turn with the flag cleared. A set counts a seat once however many
    // steps its turn lasts, and a flag left standing keeps its seat out until the limit runs out.
    std::set<PlayerController*> started;
    ASSERT_TRUE(match.game().StepUntil(
        [&] {
            PlayerController* now = match.driver().GetCurrentPlayer();
            if (now && !now->isPowerUsedThisTurn) started.insert(now);
            return started.size() == match.driver().ActiveSeats().size();
        },
        120))
        << "a seat kept the card of an earlier turn";
}

}  // namespace

// A Fence played ends its card move once the lock has dropped onto the castle; a Fence restored from a
// snapshot on a resume or a rewind only shows the lock, for no move is waiting for it. Lifted, the lock fades
// off the castle.
TEST_F(SeatCards, AFenceRestoredOnlyShowsItsLock) {
    struct Case {
        bool reload, rewind;
        int moveEnds;
    };
    ASSERT_NE(seat->tolvaneCell, nullptr);
    const engine::Node3D castle(seat->tolvaneCell->node());
    for (Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        const std::string name =
            "reload " + std::to_string(c.reload) + ", rewind " + std::to_string(c.rewind);
        seat->moveCompleteCalls = 0;
        match.driver().isReload = c.reload;
        match.driver().isRewind = c.rewind;
        seat->EnableDisableCastleLock(true);
        EXPECT_TRUE(castle.Get("lockShown").toBool()) << name;
        // A played lock starts above the castle; with either flag set it is at rest from the first
        // moment.
        EXPECT_EQ(castle.Get("lockDrop").toDouble() > 0, !c.reload && !c.rewind) << name << ": hangs to drop";
        match.game().Step(2.5);
        EXPECT_TRUE(seat->castleLocked);
        EXPECT_DOUBLE_EQ(castle.Get("lockDrop").toDouble(), 0) << name << ": rests on the castle";
        EXPECT_EQ(seat->moveCompleteCalls, c.moveEnds) << name;
        seat->EnableDisableCastleLock(false);
        // The lock must still show after 1 and be gone after 4.5 in all, which also lets the next
        // case start with it hidden.
        match.game().Step(1);
        EXPECT_TRUE(castle.Get("lockShown").toBool()) << name << ": still fading";
        match.game().Step(3.5);
        EXPECT_FALSE(castle.Get("lockShown").toBool()) << name << ": gone";
    }
    match.driver().isReload = match.driver().isRewind = false;
}
