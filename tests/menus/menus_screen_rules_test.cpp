// The screens' rules without a screen: the arena looks of the map, where the results' Continue leads, the
// home tab after a match, a challenge's time left, the versus screen's first wait and the analytics names.
#include <gtest/gtest.h>

#include "engine/data/random.h"
#include "menus/map/arena_looks.h"
#include "menus/map/arena_purchase_events.h"
#include "menus/results/results_rules.h"
#include "menus/versus/versus_screen.h"

namespace {

using State = UserData::GameState;

// The won count picks the level to play: with 0 won it is the first entry of the list and
// nextLevel is 1, with 1 won it is the second entry, a bonus, and nextLevel stays 0. The number is
// nonzero only for the NextLevel look.
TEST(ArenaLooks, FromStateAndTheNextLevelsMark) {
    // Three entries, so a won count of 3 means that no level is left, while 2 still leaves one to
    // play.
    const std::vector<bool> levels = {false, true, false};  // level 2 is a bonus level
    struct Case {
        const char* what;
        // The rows fill this by position and all but one stop after the fifth value, so a member
        // inserted in the middle would shift the meaning of every row.
        ArenaLookFacts facts;
        ArenaLook look;
        int next;
        bool counter;
    };
    const Case cases[] = {
        {"locked", {false, false, false, 0, levels}, ArenaLook::Locked, 0, false},
        {"never played", {true, true, false, 0, levels}, ArenaLook::New, 0, true},
        {"lost once", {true, true, true, 0, levels}, ArenaLook::NextLevel, 1, true},
        {"collision arena before a win", {true, true, true, 0, levels, true}, ArenaLook::NextLevel, 1, false},
        {"bonus next", {true, true, true, 1, levels}, ArenaLook::Bonus, 0, true},
        {"asleep", {true, false, true, 2, levels}, ArenaLook::Asleep, 0, true},
        {"every level won", {true, true, true, 3, levels}, ArenaLook::Finished, 0, false},
        {"asleep but finished", {true, false, true, 3, levels}, ArenaLook::Finished, 0, false},
    };
    // The last two rows fix the precedence: with all levels won, Finished comes before Asleep.
    for (const Case& c : cases) {
        const ArenaLookResult result = LookOf(c.facts);
        // The row's name goes into the message because all the rows share these assertions.
        EXPECT_EQ(result.look, c.look) << c.what;
        EXPECT_EQ(result.nextLevel, c.next) << c.what;
        EXPECT_EQ(result.counterShown, c.counter) << c.what;
    }
}

// For a quit match the total of wins decides: 3 still leads home and 4 brings the interstitial.
// Either of the two flags before the total keeps the exit at Home, even with 9 wins.
TEST(ResultsExitRules, ContinueByResultProfileAndAdvertisements) {
    struct Case {
        ResultsExitFacts facts;
        ResultsExit exit;
        // This does not follow from the exit alone: Home runs at 0.1 after a win or a loss, but at
        // 1 after a quit.
        float timeScale;
    };
    const Case cases[] = {
        {{State::WIN, true}, ResultsExit::Reward, 0},
        {{State::WIN, false}, ResultsExit::Home, 0.1f},
        {{State::LOST, true}, ResultsExit::Rewind, 0},
        {{State::LOST, false}, ResultsExit::Home, 0.1f},
        {{State::QUIT, true, false, false, 3}, ResultsExit::Home, 1},
        {{State::QUIT, true, false, false, 4}, ResultsExit::Interstitial, 1},
        {{State::QUIT, true, false, true, 9}, ResultsExit::Home, 1},
        {{State::QUIT, true, true, false, 9}, ResultsExit::Home, 1},  // a forfeited tutorial
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContinueExit(c.facts), c.exit) << int(c.facts.gamestate) << " wins " << c.facts.totalWins;
        EXPECT_FLOAT_EQ(ContinueTimeScale(c.facts), c.timeScale);
    }
}

TEST(ResultsExitRules, ChallengeTimeLeftAcrossDaysAndMonths) {
    const QDate today(2026, 1, 31);
    EXPECT_EQ(ChallengeSecondsLeft("31/01/2026", 50000, today, 40000), 10000);
    // 86400 - 82800 leaves 3600 seconds of today, and the 3600 of the end day bring it to 7200.
    EXPECT_EQ(ChallengeSecondsLeft("01/02/2026", 3600, today, 82800), 7200);  // into the next month
    // A challenge that ended yesterday gives exactly -1, not the negative difference of 80000 -
    // 86400.
    EXPECT_EQ(ChallengeSecondsLeft("30/01/2026", 80000, today, 0), -1);
    EXPECT_EQ(ChallengeSecondsLeft("", 80000, today, 0), -1);
}

