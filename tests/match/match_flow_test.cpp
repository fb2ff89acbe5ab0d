// Whole matches played by the bots through stepped time on the shipped boards, checked after every turn.
#include <gtest/gtest.h>

#include "match/board/cell_handler.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

// Adds up the seats' own turn counts, so two calls with stepped time between them tell whether any
// turn was counted meanwhile.
int TurnsPlayed(const test::MatchStage& match) {
    int sum = 0;
    for (PlayerController* seat : match.driver().ActiveSeats()) sum += seat->numberOfTurnsPlayed;
    return sum;
}

// Each fault is a non-fatal failure, so a run lists all of them, and the checks that come after
// this call still run.
void ExpectConsistent(const test::MatchStage& match) {
    for (const QString& fault : match.inconsistencies) ADD_FAILURE() << fault.toStdString();
}

// The bonus flag serves twice: it selects the bonus level and it becomes part of the test's name.
struct ArenaCase {
    const char* arena;
    bool bonus;
};

class EveryArena : public testing::TestWithParam<ArenaCase> {};

// maxTurns stays 0 here, so each board plays to its own round limit or to a finished raid,
// whichever comes first.
TEST_P(EveryArena, ASeededBotMatchReachesAResultAndStaysConsistent) {
    const ArenaCase& c = GetParam();
    test::MatchStage match({.arena = c.arena, .seed = 5, .bonusLevel = c.bonus});
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    ExpectConsistent(match);
    ASSERT_NE(match.driver().winner, nullptr);
    EXPECT_TRUE(match.over);
    // The fallback of -1 keeps a key that was never written from passing as the expected 0.
    EXPECT_EQ(platform::services().preferences().GetInt("Reload", -1), 0)
        << "a finished match is not resumed";
    const bool humanWon = match.driver().winner == match.human();
    // The result is kept from the human's side only: when a bot wins, the rank is -1 wherever the
    // human came.
    EXPECT_EQ(UserData::gamestate, humanWon ? UserData::GameState::WIN : UserData::GameState::LOST);
    EXPECT_EQ(UserData::rank, humanWon ? 1 : -1);
    if (c.bonus) {
        EXPECT_EQ(match.driver().winner, match.human()) << "a bonus level's single seat wins at its limit";
        // The counter has already moved past the limit when the match ends, so a limit of 10
        // leaves it at 11.
        EXPECT_EQ(match.rounds().currentTurn, match.rounds().maxTurns + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, EveryArena,
                         testing::Values(ArenaCase{"Dandak", false}, ArenaCase{"Himalaya", false},
                                         ArenaCase{"Ziruri", false}, ArenaCase{"Dwarka", false},
                                         ArenaCase{"Thar", false}, ArenaCase{"Dakkhan", false},
                                         ArenaCase{"Kurukshetra", false}, ArenaCase{"Devurod", false},
                                         ArenaCase{"Dandak", true}, ArenaCase{"Himalaya", true},
                                         ArenaCase{"Ziruri", true}, ArenaCase{"Dwarka", true},
                                         ArenaCase{"Thar", true}, ArenaCase{"Dakkhan", true},
                                         ArenaCase{"Kurukshetra", true}, ArenaCase{"Devurod", true}),
                         [](const testing::TestParamInfo<ArenaCase>& info) {
                             // Each arena is listed twice and gtest needs unique names, so the
                             // suffix tells Thar from TharBonus.
                             return std::string(info.param.arena) + (info.param.bonus ? "Bonus" : "");
                         });

TEST(MatchRounds, AThreeRoundMatchAnnouncesItsLastTwoRoundsAndEndsAtTheLimit) {
    test::MatchStage match({.arena = "Dandak", .seed = 1, .maxTurns = 3});
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    ExpectConsistent(match);
    EXPECT_EQ(match.banners, (std::vector<int>{2, 1})) << "next to last, then the final round";
    EXPECT_EQ(match.driver().ActiveSeats().front(), match.human()) << "on the Y board the human sits first";
    EXPECT_EQ(match.human()->numberOfTurnsPlayed, 2) << "the human opened: its first turn is not counted";
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(match.driver().rankOrderList.size(), 1u);
    EXPECT_EQ(match.driver().rankOrderList.front(), match.driver().winner);
}

TEST(MatchRounds, LevelLeadersPlayTieBreakerRoundsUntilOneLeads) {
    test::MatchStage match({.arena = "Dandak", .seed = 2, .maxTurns = 3});
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    ExpectConsistent(match);
    // After the countdown 2, 1 each further 0 is a tie-breaker round, so this seed levels the
    // leaders twice. The list depends on the order of the random draws: a change that adds or
    // removes one draw can alter it without any rule being broken.
    EXPECT_EQ(match.banners, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(match.rounds().label, "Tie Breaker");
    const PlayerController* winner = match.driver().winner;
    ASSERT_NE(winner, nullptr);
    // The comparison is strict because a seat level with the winner would have called for another
    // tie-breaker. The winner is skipped, as it cannot be behind itself.
    for (PlayerController* seat : match.driver().ActiveSeats()) {
        if (seat == winner) continue;
        EXPECT_LT(seat->progressCalculator.GetPlayerProgress(),
                  winner->progressCalculator.GetPlayerProgress());
    }
}

TEST(MatchEnd, AFinishedRaidEndsTheMatchAtItsTurnEnd) {
    // The limit of 80 rounds leaves room for a raid to finish first; the check on currentTurn
    // below proves that the limit did not end this match.
    test::MatchStage match({.arena = "Thar", .seed = 3, .maxTurns = 80});
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    ExpectConsistent(match);
    PlayerController* winner = match.driver().winner;
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE(winner->isCompletedTolvane);
    for (WarriorController* w : winner->warriorControllers) EXPECT_EQ(w->state, WarriorState::TolvaneDone);
    // Comparing the whole list also proves that no other seat was ranked behind the winner.
    EXPECT_EQ(match.driver().rankOrderList, std::vector<PlayerController*>{winner});
    EXPECT_LT(match.rounds().currentTurn, 80);
    const int turns = TurnsPlayed(match);
    match.game().Step(30);
    EXPECT_EQ(TurnsPlayed(match), turns) << "no turn follows a finished raid";
}

TEST(MatchEnd, AQuitRecordsQuitAndNoFurtherTurnStarts) {
    test::MatchStage match({.arena = "Ziruri", .seed = 4});
    // Five reports put the match well under way, so the quit comes in the middle of play and not
    // during the opening.
    ASSERT_TRUE(match.game().StepUntil([&] { return match.reports >= 5; }, 200));
    EXPECT_EQ(platform::services().preferences().GetInt("Reload"), 1)
        << "a running match is resumed after a restart";
    match.driver().GameOver(true, false);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::QUIT);
    EXPECT_EQ(UserData::rank, -1);
    // Counted after GameOver and before time moves on, so a turn that starts in the next 30 s
    // shows up as a difference. Those 30 s also give the driver time to leave the level, which
    // sets match.over.
    const int turns = TurnsPlayed(match);
    match.game().Step(30);
    EXPECT_TRUE(match.over);
    EXPECT_EQ(TurnsPlayed(match), turns) << "no turn starts after a quit";
    ExpectConsistent(match);
}

// A report from a seat whose turn has passed (a late throw or skip of its own) hands nothing on: the seat on
// turn keeps it and every seat stays in the queue to the end.
TEST(MatchTurns, ALateReportFromASeatOffTurnHandsNothingOn) {
    test::MatchStage match({.arena = "Ziruri", .seed = 5, .maxTurns = 3});
    ASSERT_TRUE(match.game().StepUntil([&] { return match.reports >= 4; }, 200));
    GameController& driver = match.driver();
    PlayerController* current = driver.GetCurrentPlayer();
    // The queue is copied, not referenced; a reference would compare the queue with itself after
    // the late report.
    const std::deque<PlayerController*> queue = driver.currentPlayingPlayers;
    ASSERT_FALSE(queue.empty());
    // A queued seat is by definition not the one on turn, which makes it a fitting late reporter.
    driver.OnPlayerTurnComplete(queue.front());
    EXPECT_EQ(driver.GetCurrentPlayer(), current);
    EXPECT_EQ(driver.currentPlayingPlayers, queue);
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    // The watch records a reporter that is off turn as a fault, so this also fails if the late
    // report reaches onTurnReported.
    ExpectConsistent(match);
}

// Margins are measured from the seat that is current at the end, which need not be the winner, so
// they can be negative.
TEST(MatchEnd, TheMarginOfVictoryIsSeenFromTheCurrentSeat) {
    test::MatchStage match({.arena = "Ziruri", .seed = 6, .maxTurns = 3});
    ASSERT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
    PlayerController* current = match.driver().GetCurrentPlayer();
    ASSERT_EQ(current, match.human()) << "the round limit is checked as the human is next";
    int best = 0, sum = 0;
    for (PlayerController* seat : match.driver().GetOtherPlayers(current->userId)) {
        best = std::max(best, seat->progressCalculator.GetPlayerProgress());
        sum += seat->progressCalculator.GetPlayerProgress();
    }
    const int own = current->progressCalculator.GetPlayerProgress();
    EXPECT_EQ(match.driver().gameMOV, own - best);
    // The 2 is the number of rivals on this three-seat board, and the division truncates. With 40
    // against 43 and 30 the margin is 40 - 43 = -3 and the average margin 40 - 73 / 2 = 4.
    EXPECT_EQ(match.driver().gameAvgMOV, own - sum / 2);
}

}  // namespace

namespace {

// A bot waits two to four seconds before it picks which warrior moves; a turn that times out meanwhile
// passes on, and the forgotten choice moves nobody (it once moved a warrior in another seat's turn, or
// picked from an emptied list).
TEST(BotChoiceWait, AChoiceWhoseTurnTimedOutMovesNobody) {
    test::MatchStage match({.arena = "Ziruri", .seed = 3});
    PlayerController* bot = nullptr;
    // Stops in the gap between a bot's roll and its choice. More than one active warrior is
    // required so that there is a real choice to wait for.
    ASSERT_TRUE(match.game().StepUntil(
        [&] {
            PlayerController* seat = match.driver().GetCurrentPlayer();
            if (seat && seat != match.human() && seat->isDiceThrown && seat->warriorsActive.size() > 1)
                bot = seat;
            return bot != nullptr;
        },
        600));
    // Filled in the order of warriorControllers, so index i below means the same warrior in both
    // lists.
    std::vector<CellHandler*> cells;
    for (WarriorController* w : bot->warriorControllers) cells.push_back(w->currentCell);
    // Must be cleared before the timeout is reported, or the extra roll would keep the turn with
    // this bot.
    bot->canReDice = false;      // no extra roll is due, so the turn passes on
    bot->OnDiceRolled(0, true);  // what the turn timer does when it runs out
    // Without this the rest would prove nothing, since a bot still on turn may move its warriors.
    ASSERT_NE(match.driver().GetCurrentPlayer(), bot);
    // Longer than the longest wait of four seconds, so a choice still pending from the old turn
    // would have come due by now.
    match.game().Step(4.5);
    for (size_t i = 0; i < cells.size(); ++i) {
        // A captured warrior is back in its base, so its cell has changed for a valid reason.
        if (bot->warriorControllers[i]->state == WarriorState::None) continue;  // captured meanwhile
        EXPECT_EQ(bot->warriorControllers[i]->currentCell, cells[i]) << "warrior " << i;
    }
    // Playing on shows that the dropped choice does not leave the match stuck either.
    EXPECT_TRUE(match.PlayToEnd()) << match.failure.toStdString();
}

}  // namespace
