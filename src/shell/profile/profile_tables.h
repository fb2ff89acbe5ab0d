#pragma once
// The shipped tables the profile screens read, loaded once.
#include "core/country_data.h"
#include "core/level_system.h"
#include "core/sprite_directory.h"

namespace profile {

const CountryData& Countries();
const CommonSpriteDirectiory& Sprites();
const LevelSystem& Levels();

}  // namespace profile
