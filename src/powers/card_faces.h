#pragma once
// The authored face of each card kind: its emblem, name, one-line text and rank.
class PowerBase;

// Fills the presentation fields of a definition from its kind's entry.
void ApplyCardFace(PowerBase& power);
