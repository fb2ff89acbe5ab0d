#pragma once
// The rays behind the sage's boxes turn half a turn every `seconds`, on real time and without end.
#include "engine/runtime/widget.h"

void TurnShine(const engine::Widget& shine, float seconds);
