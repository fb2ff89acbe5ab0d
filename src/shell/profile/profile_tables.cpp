/*
 * Each table is loaded on its first request and kept in a function-local static, so the returned
 * references stay valid until the program shuts down.
 */
#include "shell/profile/profile_tables.h"

#include "core/dev_settings.h"

namespace profile {

const CountryData& Countries() {
    static const CountryData countries = CountryData::FromDataFiles();
    return countries;
}

const CommonSpriteDirectiory& Sprites() {
    static const auto sprites = CommonSpriteDirectiory::FromDataFile(false);
    return *sprites;
}

const LevelSystem& Levels() {
    static const LevelSystem levels = LevelSystem::FromDataFile();
    return levels;
}

}  // namespace profile
