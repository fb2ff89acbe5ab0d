/*
 * Drives both waits from a repeat of one second: Start sets it up, Tick checks each reward, and
 * Check turns a finished wait back into a ready reward. The state lives in the player model and is
 * read anew at each check, so a claim needs no word to the clock. Claim and RestartWait are static
 * and write through ChangePlayer.
 */
#include "liveops/timed/timed_reward_clock.h"

#include "engine/time/delay.h"
#include "liveops/live_ops_context.h"
#include "platform/services.h"

ENGINE_BEHAVIOUR(TimedRewardClock);

namespace {
constexpr const char* tickName = "TimedRewardTick";
}

void TimedRewardClock::Start() {
    if (!IsInstance()) return;
    engine::Repeat(tickName, 1, [this] { Tick(); }, {.owner = watch(), .clock = engine::Timing::Real});
}

void TimedRewardClock::Tick() {
    Check(TimedReward::Piggy);
    Check(TimedReward::Roulette);
    // Raised after both checks, so listeners see the state those left.
    ticked.Raise();
}

void TimedRewardClock::Check(TimedReward reward) {
    const TimedFields fields = ReadTimed(liveops::RunTimeData(), reward);
    if (!fields.claimed) return;
    // Tested before WaitLeft, which gives 0 for an unreadable end and would make the reward ready
    // at once. It also comes before the connection test, so this repair works offline.
    if (fields.endDate.isEmpty()) return RestartWait(reward);
    if (!platform::services().reachability().IsReachable()) return;
    if (liveops::WaitLeft(fields, liveops::WaitNow()).value_or(1) > 0) return;
    // Default fields clear the flag and the end together. The event follows the write, and the
    // next check returns at the claimed test, so it is raised once for each wait.
    liveops::ChangePlayer([reward](PlayerSaveData& model) { WriteTimed(model, reward, {}); });
    becameReady.Raise(reward);
}

void TimedRewardClock::Claim(TimedReward reward) {
    const double hours = TimedRewardSettings::Shipped().ResetHours(reward);
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        // Read before WriteTimed sets the flag. A repeated claim starts the wait again but does
        // not raise the count.
        const bool fresh = !ReadTimed(model, reward).claimed;
        WriteTimed(model, reward, ClaimedUntil(liveops::WaitNow(), hours));
        if (reward == TimedReward::Piggy && fresh) ++model.dailyRewardClaimCount;
    });
}

void TimedRewardClock::RestartWait(TimedReward reward) {
    const double hours = TimedRewardSettings::Shipped().ResetHours(reward);
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        // Tested on the model being changed, so a ready reward is not locked by a restart.
        if (ReadTimed(model, reward).claimed)
            WriteTimed(model, reward, ClaimedUntil(liveops::WaitNow(), hours));
    });
}
