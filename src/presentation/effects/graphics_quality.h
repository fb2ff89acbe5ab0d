#pragma once
// The graphics level of the match: 4 ("Lo") draws the arenas without shadows, smoothing or the finishing
// pass; 5 ("Hi") draws everything. The level lives in the player model; a change is stored, saved and
// applied at once to every arena on screen (each arena view listens through its GraphicsLevel).
#include "core/event_list.h"

namespace GraphicsQuality {

inline constexpr int kLow = 4, kHigh = 5;

// The stored level; without a hub (a tool, a test), the last one chosen, at first the high one.
int Current();
// Whether a level draws as the high one: any stored value other than 4 and 5 reads as low.
inline bool IsHigh(int level) {
    return level == kHigh;
}
// Hands the stored level to the templates (their GraphicsSetting), which make the arenas at it.
void ShareCurrent();
// Stores and saves the level in the player model, then applies it.
void ChangeQualitySetting(int level);
// Draws every arena on screen at a level for now, leaving the stored one alone (the next arena opens at
// the stored level again).
void ApplyWithoutStoring(int level);
// Raised with the level to draw at when it changes.
inline EventList<int> QualityChanged;

}  // namespace GraphicsQuality
