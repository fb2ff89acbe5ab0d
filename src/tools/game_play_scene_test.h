#pragma once
// The scene starter: a component a developer places in a working scene. When it starts it fills the match
// set-up with its warrior and mode and random opponents from the sprite directory, then, 3 s of game time
// later, loads its test match scene in place of the loaded scenes. Nothing in the game creates it.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "core/sprite_directory.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"

class GamePlaySceneTest : public engine::Behaviour {
public:
    WarriorType warrior() const { return WarriorType(warriorIndex.get()); }
    LevelMode levelmode() const { return LevelMode(modeIndex.get()); }

    // Draws one opponent per seat but the player's, none twice (the directory's other warriors).
    void ChooseRandomOpponent();
    // Appends opponents[randomIndex] to the match set-up's opponents.
    static void AddNewOpponent(const std::vector<CommonSpriteDirectiory::WarriorUIData>& opponents,
                               int randomIndex);

protected:
    void Start() override;

private:
    engine::Tuned<int> warriorIndex{this, "warrior", int(WarriorType::Bue)};
    engine::Tuned<int> modeIndex{this, "levelmode", int(LevelMode::TwoPlayer)};
    engine::Tuned<QString> testScene{this, "testScene", QString("Ziruri")};
};
