#pragma once
// The player's skins on a copy of the model: what is owned, what is selected, and a purchase, which owns the
// skin and selects it. A page's first tile counts as owned for its look, but selecting it still needs it in
// the owned list, as for every other skin.
#include <QString>

#include "roster/collection_directory.h"
#include "shell/model/player_save_data.h"

bool OwnsSkin(const PlayerSaveData& model, SkinKind kind, int skin);
int SelectedSkin(const PlayerSaveData& model, SkinKind kind);
// False, and nothing changes, for a skin not owned.
bool SelectSkin(PlayerSaveData& model, SkinKind kind, int skin);
void OwnSkin(PlayerSaveData& model, SkinKind kind, int skin);
// "DICE_SKIN_BOUGHT_Ruby", "WEAPON_SKIN_BOUGHT_Axe", "CASTLE_SKIN_BOUGHT_GreyStone".
QString SkinBoughtEvent(SkinKind kind, int skin);
