#pragma once
// The skins of the three collections as shipped in data/roster/collections.json, in page order: what each
// costs, whether it only comes with a bought warrior, and the colours the match dresses with it (a die's
// body, edges and dots; a castle's stone for each of the three castle models; a weapon's tint).
#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "shell/model/skin_types.h"

enum class SkinKind { Dice, Weapon, Castle };

struct CollectionDirectory {
    struct DiceSkins {
        DiceType diceType = DiceType::None;
        QColor Mat, EdgeMat, dotsMat;
    };
    struct CastleSkins {
        CastleSkinType castleSkinTypes = CastleSkinType::None;
        std::array<QColor, 3> material;  // by castle model: Pentagon, Octagon, Square
    };
    struct WeaponSkins {
        WeaponType weaponType = WeaponType::None;
        QColor tint;
    };
    // One tile of a page: the skin's number within its kind, its price, and whether it is free.
    struct Tile {
        int skin = 0;
        int buyValue = 0;
        bool isFree = false;
    };
    std::vector<DiceSkins> diceSkins;
    std::vector<WeaponSkins> weaponSkins;
    std::vector<CastleSkins> castleSkins;
    std::array<std::vector<Tile>, 3> pages;  // by SkinKind

    const DiceSkins* Dice(DiceType type) const;
    const CastleSkins* Castle(CastleSkinType type) const;
};

const CollectionDirectory& Collections();
CollectionDirectory LoadCollections(const QString& file);

// The name of a skin of a kind, by its number ("Marble", "Sword", "GreyStone").
QString SkinName(SkinKind kind, int skin);
