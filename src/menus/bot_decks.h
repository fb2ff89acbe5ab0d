#pragma once
// The decks the versus screen deals the bots of the next match, by warrior, against the level of the
// player's warrior. The level scene gives each bot seat its deck from here; the decks stay until the next
// match's versus screen deals new ones.
#include <map>
#include <optional>
#include <vector>

#include "core/shared_enums.h"

class CommonSpriteDirectiory;
struct PlayerSaveData;
namespace engine {
class Random;
}

class BotDecks {
public:
    // Deals a deck to every bot of the match set-up (warriors other than NA).
    static void Deal(const CommonSpriteDirectiory& directory, const PlayerSaveData& model,
                     engine::Random& random);
    // The deck dealt to a bot playing that warrior, or none.
    static std::optional<std::vector<PowerType>> For(WarriorType warrior);

private:
    static std::map<WarriorType, std::vector<PowerType>>& decks();
};
