#pragma once
// The header art of the arena the player has chosen, for the screens on the way into a match. The template
// lists the art of each arena; an arena it does not list leaves the picture empty.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class MenuHeader : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Picture headerImage{this, "headerImage", engine::optional};
    // Entries {battlefield: "Thar", headerSprite: "art/menus/arena_thar"}, in the template.
    engine::Tuned<QVariantList> ArenaSprites{this, "arenaSprites", {}};
};
