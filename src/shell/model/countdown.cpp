/*
 * Computes the time left to an end date from the server's date, formats it for display, and keeps
 * the hub's timers. TakeServerTime seeds them from one time of day: the daily reset counts down to
 * midnight, while the four feature counters start at the seconds since midnight, the same measure
 * CountdownRemaining takes as its counter. The daily reset lives in memory between ticks and
 * reaches the preferences once a minute, so StoreDailyReset must run before the game stops or the
 * last ticks are lost.
 */
#include "shell/model/countdown.h"

#include <cmath>

#include "engine/time/delay.h"

namespace {

const QString dailyResetKey = QStringLiteral("DailyMissionTime");
const QString currentTimeKey = QStringLiteral("streakChallengeTime");
constexpr int dailyResetStoreTicks = 60;  // once a minute

// "dd/MM/yyyy" read by position, as it is stored.
std::optional<QDate> ReadEndDate(const QString& text) {
    // Digits are taken from positions 0, 3 and 6, and the separators are not looked at; QDate
    // rejects impossible days such as 31/02.
    if (text.size() < 10) return std::nullopt;
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = text.mid(0, 2).toInt(&dayOk);
    const int month = text.mid(3, 2).toInt(&monthOk);
    const int year = text.mid(6, 4).toInt(&yearOk);
    const QDate date(year, month, day);
    if (!dayOk || !monthOk || !yearOk || !date.isValid()) return std::nullopt;
    return date;
}

int NumberOrZero(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString TwoDigits(int64_t value) {
    return value <= 9 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

}  // namespace

std::optional<int64_t> CountdownRemaining(const QString& endDate, int endTime, int64_t counter,
                                          const QDateTime& serverDate) {
    const QDate today = serverDate.toUTC().date();
    if (endDate == today.toString(QStringLiteral("dd/MM/yyyy"))) return int64_t(endTime) - counter;
    const auto end = ReadEndDate(endDate);
    if (!end || *end < today) return std::nullopt;
    // Whole days to the end date, plus its time, minus the time already gone today: ending
    // tomorrow at 3600 with the counter at 82800 gives 86400 + 3600 - 82800 = 7200.
    return int64_t(CountdownClock::DayLength) * today.daysTo(*end) + endTime - counter;
}

QString FormatCountdown(int64_t seconds) {
    const int64_t t = seconds > 0 ? seconds : 0;
    return QStringLiteral("%1:%2:%3").arg(TwoDigits(t / 3600), TwoDigits(t / 60 % 60), TwoDigits(t % 60));
}

// Rounds down to a tenth, so coins not yet earned are not shown: 8 hours, 100 coins and 18000
// seconds left give 10800 / 28800 * 100 = 37.5. A period of 0 or less returns early, which avoids
// dividing by zero.
QString PiggyCoinLabel(int64_t secondsLeft, double resetHours, int rewardCoins) {
    const double period = resetHours * 3600;
    if (period <= 0) return QStringLiteral("0.0");
    const double value = std::floor((period - double(secondsLeft)) / period * rewardCoins * 10) / 10;
    QString text = QString::number(value, 'g', 15);
    if (value == std::floor(value)) text += QStringLiteral(".0");
    return text;
}

QString ThousandsLabel(int coins) {
    // Below a thousand the thousands would read "0k": the count itself says more.
    if (coins < 1000) return QString::number(coins);
    return QString::number(coins / 1000) + QStringLiteral("k");
}

CountdownClock::CountdownClock(platform::Preferences& preferences, engine::Watch owner)
    : prefs(preferences), owner(std::move(owner)) {}

int CountdownClock::dailyResetTime() const {
    if (!dailyReset) dailyReset = prefs.GetInt(dailyResetKey, DayLength);
    return *dailyReset;
}

void CountdownClock::setDailyResetTime(int seconds) {
    dailyReset = seconds;
    unstoredTicks = 0;
    prefs.SetInt(dailyResetKey, seconds);
}

void CountdownClock::StoreDailyReset() {
    // Without unstored ticks the preferences already hold this count, so the write is skipped.
    if (unstoredTicks > 0 && dailyReset) prefs.SetInt(dailyResetKey, *dailyReset);
    unstoredTicks = 0;
}

int CountdownClock::currentTime() const {
    return prefs.GetInt(currentTimeKey, DayLength);
}

void CountdownClock::setCurrentTime(int seconds) {
    prefs.SetInt(currentTimeKey, seconds);
    streakChallengeTime = rudidChallengeTime = piggyTime = rouletteTime = seconds;
}

void CountdownClock::TakeServerTime(const QString& hours, const QString& minutes, const QString& seconds) {
    const int sinceMidnight = 3600 * NumberOrZero(hours) + 60 * NumberOrZero(minutes) + NumberOrZero(seconds);
    // At 01:30:00 this stores 81000 seconds to the reset and starts the counters at 5400.
    setDailyResetTime(DayLength - sinceMidnight);
    setCurrentTime(sinceMidnight);
}

int CountdownClock::StepDailyReset() {
    const int t = dailyResetTime() - 1;
    // At 0 the count stays put and this tick stores nothing, until setDailyResetTime gives it a
    // new value.
    if (t < 0) return 0;
    dailyReset = t;
    if (++unstoredTicks >= dailyResetStoreTicks) setDailyResetTime(t);
    return t;
}

void CountdownClock::Start(const std::string& name, std::function<void()> tick) {
    Cancel(name);
    engine::Repeat(name, 1, std::move(tick),
                   {.owner = owner, .clock = engine::Timing::Game, .firstDelay = 0});
}

bool CountdownClock::StartIfStopped(bool& flag, const std::string& name, std::function<void()> tick) {
    if (!flag) return false;
    flag = false;
    Start(name, std::move(tick));
    return true;
}

void CountdownClock::Stop(bool& flag, const std::string& name) {
    Cancel(name);
    flag = true;
}

void CountdownClock::Cancel(const std::string& name) {
    engine::CancelRepeat(name, owner);
}

bool CountdownClock::Running(const std::string& name) const {
    return engine::IsRepeating(name, owner);
}
