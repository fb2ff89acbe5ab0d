#include "menus/results/results_rules.h"

ResultsExit ContinueExit(const ResultsExitFacts& facts) {
    using State = UserData::GameState;
    if (facts.gamestate == State::LOST) return facts.profileExists ? ResultsExit::Rewind : ResultsExit::Home;
    if (facts.gamestate == State::WIN) return facts.profileExists ? ResultsExit::Reward : ResultsExit::Home;
    if (facts.tutorialMatch) return ResultsExit::Stay;
    if (facts.removeAdsBought) return ResultsExit::Home;
    return facts.totalWins > 3 ? ResultsExit::Interstitial : ResultsExit::Home;
}

float ContinueTimeScale(const ResultsExitFacts& facts) {
    using State = UserData::GameState;
    if (facts.gamestate == State::LOST || facts.gamestate == State::WIN)
        return facts.profileExists ? 0 : 0.1f;
    return 1;
}

int ChallengeSecondsLeft(const QString& endDate, int endTime, const QDate& today, int currentTime) {
    const QDate end = QDate::fromString(endDate, "dd/MM/yyyy");
    if (!end.isValid() || end < today) return -1;
    return endTime + 86400 * int(today.daysTo(end)) - currentTime;
}

ScreenNames DefaultHomeScreen(const HomeTabFacts& facts) {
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
    return "Battle_Either_WonORLost_Kurukshetra";
}