TEST(ResultsExitRules, TheHomeTabAfterAMatch) {
    HomeTabFacts facts{State::WIN, 3 * 3600, true};
    EXPECT_EQ(DefaultHomeScreen(facts), ScreenNames::StreakChallenge);
    facts.bonusLevel = true;
    EXPECT_EQ(DefaultHomeScreen(facts), ScreenNames::LevelSelectionScreen);
    // The whole struct is replaced, so nothing set above carries over. The -1 is the value
    // ChallengeSecondsLeft gives for a challenge that is over.
    facts = {State::WIN, -1, false, false, 4, 2, true};
    EXPECT_EQ(DefaultHomeScreen(facts), ScreenNames::JigSawLevelSelectionScreen);
    facts.totalWins = 1;
    EXPECT_EQ(DefaultHomeScreen(facts), ScreenNames::LevelSelectionScreen);
    facts = {State::LOST, -1, false, false, 1, 5, true};
    EXPECT_EQ(DefaultHomeScreen(facts), ScreenNames::LevelSelectionScreen);
}

TEST(VersusSearch, TheFirstRevealWaitsByMatchKind) {
    // A fixed seed keeps the draws the same from run to run.
    engine::Random random(11);
    const SearchTimings timings;
    for (int i = 0; i < 50; ++i) {
        const float first = FirstRevealWait(timings, {false, false, true}, random);
        // Exact comparison works here because small whole numbers have exact float values.
        EXPECT_TRUE(first == 5 || first == 6) << first;
        EXPECT_EQ(FirstRevealWait(timings, {true, true, true}, random), 6);
        EXPECT_EQ(FirstRevealWait(timings, {true, false, true}, random), 3);
        const float three = FirstRevealWait(timings, {true, false, false}, random);
        // Only the bounds are checked for this kind of match, both inclusive, so any value from 3
        // to 5 passes.
        EXPECT_GE(three, 3);
        EXPECT_LE(three, 5);
    }
}

}  // namespace

TEST(MenusAnalytics, EventsNameTheArenaAndSkipWhatHasNone) {
    EXPECT_EQ(BattleEndedEvent(LevelMode::ThreePlayer, LayoutType::YLayout),
              "Battle_Either_WonORLost_Ziruri");
    EXPECT_EQ(BattleEndedEvent(LevelMode::TwoPlayer, LayoutType::Circuit), "Battle_Either_WonORLost_Thar");
    // Any combination of no named arena counts as Kurukshetra.
    EXPECT_EQ(BattleEndedEvent(LevelMode::ThreePlayer, LayoutType::Collision2P),
              "Battle_Either_WonORLost_Kurukshetra");
    // An empty name means there is no event to report. Here the deal causes it, since the same
    // arena has a name for Repair.
    EXPECT_EQ(ArenaPurchaseEvent(ArenaDeal::Night, Battlefield::Devurod), "");
    EXPECT_EQ(ArenaPurchaseEvent(ArenaDeal::Repair, Battlefield::Devurod), "ArenaRepairedDevurod");
    EXPECT_EQ(ArenaPurchaseEvent(ArenaDeal::Buy, Battlefield::Kurukshetra), "ArenaBoughtKurukshetra");
    for (const ArenaDeal deal : {ArenaDeal::Night, ArenaDeal::Repair, ArenaDeal::Buy})
        EXPECT_EQ(ArenaPurchaseEvent(deal, Battlefield::NA), "");
}

TEST(MenusAnalytics, TheResultsReportWideAndNarrowMarginsAndTheMilestones) {
    // Flattens each event to "name=value", so that one comparison covers names, values and order.
    const auto names = [](const std::vector<ResultsEvent>& events) {
        std::vector<QString> out;
        out.reserve(events.size());
        for (const ResultsEvent& event : events)
            out.push_back(event.name + "=" + QString::number(event.value));
        return out;
    };
    // The limit is inclusive: a margin of 19 already reports and 18 does not. For a loss 7 reports
    // and 8 does not.
    EXPECT_EQ(names(MarginEvents(true, 19, 0)), std::vector<QString>{"UserWon_MOVGreaterThan19=19"});
    EXPECT_TRUE(MarginEvents(true, 18, 0).empty());
    EXPECT_TRUE(MarginEvents(false, 8, 0).empty());
    // The parentheses around the expected vector are needed, because the preprocessor would
    // otherwise split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(names(MarginEvents(false, 7, 2)),
              (std::vector<QString>{"UserLost_MOVLessThan7=7", "UserLost_2ndPosNWSTriggers_1ORMore=2"}));
    // Games and wins have separate milestones: 4 counts for wins but not for games.
    EXPECT_EQ(MilestoneEvents(4, 4, true), std::vector<QString>{"Total_Games_Won_4"});
    EXPECT_TRUE(MilestoneEvents(4, 3, false).empty());
    EXPECT_EQ(MilestoneEvents(5, 5, true),
              (std::vector<QString>{"Total_Games_Completed_5", "Total_Games_Won_5"}));
    // The win milestone also needs this match to be won; otherwise a loss with the total still at
    // 5 would report it again.
    EXPECT_EQ(MilestoneEvents(5, 5, false), std::vector<QString>{"Total_Games_Completed_5"});
    EXPECT_EQ(MilestoneEvents(21, 6, true), std::vector<QString>{});
}
