/*
 * Plays tweens and callbacks as one tween whose eased value is a playhead over its children.
 * Building methods pass through Building, which refuses a sequence that has started or been
 * nested, and Adopt, which takes a tween off the timeline so that the sequence drives it. During
 * play, Apply first finishes the loops passed since the last frame, then sweeps the playhead from
 * its last place to the new one and shows the children it crossed. Children stay sorted by start
 * time, and sweeping and rewinding both depend on that order.
 */
#include "engine/time/sequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace detail {
namespace {

class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(Watch owner) : TweenCore(std::move(owner)) { ease = Ease::Linear; }

    // Places a tween (or, without one, a callback) at a time of the sequence's own timeline.
    void Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        const double end = at + (tween ? tween->FullDuration() : 0);
        if (end == kEndless)
            throw std::logic_error("a tween that loops forever cannot play inside a sequence");
        // Searching for the upper bound puts a child after those with the same start, so ties play
        // in the order they were added.
        auto place = std::upper_bound(children.begin(), children.end(), at,
                                      [](double t, const Child& child) { return t < child.at; });
        children.insert(place, Child{at, std::move(tween), std::move(callback)});
        // Grows only when the child reaches past the end: a 2 second tween at 5 makes a length of
        // 3 into 7 but leaves a length of 10 alone.
        duration = float(std::max<double>(duration, end));
    }

    // Moves everything later, for Prepend.
    void Shift(double seconds) {
        for (Child& child : children) child.at += seconds;
        duration += float(seconds);
        // Moves along with the children, so that a later Join still lines up with the same tween.
        lastAppended += seconds;
    }

    double lastAppended = 0;

protected:
    void Apply(double eased, int loop, double cycles) override {
        const double now = double(eased) * duration;
        // A fresh or rewound sequence starts from before everything; with the cursor at 0, a
        // callback placed at 0 would count as already passed.
        if (shownLoop < 0) {
            shownLoop = 0;
            cursor = -kEndless;
        }
        while (shownLoop < loop && Live()) NextLoop(cycles - LoopShift(loop - shownLoop));
        if (Live()) Sweep(cursor, now, cycles);
        cursor = now;
    }

    void RewindValues(double cycles) override {
        RewindChildren(cycles);
        shownLoop = -1;
    }

private:
    struct Child {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    // For Incremental loops, takes the loops still to come off the cycle count, so each missed
    // loop gets its own. Going from loop 1 to loop 3 with cycles 3, loops 1 and 2 are finished
    // with 1 and 2.
    double LoopShift(int loops) const { return loopType == Loop::Incremental ? loops : 0; }
    bool Backwards(int loop) const { return loopType == Loop::Yoyo && loop % 2 == 1; }

    // Finishes the loop being shown and sets up the next one.
    void NextLoop(double cycles) {
        // Plays out the rest of the loop up to the edge it runs towards, so a long frame does not
        // skip the children left in it.
        Sweep(cursor, Backwards(shownLoop) ? 0 : duration, cycles);
        ++shownLoop;
        if (loopType == Loop::Yoyo) {
            // Starts exactly on the edge where the last loop ended, so a callback sitting on that
            // edge runs once at the turn and not twice.
            cursor = Backwards(shownLoop) ? duration : 0;
            return;
        }
        if (loopType == Loop::Restart) RewindChildren(cycles);
        // Restart and Incremental loops begin from before everything again, so callbacks at 0 run
        // in each loop.
        cursor = -kEndless;
    }

    void RewindChildren(double cycles) {
        // Last to first, so that where several children move the same value, the earliest one's
        // start is what remains.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (child->tween && child->tween->OwnerAlive()) child->tween->Rewind(cycles);
        }
    }

    // Shows every child whose span the playhead crossed going from `from` to `to`, in the order crossed.
    // The span is shifted by the slack alike at both ends, so a callback on a frame's edge runs once.
    void Sweep(double from, double to, double cycles) {
        if (to >= from) {
            for (size_t i = 0; i < children.size() && Live(); ++i) {
                const Child& child = children[i];
                const double end = child.at + (child.tween ? child.tween->FullDuration() : 0);
                // A callback at 1.0 runs in the sweep from 0.9 to 1.0; in the next, from 1.0 to
                // 1.2, its end is no longer past the start and it is left out. A tween that ended
                // within the span is still shown, with a time at or past its end.
                if (child.at <= to + kTimeEpsilon && end > from + kTimeEpsilon) Show(child, to, cycles);
            }
            return;
        }
        // Going back, children are taken in reverse and the strict test moves to the start, so one
        // starting right where the sweep begins is not shown again. Live is tested for each child
        // because a callback may end the sequence.
        for (size_t i = children.size(); i-- > 0 && Live();) {
            const Child& child = children[i];
            const double end = child.at + (child.tween ? child.tween->FullDuration() : 0);
            if (child.at < from - kTimeEpsilon && end >= to - kTimeEpsilon) Show(child, to, cycles);
        }
    }

    // Turns the playhead into the child's own time: a child at 2 with the playhead at 3.5 is sent
    // to 1.5. The result can lie before 0 or past the child's end when the playhead jumped over an
    // edge.
    void Show(const Child& child, double at, double cycles) {
        if (!child.tween) {
            Call(child.callback);
            return;
        }
        // A tween whose own owner has ended is left out silently; the rest of the sequence plays on.
        if (child.tween->OwnerAlive()) child.tween->Goto(at - child.at, cycles);
    }

    std::vector<Child> children;
    int shownLoop = -1;
    double cursor = 0;
};

