#pragma once
// The two timed challenges of the arena map. The Rudid challenge asks for a number of non-bonus wins before
// its end; the Streak challenge for a number of non-bonus wins in a row, broken by a loss or a quit. Both
// are credited only from the player model's win counters when their screen checks them, end by the clock
// (server's date of this run, else the device's UTC clock) and keep what must survive a restart in the
// player model. `LiveChallenges` holds both and ticks their countdowns once a second.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/event_list.h"
#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/data/record.h"
#include "shell/model/player_save_data.h"

enum class ChallengeType { Streak = 0, Rudid = 1 };

struct RudidSettings {
    int durationHours = 2, unlockWins = 3, winsRequired = 5;
};
ENGINE_RECORD(RudidSettings, durationHours, unlockWins, winsRequired)
struct StreakSettings {
    int durationHours = 24, unlockWins = 6, winStreakRequired = 3;
};
ENGINE_RECORD(StreakSettings, durationHours, unlockWins, winStreakRequired)
struct ChallengeSettings {
    RudidSettings rudid;
    StreakSettings streak;
    static ChallengeSettings Shipped();
};
ENGINE_RECORD(ChallengeSettings, rudid, streak)

class ChallengeBase {
public:
    ChallengeBase(ChallengeType type, int durationHours, int unlockWins)
        : durationHours(durationHours), challengeType(type), unlockWins(unlockWins) {}
    virtual ~ChallengeBase() = default;

    const int durationHours;
    const ChallengeType challengeType;
    const int unlockWins;
    bool disableChallenge = false;

    bool isStarted() const;
    void setIsStarted(bool started);
    QString endDate() const;
    // The screen's first-opening animation of this run has been played (saved).
    bool isInitialAnimPlayed() const;
    void setIsInitialAnimPlayed(bool played);
    int endTime() const;

    // Opens the running challenge's screen, or asks the start popup to open.
    void StartChallenge();
    // The start popup's start: a clean run whose end is measured from a fresh date; `started` runs after.
    void BeginRun(std::function<void()> started = {});
    virtual void CheckProgress() = 0;
    virtual void ResetChallenge() = 0;
    virtual int Target() const = 0;
    virtual int Credited() const = 0;
    // The wins the narrator still asks for: counted from the model, not from the credited climbs.
    virtual int WinsToGo() const = 0;

    // Seconds left of a started run (0 or less once over); nothing when not started.
    std::optional<int64_t> Remaining() const;
    // The timer line of the home screen and of the challenge's screen at this moment.
    QString HomeTimerText() const;
    QString ScreenTimerText() const;
    // One second of the countdown: marks an ended run and resets or fails it as the screens shown ask.
    void Tick();

    ScreenNames screen() const {
        return challengeType == ChallengeType::Rudid ? ScreenNames::RudidChallenge
                                                     : ScreenNames::StreakChallenge;
    }

    EventList<> onChallengeFail, onChallengeNoProgress, onChallengeProgress, onChallengeComplete, onPopupOpen;

protected:
    void WriteEnd(const QString& date, int time);
    virtual void OnEnded() = 0;
};

class RudidChallenge : public ChallengeBase {
public:
    explicit RudidChallenge(const RudidSettings& settings)
        : ChallengeBase(ChallengeType::Rudid, settings.durationHours, settings.unlockWins),
          winsRequired(settings.winsRequired) {}
    const int winsRequired;

    int currentWins() const;
    int lastWinCount() const;
    int endWins() const;
    void CheckProgress() override;
    void ResetChallenge() override;
    void ChallengeFail();
    int Target() const override { return winsRequired; }
    int Credited() const override { return currentWins(); }
    int WinsToGo() const override;

protected:
    void OnEnded() override;
};

class StreakChallenge : public ChallengeBase {
public:
    explicit StreakChallenge(const StreakSettings& settings)
        : ChallengeBase(ChallengeType::Streak, settings.durationHours, settings.unlockWins),
          winStreakRequired(settings.winStreakRequired) {}
    const int winStreakRequired;
    // A loss or a quit that must fail the run at the next check though the counters do not show it.
    bool isIntialFail = false;

    int currentWinStreak() const;
    void CheckProgress() override;
    void ResetChallenge() override;
    int Target() const override { return winStreakRequired; }
    int Credited() const override { return currentWinStreak(); }
    int WinsToGo() const override;

protected:
    void OnEnded() override {}
};

class LiveChallenges : public SingletonBaseClass<LiveChallenges> {
public:
    LiveChallenges();
    RudidChallenge rudidChallenge;
    StreakChallenge streakChallenge;
    // Opens a challenge's start popup; the arena map may replace it with its own.
    std::function<void(ChallengeBase&)> openStartPopup;

    // What the results and rewind screens tell the Streak run about a match.
    // Called before the loss zeroes the running streak.
    void OnMatchLost();
    void OnNonBonusQuit();
    void OnLossRewound();
    void OnRewindGivenUp() const;
    // Raised after each second's check of both runs.
    EventList<> ticked;

protected:
    void Start() override;
};
