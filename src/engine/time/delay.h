#pragma once
// Delayed and repeating calls. A delayed call is a tween with nothing to move: it takes ids, pauses and is
// killed like one, so that one id can stop a tween and its companion call together. It runs on real time
// unless told otherwise and belongs to the current scene unless it names its owner.
//
//     engine::Delay(0.5f, [this] { DiceClicked(); }).Id("BotDelay");
//     engine::Delay(1, [this] { ShowBanner(); }, {.owner = engine::ApplicationOwner()});
//     engine::Delay(0.25f, [this] { PlaySound(); }, {.owner = watch(), .clock = engine::Timing::Game});
//
// A repeating call is known by its owner and its name. The countdowns of the hub tick once a second of game
// time, the first time on the next frame:
//
//     engine::Repeat("DisplayPiggyTime", 1, [this] { DisplayPiggyTime(); }, {.owner = watch()});
//     engine::CancelRepeat("DisplayPiggyTime", watch());
#include <string>
#include <string_view>

#include "engine/time/tween_handle.h"

namespace engine {

struct DelayOptions {
    Watch owner = DefaultOwner();
    Timing clock = Timing::Real;
};

// Calls fn once `seconds` have passed; 0 calls it on the next frame.
Tween Delay(float seconds, std::function<void()> fn, DelayOptions options = {});

struct RepeatOptions {
    Watch owner = DefaultOwner();
    Timing clock = Timing::Game;
    // Seconds before the first call; 0 makes it on the next frame.
    float firstDelay = 0;
};

// Calls fn after the first delay and then every `interval` seconds (every frame for 0) until cancelled or
// its owner ends. A frame longer than the interval makes every call that fell inside it.
void Repeat(std::string name, float interval, std::function<void()> fn, const RepeatOptions& options = {});
// Cancels every repeating call of that name and owner; safe from inside the call itself.
void CancelRepeat(std::string_view name, const Watch& owner = DefaultOwner());
bool IsRepeating(std::string_view name, Watch owner = DefaultOwner());

}  // namespace engine
