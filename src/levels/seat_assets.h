#pragma once
// The seat data a level scene offers its match: one asset per warrior of the sprite directory, with the
// warrior's name as the seat's id, its colour and its hand. A bonus level adds its two golden rivals last,
// "Gold1" and then "Gold2": the set-up seats a rival who shares the player's warrior on "Gold1" (the asset
// before the last) and any other first rival on "Gold2".
#include <memory>
#include <vector>

#include "core/shared_enums.h"
#include "match/user_data.h"

class CommonSpriteDirectiory;

// The template every seat's warriors are made from.
inline constexpr const char* kWarriorTemplate = "Warrior";
class PlayerData;

std::vector<std::unique_ptr<PlayerData>> SeatAssets(const CommonSpriteDirectiory& directory, bool bonusLevel,
                                                    WarriorType human,
                                                    const std::vector<UserData::OpponentData>& rivals);
