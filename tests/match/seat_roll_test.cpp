// The roll at the seat: the value cards, the extra rolls they and a six grant, Twice and Thrice, and the
// report to the driver. A seat without warriors has no mover, so each roll runs straight to its report.
#include <gtest/gtest.h>

#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "support/game.h"

namespace {

struct ColumnLog {
    std::vector<std::pair<QString, QString>> cells;
    void Write(int /*row*/, const QString& column, const QString& text, bool /*summary*/) {
        cells.emplace_back(column, text);
    }
    // Searches from the newest entry back. An unwritten column gives an empty string, which
    // toInt() turns into 0, a value no case expects.
    QString Last(const QString& column) const {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            if (it->first == column) return it->second;
        return {};
    }
};

class SeatRoll : public testing::Test {
protected:
    void SetUp() override {
        // The game state is static and outlives a test, and a finished match makes the seat ignore
        // rolls, so it is set back before the seat is used.
        UserData::gamestate = UserData::GameState::NA;
        driver.Register();
        EventManager::SaveDataToSpecificColumnEvent.Subscribe(&log, &ColumnLog::Write);
    }
    void TearDown() override {
        // The event outlives the fixture, so the log has to leave it before the log is destroyed.
        EventManager::SaveDataToSpecificColumnEvent.Unsubscribe(&log, &ColumnLog::Write);
    }

    // Starts a turn of the seat as the driver does.
    void StartTurn() {
        seat.OnPlayerTurn([this](PlayerController* s) { reports.push_back(s->canReDice); }, false, false);
        game.Step(0.1);
    }
    // Rolls a face in a new turn and lets it run to its report; answers the value and whether the seat rolls
    // again.
    std::pair<int, bool> Roll(int faceIndex) {
        StartTurn();
        // Counted after the turn has started, so the check below sees just the reports this roll
        // brings.
        size_t before = reports.size();
        seat.OnDiceRolled(faceIndex, false);
        game.Step(6);  // a card banner (3 s) or a Twice or Thrice banner (2 s) holds the report
        EXPECT_EQ(reports.size(), before + 1) << "one report per roll";
        return {log.Last(ConstantVars::DiceValue).toInt(), reports.empty() ? false : reports.back()};
    }

