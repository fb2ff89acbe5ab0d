// The hub's countdowns of the live features: the Streak and Rudid challenges, the piggy pot and the prize
// wheel. Each runs once a second while the arena map or its own screen is shown, stops itself when neither
// is, and may be started again through its flag. The labels are written by the screens themselves from the
// same wait clock, so every timer agrees; here the challenges are ended and, when a piggy or wheel period is
// over, every popup closes and the map is rebuilt.
#include "engine/data/log.h"
#include "liveops/challenges/challenges.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/timed_reward.h"
#include "liveops/timed/timed_reward_clock.h"
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace {

constexpr const char* streakName = "DisplayStreakChallengeTime";
constexpr const char* rudidName = "DisplayRudidChallengeTime";
constexpr const char* piggyName = "DisplayPiggyTime";
constexpr const char* rouletteName = "DisplayRouletteTime";

}  // namespace

BaseScreen* UserInterface::Shown(ScreenNames name, bool popup) const {
    for (BaseScreen* screen : popup ? OpenPopups() : ShownScreens())
        if (screen->screenName() == name) return screen;
    return nullptr;
}

void UserInterface::StartFeatureCountdowns() {
    StartStreakChallengeTime();
    StartRudidChallengeTime();
    StartPiggyTime();
    StartRouletteTime();
}

void UserInterface::StartStreakChallengeTime() {
    auto& clock = countdowns();
    clock.StartIfStopped(clock.invokeStreakChallengeTime, streakName,
                         [this] { DisplayStreakChallengeTime(); });
}

void UserInterface::StartRudidChallengeTime() {
    auto& clock = countdowns();
    clock.StartIfStopped(clock.invokeRudidChallengeTime, rudidName, [this] { DisplayRudidChallengeTime(); });
}

void UserInterface::StartPiggyTime() {
    auto& clock = countdowns();
    ListenForTimedRewards();
    clock.StartIfStopped(clock.invokePiggyTime, piggyName, [this] { DisplayPiggyTime(); });
}

void UserInterface::StartRouletteTime() {
    auto& clock = countdowns();
    ListenForTimedRewards();
    clock.StartIfStopped(clock.invokeRouletteTime, rouletteName, [this] { DisplayRouletteTime(); });
}

void UserInterface::StopStreakChallengeTime() {
    countdowns().Stop(countdowns().invokeStreakChallengeTime, streakName);
}

void UserInterface::StopRudidChallengeTime() {
    countdowns().Stop(countdowns().invokeRudidChallengeTime, rudidName);
}

void UserInterface::StopPiggyTime() {
    DebugLogger::Log("Piggy CountDown stop called");
    countdowns().Stop(countdowns().invokePiggyTime, piggyName);
}

void UserInterface::StopRouletteTime() {
    countdowns().Stop(countdowns().invokeRouletteTime, rouletteName);
}

void UserInterface::DisplayStreakChallengeTime() {
    ++countdowns().streakChallengeTime;
    if (TickChallenge(ScreenNames::StreakChallenge)) StopStreakChallengeTime();
}

void UserInterface::DisplayRudidChallengeTime() {
    ++countdowns().rudidChallengeTime;
    if (TickChallenge(ScreenNames::RudidChallenge)) StopRudidChallengeTime();
}

bool UserInterface::TickChallenge(ScreenNames screen) {
    if (!Shown(ScreenNames::LevelSelectionScreen) && !Shown(screen)) return true;
    auto* live = LiveChallenges::instance();
    if (!live) return false;
    // The challenge's own check: an ended run is reset while the map is shown, and a Rudid run fails on its
    // screen. Once reset, the run is no longer started, so a second check in the same second does nothing.
    (screen == ScreenNames::RudidChallenge ? static_cast<ChallengeBase&>(live->rudidChallenge)
                                           : live->streakChallenge)
        .Tick();
    return false;
}

void UserInterface::DisplayPiggyTime() {
    if (runTimeData()->piggyEndDate.isEmpty() && !piggyPeriodOver) return;
    ++countdowns().piggyTime;
    if (!Shown(ScreenNames::LevelSelectionScreen) && !Shown(ScreenNames::DailyRewardPopup, true)) {
        DebugLogger::LogFormat("Piggy CountDown stop invoke {0}", "False");
        return StopPiggyTime();
    }
    if (TimedPeriodOver(TimedReward::Piggy, piggyPeriodOver))
        EndTimedPeriod(countdowns().invokePiggyTime, piggyName);
}

void UserInterface::DisplayRouletteTime() {
    const bool claimed = runTimeData()->zuzuvidRouletteClaimed;
    if (runTimeData()->rouletteEndDate.isEmpty() && !roulettePeriodOver) return;
    ++countdowns().rouletteTime;
    const bool playing =
        Shown(ScreenNames::LevelSelectionScreen) || Shown(ScreenNames::ZuzuvidRoulette, true);
    DebugLogger::LogFormat("Roulette Invoke playing: {0}, Claimed: {1}", playing ? "True" : "False",
                           claimed ? "True" : "False");
    if (!playing) return StopRouletteTime();
    if (TimedPeriodOver(TimedReward::Roulette, roulettePeriodOver))
        EndTimedPeriod(countdowns().invokeRouletteTime, rouletteName);
}

void UserInterface::ListenForTimedRewards() {
    auto* clock = TimedRewardClock::instance();
    if (!clock) return;
    clock->becameReady.Unsubscribe(this, &UserInterface::OnTimedRewardReady);
    clock->becameReady.Subscribe(this, &UserInterface::OnTimedRewardReady);
}

// The wait clock may end a period a moment before the countdown's own tick: that tick ends it all the same.
void UserInterface::OnTimedRewardReady(TimedReward reward) {
    auto& clock = countdowns();
    if (reward == TimedReward::Piggy && clock.Running(piggyName)) piggyPeriodOver = true;
    if (reward == TimedReward::Roulette && clock.Running(rouletteName)) roulettePeriodOver = true;
}

bool UserInterface::TimedPeriodOver(TimedReward reward, bool& endedByClock) {
    if (std::exchange(endedByClock, false)) return true;
    if (!platform::services().reachability().IsReachable()) return false;
    const TimedFields fields = ReadTimed(*runTimeData(), reward);
    if (!fields.claimed || liveops::WaitLeft(fields, liveops::WaitNow()).value_or(0) > 0) return false;
    auto model = playerSaveData();
    WriteTimed(model, reward, {});
    SetPlayerSaveData(model);
    return true;
}

void UserInterface::EndTimedPeriod(bool& flag, const char* name) {
    flag = true;
    if (!EndLivePeriod(Shown(ScreenNames::LevelSelectionScreen), name)) countdowns().Cancel(name);
}
