#pragma once
// The two rewards that come back after a wait, the piggy bank and the free spin of the roulette: their
// fields in the player model, the clock their waits are measured by, and the state of each wait.
//
// A reward is ready, or claimed with the end of its wait: the claim stores the flag and the end in one
// write, so a stop between the two cannot lock the reward; an older save claimed without an end starts the
// wait from its next check. Until a server date has been read in this run, waits are measured by the
// device's UTC clock, never by the placeholder date, which would end them at once.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/data/record.h"
#include "shell/model/player_save_data.h"

enum class TimedReward { Piggy, Roulette };

struct PiggySettings {
    double resetHours = 6;
    int rewardCoins = 500;
    int rewardCoinsFtue = 500;
};
ENGINE_RECORD(PiggySettings, resetHours, rewardCoins, rewardCoinsFtue)

struct RouletteTiming {
    double resetHours = 6;
};
ENGINE_RECORD(RouletteTiming, resetHours)

struct TimedRewardSettings {
    PiggySettings piggy;
    RouletteTiming roulette;
    static const TimedRewardSettings& Shipped();
    double ResetHours(TimedReward reward) const {
        return reward == TimedReward::Piggy ? piggy.resetHours : roulette.resetHours;
    }
};
ENGINE_RECORD(TimedRewardSettings, piggy, roulette)

struct TimedFields {
    bool claimed = false;
    QString endDate;  // "dd/MM/yyyy", empty while ready
    int endTime = 0;  // second of that day
};
TimedFields ReadTimed(const PlayerSaveData& model, TimedReward reward);
void WriteTimed(PlayerSaveData& model, TimedReward reward, const TimedFields& fields);
// Claimed, with the wait ending `hours` after `now`.
TimedFields ClaimedUntil(const QDateTime& now, double hours);

namespace liveops {

// The moment waits are measured by: the server's date as last read in this run, moved on by the real time
// since; before any read in this run, the device's UTC clock.
QDateTime WaitNow();
// Seconds left of a claimed wait at `now` (0 once it is over or when the end is unreadable); nothing when
// the reward is ready.
std::optional<int64_t> WaitLeft(const TimedFields& fields, const QDateTime& now);
// Asks the server for its date; `done` runs once it is read, or after two seconds with the last one known.
void RequestServerDate(std::function<void()> done);

}  // namespace liveops
