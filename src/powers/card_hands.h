#pragma once
// The seats' card lists as a Steal or Swap moves cards between them.
#include "core/shared_enums.h"

class PlayerController;

// Moves the first card of the kind from one hand to the other: it leaves the acquired tail too when it lay
// there, and joins the other seat's hand, acquired cards and all-time acquired cards. False when the first
// seat holds no such card.
bool MoveCardKind(PlayerController& from, PlayerController& to, PowerType kind);

// A card gained outside an exchange (the wild card): it joins the seat's hand, acquired cards and all-time
// acquired cards, and its definition is made ready for the seat's bot rules.
void GainCard(PlayerController& seat, PowerType kind);
