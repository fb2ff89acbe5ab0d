#pragma once
// Tweens: values that move over time, on the one timeline (see timeline.h).
//
// A tween starts by itself, reads its start value at its first update (after its delay), eases out-quad
// unless told, follows game time unless told, and dies silently when the owner of what it moves ends: its
// setter and callbacks are never called after that. It may be killed or completed from inside its own
// callbacks. The 2D and 3D handles wrap the kinds below in one-line members; game code rarely needs more.
// What a tween moves is a Property (tween_value.h): an owner, an object to be found by, a getter, a setter.
//
//     // A plain field of a behaviour, and a value without a getter:
//     engine::To(engine::Field(watch(), &shown), target, 1.2f).Ease(engine::Ease::Linear);
//     engine::Value(watch(), 0, coins, 0.8f, [this](int v) { coinText.SetText(v); });
//     // Pulses three times on real time, so it goes on while the game is paused:
//     engine::To(alpha, 0.3f, 1).Loops(3, engine::Loop::Yoyo).RealTime();
//     // A turn timer that one id pauses and resumes:
//     engine::To(fill, 0.0f, turnTime).Ease(engine::Ease::Linear).Id("TimerTween").RealTime();
//     engine::TogglePauseTweens("TimerTween");
//     // Endless spin, each turn carrying on from the last:
//     engine::Rotate(euler, {0, 0, -180}, 7.5f).Ease(engine::Ease::Linear)
//         .Loops(engine::kForever, engine::Loop::Incremental).RealTime().Id(shine);
//     // One axis, a squash down and back:
//     engine::To(engine::AxisOf(scale, engine::Axis::Y), squash, 0.1f)
//         .Loops(2, engine::Loop::Yoyo).Id("wScale");
//     // A bob relative to where it is, back and forth forever:
//     engine::To(position, {0, 0.3f, 0}, 0.75f).Relative().Ease(engine::Ease::InOutSine)
//         .Loops(engine::kForever, engine::Loop::Yoyo);
//     engine::Jump(position, cell, 1.5f, 1, 0.4f);
//     engine::Path(position, cells, 1, {.kind = engine::PathKind::CatmullRom, .face = turnTo});
//     engine::Punch(scale, original * 0.5f, 0.5f, 1, 1).Ease(engine::Ease::InBounce);
//     engine::Shake(anchored, QVector2D(5, 0), 1, 10, 0).Id("lockedAnim");
//     engine::LookAt(rotation, [&] { return node.Position(); }, target, 0.2f);
//     engine::KillTweens("FADECARD");
//     engine::KillTweensOf(warriorNode);  // its tweens, and those that carry it as an id
//
// Sequences are in sequence.h, delayed and repeating calls in delay.h, routines in routine.h.
#include "engine/time/delay.h"
#include "engine/time/ease.h"
#include "engine/time/sequence.h"
#include "engine/time/tween_handle.h"
#include "engine/time/tween_kinds.h"
#include "engine/time/tween_value.h"

namespace engine {

// These act on tweens, sequences and delayed calls on the timeline, not on those inside a sequence, and
// return how many they found. complete shows the end value and runs OnComplete first.
int KillTweens(const TweenId& id, bool complete = false);
// Every tween that moves `object` or carries it as an id.
int KillTweensOf(const void* object, bool complete = false);
int CompleteTweens(const TweenId& id);
int PauseTweens(const TweenId& id);
int PlayTweens(const TweenId& id);
int TogglePauseTweens(const TweenId& id);
bool IsTweening(const TweenId& id);

}  // namespace engine
