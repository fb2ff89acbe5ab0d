#pragma once
// The one timeline: routines, delayed calls, repeating calls and tweens, stepped in the Timeline phase of
// every frame in the order they were made, so that "in order of creation" holds across kinds. Something made
// during a frame is first stepped in the next one, which is why a duration of 0 ends on the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

// Which clock a wait or a tween follows: game time stops at time scale 0, real time never does.
enum class Timing { Game, Real };

// What delayed calls and repeating calls belong to when they name no owner: the current scene, through the
// hook the runtime sets; before it does, the application.
Watch DefaultOwner();
void SetDefaultOwner(std::function<Watch()> hook);
// An owner that outlives every scene, for calls that must survive a popup or a scene change.
Watch ApplicationOwner();

namespace detail {

// Slack when comparing accumulated seconds, so that ten steps of 0.1 s end a wait of 1 s.
inline constexpr double kTimeEpsilon = 1e-6;

class TimelineItem {
public:
    explicit TimelineItem(Watch owner);
    virtual ~TimelineItem() = default;
    TimelineItem(const TimelineItem&) = delete;
    TimelineItem& operator=(const TimelineItem&) = delete;

    // One frame's step with the frame's real and game seconds; only called while the owner lives.
    virtual void Step(double realSeconds, double gameSeconds) = 0;
    // Lets go of whatever the item holds (callbacks, a coroutine frame) without running any of it.
    virtual void Release() {}

    // Takes the item off the timeline at the end of the walk; it is never stepped again.
    void Remove() { removed = true; }
    bool Removed() const { return removed; }
    bool OwnerAlive() const { return owner.Alive(); }
    const Watch& Owner() const { return owner; }

private:
    friend void StepTimeline();
    Watch owner;
    long long createdFrame;
    bool removed = false;
};

// Puts an item at the end of the timeline. An owner that was never given (an empty Watch, not one that
// has ended) is a mistake that would make the item vanish unseen, so it throws.
void Enlist(std::shared_ptr<TimelineItem> item);
// The items on the timeline, oldest first; some may be removed but not yet dropped.
const std::vector<std::shared_ptr<TimelineItem>>& Items();
// Runs one step of every item; the frame loop calls it in the Timeline phase.
void StepTimeline();

}  // namespace detail
}  // namespace engine
