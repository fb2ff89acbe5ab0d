#pragma once
// Watches the two waits once a second: a wait whose end has come makes its reward ready again (with a
// connection only, so an offline device cannot skip the server's clock), and a claim saved without an end
// starts its wait. Screens that show a wait listen to `ticked`.
#include "core/event_list.h"
#include "core/singleton.h"
#include "liveops/timed/timed_reward.h"

class TimedRewardClock : public SingletonBaseClass<TimedRewardClock> {
public:
    // Runs one check of both waits now.
    void Tick();
    // The claim: the flag and the end of the wait, measured from now, in one write.
    static void Claim(TimedReward reward);
    // After a fresh server date: the end of the wait measured again from it.
    static void RestartWait(TimedReward reward);

    EventList<> ticked;
    EventList<TimedReward> becameReady;

protected:
    void Start() override;

private:
    void Check(TimedReward reward);
};
