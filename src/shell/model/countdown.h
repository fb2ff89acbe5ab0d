#pragma once
// The time-boxed features (daily reset, piggy bank, roulette, the two challenges) measured against the
// server's date: the remaining time of an end date and time, its display, and the hub's countdown state.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "platform/store/preferences.h"

// Seconds left until `endTime` (seconds since midnight) of `endDate` ("dd/MM/yyyy"), with `counter` as the
// server's seconds since midnight today. Nothing when the end date is empty, unreadable or before today;
// otherwise the count, which may be 0 or less once the time is up. 64-bit, so far dates cannot overflow.
std::optional<int64_t> CountdownRemaining(const QString& endDate, int endTime, int64_t counter,
                                          const QDateTime& serverDate);
// Hours (uncapped), minutes and seconds, each of two digits at least: 07:05:09, 30:00:00; below 0 as 0.
QString FormatCountdown(int64_t seconds);
// The time shown for a remaining count: the count when positive, else 0.
inline int64_t ShownSeconds(std::optional<int64_t> remaining) {
    return remaining && *remaining > 0 ? *remaining : 0;
}

// The piggy bank's coins so far: floor((R - t) / R * coins * 10) / 10 with R = resetHours in seconds, written
// with ".0" when whole (125.0, 37.5).
QString PiggyCoinLabel(int64_t secondsLeft, double resetHours, int rewardCoins);
// Thousands of coins as "5k"; a count below a thousand as it stands.
QString ThousandsLabel(int coins);

// The hub's countdown state: the daily reset and the server's time of day (kept in the preferences), the
// per-second counters and the start flags (true: not running, may be started).
class CountdownClock {
public:
    static constexpr int DayLength = 86400;

    CountdownClock(platform::Preferences& preferences, engine::Watch owner);

    // The daily reset is counted in memory; setting it stores it at once.
    int dailyResetTime() const;
    void setDailyResetTime(int seconds);
    int currentTime() const;
    // Also restarts the four counters from it.
    void setCurrentTime(int seconds);
    // The server's time of day as "HH", "mm" and "ss" texts (a text that is not a number counts as 0).
    void TakeServerTime(const QString& hours, const QString& minutes, const QString& seconds);
    // One tick of the daily reset: one second less, never below 0. Returns it. A tick only counts, since a
    // store waits on the disk in its frame: the count is stored once a minute and by StoreDailyReset.
    int StepDailyReset();
    // Stores a count that ticks have not stored yet: the game goes to the background or ends.
    void StoreDailyReset();

    int streakChallengeTime = 0, rudidChallengeTime = 0, piggyTime = 0, rouletteTime = 0;
    bool invokeStreakChallengeTime = true, invokeRudidChallengeTime = true, invokePiggyTime = true,
         invokeRouletteTime = true;

    // Starts a countdown by name, ticking on the next frame and then every second of game time. An earlier
    // countdown of the name is cancelled first, so that re-entering a screen never makes time run double.
    void Start(const std::string& name, std::function<void()> tick);
    // Starts it only when its flag is set, clearing the flag; false when it was already running.
    bool StartIfStopped(bool& flag, const std::string& name, std::function<void()> tick);
    // Cancels it and sets its flag; safe from inside its own tick.
    void Stop(bool& flag, const std::string& name);
    void Cancel(const std::string& name);
    bool Running(const std::string& name) const;

private:
    platform::Preferences& prefs;
    engine::Watch owner;
    mutable std::optional<int> dailyReset;  // read from the preferences once
    int unstoredTicks = 0;
};
