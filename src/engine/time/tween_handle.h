#pragma once
// The handles game code keeps on a tween or a sequence. A handle is weak: once its tween has ended, been
// killed or lost its owner, every call on it does nothing and IsActive reads false. Settings chain.
#include <memory>

#include "engine/time/tween_core.h"

namespace engine {

template <class Self>
class TweenControls {
public:
    Self& Ease(engine::Ease ease) {
        return Set([&](detail::TweenCore& c) { c.ease = ease; });
    }
    // Back takes an overshoot; Elastic an amplitude and a period (a share of the duration).
    Self& Ease(engine::Ease ease, float overshootOrAmplitude, float period = 0) {
        return Set([&](detail::TweenCore& c) { c.ease = EaseCurve(ease, overshootOrAmplitude, period); });
    }
    // A hand-made curve from progress 0..1 to eased progress.
    Self& Ease(std::function<float(float)> curve) {
        return Set([&](detail::TweenCore& c) { c.ease = EaseCurve(std::move(curve)); });
    }
    // Seconds before the first loop; the start value is read when they are over.
    Self& Delay(float seconds) {
        return Set([&](detail::TweenCore& c) { c.delay = seconds < 0 ? 0 : seconds; });
    }
    // How many times it plays (kForever: until killed) and how each loop follows the last.
    Self& Loops(int count, Loop type = Loop::Restart) {
        return Set([&](detail::TweenCore& c) {
            c.loops = count < 0 ? kForever : count;
            c.loopType = type;
        });
    }
    // Follows real time, so that it goes on at time scale 0; tweens follow game time unless told.
    Self& RealTime(bool on = true) {
        return Set([&](detail::TweenCore& c) { c.realTime = on; });
    }
    // Adds an id (a text or an object) that KillTweens, PauseTweens and the others find it by.
    Self& Id(const TweenId& id) {
        return Set([&](detail::TweenCore& c) { c.ids.push_back(id); });
    }
    // When the delay is over and the start value has been read.
    Self& OnStart(std::function<void()> fn) { return Callback(&detail::TweenCore::onStart, std::move(fn)); }
    // After every update, once the new value is shown.
    Self& OnUpdate(std::function<void()> fn) { return Callback(&detail::TweenCore::onUpdate, std::move(fn)); }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Callback(&detail::TweenCore::onStepComplete, std::move(fn));
    }
    // At the end of the last loop, or on Complete.
    Self& OnComplete(std::function<void()> fn) {
        return Callback(&detail::TweenCore::onComplete, std::move(fn));
    }
    // When it is killed (after OnComplete when killed with complete); never when its owner ends.
    Self& OnKill(std::function<void()> fn) { return Callback(&detail::TweenCore::onKill, std::move(fn)); }

    // Stops it where it is, or at its end with complete (showing the end value and running OnComplete).
    void Kill(bool complete = false) const {
        if (auto c = core.lock()) c->Kill(complete);
    }
    // Jumps to the end (the end of the current loop when endless), runs OnComplete and ends.
    void Complete() const {
        if (auto c = core.lock()) c->Complete();
    }
    void Pause() const {
        if (auto c = core.lock()) c->paused = true;
    }
    void Play() const {
        if (auto c = core.lock()) c->paused = false;
    }

    // True until it ends, is killed or loses its owner; a paused tween is active.
    bool IsActive() const {
        auto c = core.lock();
        return c && c->Live();
    }
    bool IsPlaying() const {
        auto c = core.lock();
        return c && c->Live() && !c->paused;
    }
    // Seconds of one loop, without the delay.
    float Duration() const {
        auto c = core.lock();
        return c ? c->duration : 0;
    }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    template <class Fn>
    Self& Set(Fn&& fn) {
        if (auto c = core.lock()) fn(*c);
        return static_cast<Self&>(*this);
    }
    Self& Callback(std::function<void()> detail::TweenCore::*slot, std::function<void()> fn) {
        return Set([&](detail::TweenCore& c) { c.*slot = std::move(fn); });
    }

    std::weak_ptr<detail::TweenCore> core;
    template <class>
    friend class TweenControls;
    friend class Sequence;
};

class Tween : public TweenControls<Tween> {
public:
    // An empty handle, as for a field that holds no tween yet.
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    // The given value is where it starts, and it goes to the value it finds. Like every start, it is shown
    // at the first update: after the delay, or when a sequence reaches it.
    Tween& From() {
        return Set([](detail::TweenCore& c) { c.from = true; });
    }
    // The given value is an amount added to the value it finds.
    Tween& Relative() {
        return Set([](detail::TweenCore& c) { c.relative = true; });
    }
};

namespace detail {

// Makes a tween of the given kind, puts it on the timeline and hands back its handle.
template <class Core, class... Args>
Tween Launch(Watch owner, float duration, Args&&... args) {
    auto core = std::make_shared<Core>(std::move(owner), std::forward<Args>(args)...);
    core->duration = duration < 0 ? 0 : duration;
    Tween handle(core);
    Enlist(std::move(core));
    return handle;
}

}  // namespace detail
}  // namespace engine
