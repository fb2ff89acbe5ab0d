#pragma once
// The results screen's decisions that need no screen: where Continue leads, which home tab comes up after
// the match, and how much of a running streak challenge is left.
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "match/user_data.h"

enum class ResultsExit {
    Rewind,        // the rewind offer, after a loss with a profile
    Reward,        // the reward chest, after a win with a profile
    Home,          // the versus screen's way home
    Interstitial,  // an advertisement, which then goes home
};
struct ResultsExitFacts {
    UserData::GameState gamestate = UserData::GameState::NA;
    bool profileExists = true;
    bool tutorialMatch = false;
    bool removeAdsBought = false;
    int totalWins = 0;
};
ResultsExit ContinueExit(const ResultsExitFacts& facts);
// The time scale Continue leaves: a tenth on the way home of a player without profile, 1 after a quit.
float ContinueTimeScale(const ResultsExitFacts& facts);

// Seconds left of a challenge ending on `endDate` ("dd/MM/yyyy") at `endTime` seconds of day, seen from the
// server's `today` at `currentTime`; -1 when it has no date or has ended on an earlier day.
int ChallengeSecondsLeft(const QString& endDate, int endTime, const QDate& today, int currentTime);

struct HomeTabFacts {
    UserData::GameState gamestate = UserData::GameState::NA;
    int streakSecondsLeft = -1;
    bool streakStarted = false;
    bool bonusLevel = false;
    int levelNumber = 1;
    int totalWins = 0;
    bool oftueSceneEnabled = false;
};
ScreenNames DefaultHomeScreen(const HomeTabFacts& facts);

// The analytics event naming the arena of a finished match, by its mode and layout.
QString BattleEndedEvent(LevelMode mode, LayoutType layout);

// An analytics event, with one parameter when `param` is set.
struct ResultsEvent {
    QString name;
    QString param;
    int value = 0;
};
// By the winner's lead over the runner-up (`margin`, in progress steps) and the runner-up's near wins,
// seen from the player's side.
std::vector<ResultsEvent> MarginEvents(bool won, int margin, int nearWins);
// The milestones reached by the totals over every arena, counting the match just recorded.
std::vector<QString> MilestoneEvents(int played, int won, bool isWin);
