#pragma once
// The skin kinds of the collections: dice, weapons and castles. The values are stored in saves, so a member
// keeps its number for ever.
#include "engine/data/record.h"

enum class DiceType {
    Marble = 0,
    Teak = 1,
    Sheesham = 2,
    Ivory = 3,
    Sapphire = 4,
    Ruby = 5,
    Gold = 6,
    Platinum = 7,
    Volcano = 8,
    Ice = 9,
    Regal = 10,
    DarkMagic = 11,
    None = 12
};
ENGINE_ENUM_RANGE(DiceType, Marble, None)

enum class WeaponType { Gada = 0, Sword = 1, Trident = 2, Fire = 3, Blast = 4, Axe = 5, None = 6 };
ENGINE_ENUM_RANGE(WeaponType, Gada, None)

enum class CastleSkinType {
    Default = 0,
    GreyStone = 1,
    RedStone = 2,
    Marble = 3,
    Ice = 4,
    Emerald = 5,
    None = 6
};
ENGINE_ENUM_RANGE(CastleSkinType, Default, None)
