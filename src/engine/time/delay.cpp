/*
 * Puts two kinds of timed call on the shared timeline. A one-off call is a tween that moves
 * nothing and carries the function as its completion callback, while a repeating call is an item
 * of its own that counts down as it is stepped. Cancelling and querying scan the timeline's items
 * and match by name and owner, so no separate register is kept.
 */
#include "engine/time/delay.h"

#include <algorithm>

namespace engine {
namespace {

class DelayedCall : public detail::TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void Apply(double, int, double) override {}
};

class RepeatingCall : public detail::TimelineItem {
public:
    RepeatingCall(std::string name, float interval, std::function<void()> fn, const RepeatOptions& options)
        : TimelineItem(options.owner),
          name(std::move(name)),
          interval(std::max(interval, 0.0f)),
          fn(std::move(fn)),
          clock(options.clock),
          untilNext(std::max(options.firstDelay, 0.0f)) {}

    void Step(double realSeconds, double gameSeconds) override {
        untilNext -= clock == Timing::Real ? realSeconds : gameSeconds;
        // Catches up after a long frame: with interval 1, 0.2 left and a step of 2.5, untilNext
        // falls to -2.3, fn runs three times and 0.7 is left. Removal is tested before each call,
        // so fn can cancel its own repeat midway.
        while (untilNext <= detail::kTimeEpsilon && !Removed() && OwnerAlive()) {
            fn();
            untilNext += interval;
            // An interval of 0 never raises untilNext, so without this the loop would not end.
            if (interval <= 0) break;
        }
    }

    bool Is(std::string_view other, const Watch& of) const {
        return !Removed() && name == other && Owner() == of;
    }

private:
    std::string name;
    double interval;
    std::function<void()> fn;
    Timing clock;
    double untilNext;
};

}  // namespace

Tween Delay(float seconds, std::function<void()> fn, DelayOptions options) {
    Tween call = detail::Launch<DelayedCall>(std::move(options.owner), seconds);
    return call.RealTime(options.clock == Timing::Real).OnComplete(std::move(fn));
}

void Repeat(std::string name, float interval, std::function<void()> fn, const RepeatOptions& options) {
    detail::Enlist(std::make_shared<RepeatingCall>(std::move(name), interval, std::move(fn), options));
}

void CancelRepeat(std::string_view name, const Watch& owner) {
    for (const auto& item : detail::Items()) {
        auto* call = dynamic_cast<RepeatingCall*>(item.get());
        if (call && call->Is(name, owner)) call->Remove();
    }
}

bool IsRepeating(std::string_view name, Watch owner) {
    return std::any_of(detail::Items().begin(), detail::Items().end(), [&](const auto& item) {
        auto* call = dynamic_cast<RepeatingCall*>(item.get());
        return call && call->OwnerAlive() && call->Is(name, owner);
    });
}

}  // namespace engine
