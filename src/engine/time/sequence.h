#pragma once
// A sequence plays tweens and callbacks on one timeline of its own: Append puts a tween after everything so
// far, Join beside the last appended one, Insert at a time; intervals and callbacks fill the gaps. A tween in
// a sequence reads its start when the sequence reaches it, so relative steps follow one another. Sequences
// nest, loop (a restart sets every tween back to its start) and ease their own time (linear by default).
// They are built before their first update; changing one that has begun is a mistake that throws. Settle a
// tween's delay and loops before adding it: the sequence measures it then.
//
//     // A shine that sweeps after a pause, for ever, on real time:
//     engine::Sequence(watch()).AppendInterval(1)
//         .Append(engine::To(shine, 1.0f, 0.75f).Ease(engine::Ease::Linear))
//         .Loops(engine::kForever).RealTime().Id("NewSHINEANIM");
//     // Timed steps of a landing, placed from its start:
//     engine::Sequence(watch()).InsertCallback(0.25f, [this] { PlayExpandSound(); })
//         .InsertCallback(0.4f, [this] { cell.AnimateCellExpand(); }).AppendInterval(0.5f)
//         .OnComplete([this] { EndMove(); });
//     // Hops one after another, the whole move killed through its node or its id:
//     engine::Sequence move(watch());
//     for (const QVector3D& cell : cells) move.Append(engine::Jump(position, cell, 1.2f, 1, 0.3f));
//     move.Id(node).Id("PlayerMove").OnComplete([this] { Land(); });
#include "engine/time/tween_handle.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    // An empty handle, as for a field that holds no sequence yet.
    Sequence() = default;
    // A new, empty sequence that dies silently with its owner.
    explicit Sequence(Watch owner);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // Seconds of one loop: the end of its last tween, interval or callback.
    float Length() const;

    // A sequence goes wherever a tween does, into another sequence too.
    operator Tween() const { return Tween(core); }  // NOLINT
};

}  // namespace engine