SequenceCore& Building(const std::weak_ptr<TweenCore>& core) {
    auto sequence = std::static_pointer_cast<SequenceCore>(core.lock());
    if (!sequence) throw std::logic_error("a sequence handle that holds no live sequence cannot be built on");
    // A nested sequence is refused as well, because its parent measured its length when adding it.
    if (sequence->Started() || sequence->Nested())
        throw std::logic_error("a sequence cannot change once it has begun to play");
    return *sequence;
}

// Takes a tween off the timeline for a sequence; empty when it has already died with its owner.
std::shared_ptr<TweenCore> Adopt(const std::weak_ptr<TweenCore>& handle, const SequenceCore& into) {
    auto tween = handle.lock();
    if (!tween || !tween->Live()) return nullptr;
    if (tween.get() == &into) throw std::logic_error("a sequence cannot hold itself");
    if (tween->Nested() || tween->Started()) {
        throw std::logic_error(
            "only a tween that has neither begun nor joined a sequence can be added to one");
    }
    // Comes after the checks, so a tween that is refused keeps its place on the timeline.
    tween->MakeNested();
    return tween;
}

}  // namespace
}  // namespace detail

Sequence::Sequence(Watch owner) {
    auto sequence = std::make_shared<detail::SequenceCore>(std::move(owner));
    core = sequence;
    detail::Enlist(std::move(sequence));
}

Sequence& Sequence::Append(const Tween& tween) {
    auto& sequence = detail::Building(core);
    // Read before Add lengthens the sequence. After appending 2 seconds and then 1 second,
    // lastAppended is 2, and a Join starts there.
    const double at = sequence.duration;
    if (auto child = detail::Adopt(tween.core, sequence)) sequence.Add(at, std::move(child), {});
    sequence.lastAppended = at;
    return *this;
}

// Leaves lastAppended alone, so several joins in a row all start together with the last appended
// tween.
Sequence& Sequence::Join(const Tween& tween) {
    auto& sequence = detail::Building(core);
    if (auto child = detail::Adopt(tween.core, sequence))
        sequence.Add(sequence.lastAppended, std::move(child), {});
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    auto& sequence = detail::Building(core);
    if (auto child = detail::Adopt(tween.core, sequence))
        sequence.Add(std::max(at, 0.0f), std::move(child), {});
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto& sequence = detail::Building(core);
    if (auto child = detail::Adopt(tween.core, sequence)) {
        // Makes room before adding, or the new child would be shifted too: prepending 2 seconds
        // moves a tween at 0 to 2.
        sequence.Shift(child->FullDuration());
        sequence.Add(0, std::move(child), {});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& sequence = detail::Building(core);
    // A gap is only extra length without a child; lastAppended stays, so a Join after it still
    // starts with the tween before the gap.
    sequence.duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    detail::Building(core).Shift(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto& sequence = detail::Building(core);
    sequence.Add(sequence.duration, nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    detail::Building(core).Add(std::max(at, 0.0f), nullptr, std::move(fn));
    return *this;
}

float Sequence::Length() const {
    auto c = core.lock();
    return c ? c->duration : 0;
}

}  // namespace engine
