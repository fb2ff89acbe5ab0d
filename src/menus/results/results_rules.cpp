/*
 * Holds the results screen's decisions as plain functions of the values passed in, so the same
 * facts give the same answer and nothing is stored between calls. The exit and the time scale of
 * Continue are read from one set of facts and must be called with the same ones to fit together.
 * The event functions only name what should be logged; sending is left to the caller.
 */
#include "menus/results/results_rules.h"

ResultsExit ContinueExit(const ResultsExitFacts& facts) {
    using State = UserData::GameState;
    if (facts.gamestate == State::LOST) return facts.profileExists ? ResultsExit::Rewind : ResultsExit::Home;
    if (facts.gamestate == State::WIN) return facts.profileExists ? ResultsExit::Reward : ResultsExit::Home;
    // A tutorial match left by Forfeit goes home without an advertisement: staying would leave no way on.
    if (facts.tutorialMatch) return ResultsExit::Home;
    if (facts.removeAdsBought) return ResultsExit::Home;
    // The fourth win is the first that can lead to an advertisement; with 3 wins the player still
    // goes straight home.
    return facts.totalWins > 3 ? ResultsExit::Interstitial : ResultsExit::Home;
}

// The 0 goes with the facts that make ContinueExit choose the rewind or the reward, so play stands
// still behind them.
float ContinueTimeScale(const ResultsExitFacts& facts) {
    using State = UserData::GameState;
    if (facts.gamestate == State::LOST || facts.gamestate == State::WIN)
        return facts.profileExists ? 0 : 0.1f;
    return 1;
}

int ChallengeSecondsLeft(const QString& endDate, int endTime, const QDate& today, int currentTime) {
    const QDate end = QDate::fromString(endDate, "dd/MM/yyyy");
    if (!end.isValid() || end < today) return -1;
    // Whole days between the dates are added as 86400 seconds each. An end tomorrow at 3600, seen
    // today at 82800, gives 3600 + 86400 - 82800 = 7200. On the last day itself the result turns
    // negative once the end time has passed, so callers should test for at least 1.
    return endTime + 86400 * int(today.daysTo(end)) - currentTime;
}

ScreenNames DefaultHomeScreen(const HomeTabFacts& facts) {
    // A running streak challenge is tested first and so wins over the jigsaw screen, except after
    // a bonus level.
    if (facts.streakSecondsLeft >= 1 && facts.streakStarted && !facts.bonusLevel)
        return ScreenNames::StreakChallenge;
    if (facts.gamestate == UserData::GameState::WIN && facts.levelNumber <= 4 && facts.oftueSceneEnabled &&
        facts.totalWins > 1)
        return ScreenNames::JigSawLevelSelectionScreen;
    return ScreenNames::LevelSelectionScreen;
}

QString BattleEndedEvent(LevelMode mode, LayoutType layout) {
    const bool two = mode == LevelMode::TwoPlayer, three = mode == LevelMode::ThreePlayer;
    if (two && layout == LayoutType::YLayout) return "Battle_Either_WonORLost_Dandak";
    if (two && layout == LayoutType::Collision2P) return "Battle_Either_WonORLost_Himalaya";
    if (three && layout == LayoutType::YLayout) return "Battle_Either_WonORLost_Ziruri";
    if (two && layout == LayoutType::Sprint) return "Battle_Either_WonORLost_Dwarka";
    if (two && layout == LayoutType::Circuit) return "Battle_Either_WonORLost_Thar";
    if (three && layout == LayoutType::Sprint) return "Battle_Either_WonORLost_Dakkhan";
    // Pairs of mode and layout without a line of their own end up here.
    return "Battle_Either_WonORLost_Kurukshetra";
}

std::vector<ResultsEvent> MarginEvents(bool won, int margin, int nearWins) {
    std::vector<ResultsEvent> events;
    // The bounds leave a gap: 19 and more is a wide margin, 7 and less a narrow one, and 8 to 18
    // adds no margin event.
    if (margin > 18)
        events.push_back(
            {won ? "UserWon_MOVGreaterThan19" : "UserLost_MOVGreaterThan19", "Mov_Value", margin});
    else if (margin <= 7)
        events.push_back({won ? "UserWon_MOVLessThan7" : "UserLost_MOVLessThan7", "Mov_Value", margin});
    // Independent of the margin, so one match can yield two events, one or none.
    if (nearWins > 0)
        events.push_back({won ? "UserWon_2ndPosNWSTriggers_1ORMore" : "UserLost_2ndPosNWSTriggers_1ORMore",
                          "LoseNws_Value", nearWins});
    return events;
}

std::vector<QString> MilestoneEvents(int played, int won, bool isWin) {
    static const std::vector<std::pair<int, const char*>> kPlayed = {
        {1, "Total_Games_Completed_1"},   {2, "Total_Games_Completed_2"},  {3, "Total_Games_Completed_3"},
        {5, "Total_Games_Completed_5"},   {7, "Total_Games_Completed_7"},  {10, "Total_Games_Completed_10"},
        {15, "Total_Games_Completed_15"}, {20, "Total_Games_Completed_20"}};
    static const char* const kWon[] = {"Total_Games_Won_1", "Total_Games_Won_2", "Total_Games_Won_3",
                                       "Total_Games_Won_4", "Total_Games_Won_5"};
    std::vector<QString> events;
    for (const auto& [count, event] : kPlayed)
        if (played == count) events.emplace_back(event);
    // The win total stays the same after a loss, so without isWin its milestone would be reported
    // again. The range check also keeps won - 1 inside the five entries.
    if (isWin && won >= 1 && won <= 5) events.emplace_back(kWon[won - 1]);
    return events;
}
