#pragma once
// Who the bots of a match are, how they are shown, and the decks they hold. Recently met warriors are
// avoided; identities alternate between the home country and others; every level of the player's warrior
// replaces one duplicate card of a bot's deck by another of the same strength.
#include <QString>
#include <optional>
#include <vector>

#include "core/shared_enums.h"
#include "core/sprite_directory.h"
#include "match/user_data.h"
#include "shell/model/player_save_data.h"

class FProfileReader;
namespace engine {
class Random;
}

// What the choice reads of the match set-up.
struct OpponentSetup {
    LevelMode mode = LevelMode::TwoPlayer;
    Battlefield battlefield = Battlefield::Thar;
    WarriorType warriorChosen = WarriorType::Red;
    bool isBonusLevel = false;
    bool testEnemySelection = false;           // the developer flag
    std::vector<int> selectedWarrior{-1, -1};  // the developer's picks, -1 for none
};

// The number of bots: one in two-player mode and on Devurod, else two.
int OpponentCount(const OpponentSetup& setup);

// The regular pool: the first twelve warriors, less the player's and those met recently.
std::vector<CommonSpriteDirectiory::WarriorUIData> GetOpponents(
    const std::vector<CommonSpriteDirectiory::WarriorUIData>& warriorData, WarriorType playerWarrior,
    const std::vector<WarriorType>& appearedEnemies);

// Picks the bots in seat order and records them and the arena in the model's history (the last three
// matches are kept). The caller writes the model back.
std::vector<UserData::OpponentData> ChooseRandomOpponent(
    const OpponentSetup& setup, const std::vector<CommonSpriteDirectiory::WarriorUIData>& warriorData,
    PlayerSaveData& model, engine::Random& random);

// The shown identities of the match, one per bot: none in a bonus level (the bot shows as "Gold"). The two
// card slots keep their earlier identities where no new one is picked.
struct ShownIdentities {
    std::vector<std::optional<FakeEnemyProfile>> perBot;
    std::optional<FakeEnemyProfile> enemyProfiles1, enemyProfiles2;
};
void ChooseIdentities(const OpponentSetup& setup, size_t botCount, FProfileReader& reader,
                      PlayerSaveData& model, engine::Random& random, ShownIdentities& identities);

// A card kind's strength, in the order of the card list.
struct PowerStrength {
    PowerType powerType = PowerType::NA;
    int strength = 0;
};
// The deck of a bot whose ordered cards are `order`, against a player warrior at `playerLevel` (1 to 4).
std::vector<PowerType> BotDeck(const std::vector<PowerType>& order, int playerLevel,
                               const std::vector<PowerStrength>& allPowers, engine::Random& random);
// The level of the player's warrior for the bot decks: its record's level, or 1.
int PlayerWarriorLevel(const PlayerSaveData& model, WarriorType warrior);