    test::Game game;
    GameController driver;
    PlayerController seat;
    ColumnLog log;
    std::vector<bool> reports;
};

struct ValueCase {
    const char* name;
    bool PlayerController::*armed;  // null: a plain roll
    // Counts from zero: 2 is the face three, which a Doubler makes 6.
    int faceIndex;
    int value;
    bool extraRoll;
};

class SeatValueCards : public SeatRoll, public testing::WithParamInterface<ValueCase> {};

TEST_P(SeatValueCards, ChangeTheRollAndGrantTheExtraRollOnTheirOwnSix) {
    const ValueCase& c = GetParam();
    if (c.armed) seat.*c.armed = true;
    auto [value, extra] = Roll(c.faceIndex);
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(extra, c.extraRoll) << c.name;
    if (c.armed) {
        EXPECT_FALSE(seat.*c.armed) << c.name << ": the card is used up";
    }
    EXPECT_FALSE(seat.doublerActive || seat.triplerActive || seat.plusThreeActive || seat.plusSixActive)
        << c.name << ": the applied marks last one roll";
}

// The extra roll follows the value after the card, not the face: a three doubled is 6 and earns
// one, a six doubled is 12 and does not. PlusSix gives 7 to 12, so it can never land on 6.
INSTANTIATE_TEST_SUITE_P(
    ExtraRolls, SeatValueCards,
    testing::Values(ValueCase{"plain six", nullptr, 5, 6, true},
                    ValueCase{"plain five", nullptr, 4, 5, false},
                    ValueCase{"Doubler on a three", &PlayerController::diceDoublersPowerEnable, 2, 6, true},
                    ValueCase{"Doubler on a six", &PlayerController::diceDoublersPowerEnable, 5, 12, false},
                    ValueCase{"Tripler on a two", &PlayerController::diceTriplerPowerEnable, 1, 6, true},
                    ValueCase{"Tripler on a one", &PlayerController::diceTriplerPowerEnable, 0, 3, false},
                    ValueCase{"PlusThree on a three", &PlayerController::dicePlusThreeEnable, 2, 6, true},
                    ValueCase{"PlusThree on a six", &PlayerController::dicePlusThreeEnable, 5, 9, false},
                    ValueCase{"PlusSix never by itself", &PlayerController::dicePlusSixEnable, 5, 12, false},
                    ValueCase{"PlusSix on a one", &PlayerController::dicePlusSixEnable, 0, 7, false}),
    [](const testing::TestParamInfo<ValueCase>& info) { return "case_" + std::to_string(info.index); });

// Three turns in a row: the six earns its own extra roll and leaves Twice armed, the two that
// follows spends it, and the next two earns nothing.
TEST_F(SeatRoll, TwiceGivesOneExtraRollAndWaitsWhenTheRollEarnsItsOwn) {
    seat.twoMovesPowerEnable = true;
    EXPECT_TRUE(Roll(5).second);  // the six's own extra roll
    EXPECT_TRUE(seat.twoMovesPowerEnable) << "Twice stays armed for a later roll";
    EXPECT_TRUE(Roll(1).second);  // Twice's roll
    EXPECT_FALSE(seat.twoMovesPowerEnable);
    EXPECT_FALSE(Roll(1).second);
}

// Thrice adds two extra rolls to the first. None of the faces two, three and four is a six, so the
// extra rolls come from the card alone.
TEST_F(SeatRoll, ThriceGivesThreeRollsInAll) {
    seat.threeMovesPowerEnable = true;
    EXPECT_TRUE(Roll(1).second);
    EXPECT_TRUE(Roll(2).second);
    EXPECT_FALSE(Roll(3).second);
    EXPECT_EQ(seat.thriceCount, 0) << "its state is reset once the last roll is over";
}

TEST_F(SeatRoll, ARollOfThriceThatEarnsItsOwnExtraRollUsesNoneOfThrices) {
    seat.threeMovesPowerEnable = true;
    EXPECT_TRUE(Roll(5).second);
    // The six paid for its own extra roll, so the count has not moved and the three twos still get
    // the full Thrice: extra, extra, none, which makes four rolls in all.
    EXPECT_EQ(seat.thriceCount, 0);
    EXPECT_TRUE(Roll(1).second);
    EXPECT_TRUE(Roll(1).second);
    EXPECT_FALSE(Roll(1).second);
}

TEST_F(SeatRoll, ATimedOutTurnBooksAnArmedTwiceAtOnce) {
    seat.twoMovesPowerEnable = true;
    StartTurn();
    // A true second argument reports the roll as timed out. Face 0 is a one and earns nothing
    // itself, so the extra roll must come from Twice.
    seat.OnDiceRolled(0, true);
    game.Step(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.back());
    EXPECT_FALSE(seat.twoMovesPowerEnable);
}

TEST_F(SeatRoll, ACardPlayedThisTurnIsNotBookedAsATimedOutRoll) {
    // The two flags together mean that Twice was played in this very turn. The timed-out report
    // then uses up the mark but leaves the card armed, unlike in the test above.
    seat.twiceCardUsed = seat.twoMovesPowerEnable = true;
    StartTurn();
    seat.OnDiceRolled(0, true);
    game.Step(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports.back());
    EXPECT_TRUE(seat.twoMovesPowerEnable) << "the Twice waits for the coming roll";
    EXPECT_FALSE(seat.twiceCardUsed);
}

TEST_F(SeatRoll, ARollAfterTheMatchIsOverIsIgnored) {
    UserData::gamestate = UserData::GameState::WIN;
    seat.OnDiceRolled(5, false);
    game.Step(0.5);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(seat.currentRollCount, 0);
    UserData::gamestate = UserData::GameState::NA;
}

TEST_F(SeatRoll, EveryRollIsCountedAtTheSeatAndTheDriver) {
    Roll(2);
    Roll(5);
    // Each Roll starts a new turn, and neither count is reset by that.
    EXPECT_EQ(seat.currentRollCount, 2);
    EXPECT_EQ(driver.totalRollCount, 2);
}

}  // namespace
