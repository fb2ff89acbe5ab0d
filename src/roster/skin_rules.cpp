/*
 * Reads and changes the owned and selected skins in the player model. WithKind picks the list and
 * the selected field of a kind, and the functions on the model pass it what to do with them,
 * casting between plain numbers and the kind's enum there.
 */
#include "roster/skin_rules.h"

#include <algorithm>

namespace {

// The owned list and the selected field of a kind, as plain numbers.
template <typename Fn>
auto WithKind(PlayerSaveData::SkinCollections& skins, SkinKind kind, Fn fn) {
    switch (kind) {
        case SkinKind::Dice: return fn(skins.diceSkins, skins.selectedDiceSkin);
        case SkinKind::Weapon: return fn(skins.weaponSkins, skins.selectedWeaponSkin);
        case SkinKind::Castle: break;
    }
    // Castle leaves the switch by break and ends here. `fn` must return the same type for all
    // three kinds, or the auto return type does not compile.
    return fn(skins.castleSkins, skins.selectedCastleSkin);
}

}  // namespace

bool OwnsSkin(const PlayerSaveData& model, SkinKind kind, int skin) {
    // WithKind takes the collections by non-const reference, so the const model is read through a
    // copy.
    auto skins = model.skinCollections;
    return WithKind(skins, kind, [skin](auto& owned, auto&) {
        return std::ranges::any_of(owned, [skin](auto s) { return int(s) == skin; });
    });
}

int SelectedSkin(const PlayerSaveData& model, SkinKind kind) {
    auto skins = model.skinCollections;
    return WithKind(skins, kind, [](auto&, auto& selected) { return int(selected); });
}

bool SelectSkin(PlayerSaveData& model, SkinKind kind, int skin) {
    if (!OwnsSkin(model, kind, skin)) return false;
    return WithKind(model.skinCollections, kind, [skin](auto&, auto& selected) {
        selected = std::remove_reference_t<decltype(selected)>(skin);
        return true;
    });
}

void OwnSkin(PlayerSaveData& model, SkinKind kind, int skin) {
    WithKind(model.skinCollections, kind, [skin](auto& owned, auto& selected) {
        using Kind = std::remove_reference_t<decltype(selected)>;
        // Owning a skin again adds no second entry, but still selects it.
        if (std::ranges::find(owned, Kind(skin)) == owned.end()) owned.push_back(Kind(skin));
        selected = Kind(skin);
        return true;
    });
}

QString SkinBoughtEvent(SkinKind kind, int skin) {
    const char* prefix = kind == SkinKind::Dice     ? "DICE_SKIN_BOUGHT_"
                         : kind == SkinKind::Weapon ? "WEAPON_SKIN_BOUGHT_"
                                                    : "CASTLE_SKIN_BOUGHT_";
    return prefix + SkinName(kind, skin);
}
