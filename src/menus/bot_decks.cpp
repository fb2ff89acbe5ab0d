/*
 * Deals each bot of the coming match a deck and keeps the decks by warrior for the level scene.
 * Deal reads UserData, so the opponents and the player's warrior must be set before it runs.
 */
#include "menus/bot_decks.h"

#include "core/sprite_directory.h"
#include "match/user_data.h"
#include "menus/opponent_choice.h"
#include "shell/model/player_save_data.h"

std::map<WarriorType, std::vector<PowerType>>& BotDecks::decks() {
    static std::map<WarriorType, std::vector<PowerType>> dealt;
    return dealt;
}

void BotDecks::Deal(const CommonSpriteDirectiory& directory, const PlayerSaveData& model,
                    engine::Random& random) {
    std::vector<PowerStrength> strengths;
    for (const CardSO& card : directory.cards) strengths.push_back({card.type, card.strength});
    const int level = PlayerWarriorLevel(model, UserData::warriorTypeChoosen);
    // Clearing first keeps warriors of the previous match from still having a deck.
    decks().clear();
    for (const UserData::OpponentData& bot : UserData::opponentList) {
        if (bot.oppoWarriorType == WarriorType::NA) continue;
        const auto warrior = directory.GetWarriorData(bot.oppoWarriorType);
        // Two bots with the same warrior share one entry, and the later deal replaces the earlier.
        decks()[bot.oppoWarriorType] = BotDeck(warrior.powerupRumble, level, strengths, random);
    }
}

std::optional<std::vector<PowerType>> BotDecks::For(WarriorType warrior) {
    const auto found = decks().find(warrior);
    if (found == decks().end()) return std::nullopt;
    return found->second;
}
