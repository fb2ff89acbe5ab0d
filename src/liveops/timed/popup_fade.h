#pragma once
// The fades the economy's popups share: in over 0.75 s, giving the touch back when done; out over 0.15 s
// and closed 0.15 s later; both on real time. From the fade in until the fade out starts, or the popup is
// destroyed (`ReleaseMapPointers`), the map's arena pointers and rims stay hidden. And the effect sound of a
// popup's clip setting, and the clock that ticks on the cell channel while a wait runs.
#include <QString>

#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

namespace liveops {

void FadeInPopup(BaseScreen& popup, const engine::Group& canvas);
void FadeOutAndClose(BaseScreen& popup, const engine::Group& canvas);
void ReleaseMapPointers(const BaseScreen& popup);
void PlayEffect(const QString& clip);
// A second after the call (real time, while `owner` lives) `clip` loops on the cell channel.
void LoopTimerSound(const engine::Watch& owner, const QString& clip);
// Ends the cell channel's loop and stops it.
void StopTimerSound();

}  // namespace liveops
