/*
 * Loads the wait settings, maps each reward to its fields in the player model and does the
 * arithmetic of the waits. ClaimedUntil stores an end as a UTC date and a second of that day, and
 * WaitLeft measures the same pair against a given moment. WaitNow supplies that moment, from the
 * server date that RequestServerDate refreshes or from the device's clock.
 */
#include "liveops/timed/timed_reward.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "liveops/live_ops_context.h"
#include "liveops/shipped_json.h"
#include "platform/services.h"
#include "shell/model/countdown.h"
#include "shell/model/data_manager.h"
#include "shell/user_interface.h"

const TimedRewardSettings& TimedRewardSettings::Shipped() {
    // Read and checked once, on the first call. If that throws, the static stays uninitialised and
    // the next call tries again.
    static const TimedRewardSettings settings = [] {
        const QString name = QStringLiteral("liveops/timed_rewards.json");
        auto read = ReadShippedRecord<TimedRewardSettings>(name);
        // A wait of zero or fewer hours would be over at the moment of the claim.
        if (read.piggy.resetHours <= 0 || read.roulette.resetHours <= 0)
            FailShippedData(name, "resetHours must be above 0");
        if (read.piggy.rewardCoins <= 0) FailShippedData(name, "piggy.rewardCoins must be above 0");
        return read;
    }();
    return settings;
}

TimedFields ReadTimed(const PlayerSaveData& model, TimedReward reward) {
    // Any value but Piggy falls through to the roulette's fields, here and in WriteTimed, so a new
    // reward needs its own branch in both.
    if (reward == TimedReward::Piggy)
        return {model.dailyRewardClaimed, model.piggyEndDate, model.piggyEndTime};
    return {model.zuzuvidRouletteClaimed, model.rouletteEndDate, model.rouletteEndTime};
}

void WriteTimed(PlayerSaveData& model, TimedReward reward, const TimedFields& fields) {
    if (reward == TimedReward::Piggy) {
        model.dailyRewardClaimed = fields.claimed;
        model.piggyEndDate = fields.endDate;
        model.piggyEndTime = fields.endTime;
    } else {
        model.zuzuvidRouletteClaimed = fields.claimed;
        model.rouletteEndDate = fields.endDate;
        model.rouletteEndTime = fields.endTime;
    }
}

TimedFields ClaimedUntil(const QDateTime& now, double hours) {
    // Converted to UTC before the split into date and time, because WaitLeft counts in UTC.
    // Milliseconds keep fractions of an hour: 0.5 becomes 1,800,000.
    const QDateTime end = now.toUTC().addMSecs(qint64(hours * 3600 * 1000));
    // A claim at 20:30:00 UTC with 6 hours ends at 02:30:00, stored as the next day's date and 2 *
    // 3600 + 30 * 60 = 9000. Milliseconds are dropped.
    const QTime time = end.time();
    return {true, end.date().toString(QStringLiteral("dd/MM/yyyy")),
            time.hour() * 3600 + time.minute() * 60 + time.second()};
}

namespace liveops {

QDateTime WaitNow() {
    const auto* data = DataManager::instance();
    if (!data || !ServerDateFetched()) return engine::clock().UtcNow();
    // The date last read, carried forward by the real time since it was read.
    const double since = std::max(0.0, engine::clock().RealTime() - data->currentDateReadAt);
    return data->currentDate.addMSecs(qint64(since * 1000));
}

std::optional<int64_t> WaitLeft(const TimedFields& fields, const QDateTime& now) {
    // Nothing means ready, while 0 means claimed with the wait over; callers must keep the two
    // apart.
    if (!fields.claimed) return std::nullopt;
    const QTime time = now.toUTC().time();
    const int64_t counter = time.hour() * 3600 + time.minute() * 60 + time.second();
    return ShownSeconds(CountdownRemaining(fields.endDate, fields.endTime, counter, now));
}

void RequestServerDate(std::function<void()> done) {
    // Shared by the server's answer and the timeout, whichever comes first. The function is taken
    // out before it runs, so the later one finds it empty and does nothing; an empty `done` is
    // passed over the same way.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    auto finish = [once] {
        if (*once) std::exchange(*once, {})();
    };
    platform::services().serverTime().Fetch([finish](const platform::Result<QDateTime>& read) {
        if (read.ok()) {
            auto* data = DataManager::instance();
            // Must come before TakeServerTime, which is given the hour, minute and second held by
            // the same data object.
            if (data) data->SetServerDate(read.value);
            if (auto* hub = UserInterface::instance()) {
                hub->dateFetched = true;
                // The seconds left in the server's day restart from the date just read.
                if (data) hub->countdowns().TakeServerTime(data->hourTime, data->minTime, data->secTime);
            }
        }
        // Runs after a failed read too, which leaves the stored date and the hub's flag as they
        // were.
        finish();
    });
    // The timeout does not cancel the fetch: an answer after two seconds still stores its date,
    // but `done` is not run again.
    engine::Delay(2, finish, {.owner = engine::ApplicationOwner()});
}

}  // namespace liveops
