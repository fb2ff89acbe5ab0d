#pragma once
// Rays behind a box or a button turn half a turn every `seconds`, on real time and without end. With an
// id, the earlier turn of that id stops and the new one carries it; without, the earlier turn of the rays.
#include <optional>

#include "engine/runtime/widget.h"
#include "engine/time/tween_id.h"

void TurnShine(const engine::Widget& shine, float seconds, const std::optional<engine::TweenId>& id = {});
