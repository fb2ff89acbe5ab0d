#pragma once
// The seat data of each roster warrior, kept for the life of the application and shared by the warrior
// choice and the match: the deck the warrior choice builds (`availablePowers`) is the list the match deals
// the player's hand from.
#include "match/player_data.h"

PlayerData& WarriorDeck(WarriorType type);
