/*
 * Builds the seat data in the sprite directory's order, one asset per warrior, and adds the golden
 * pair after them on a bonus level. Each warrior's asset gets two card lists: the hand chosen by
 * `Deck` and the shipped cards as the customizable order. The golden assets get neither.
 */
#include "levels/seat_assets.h"

#include "core/sprite_directory.h"
#include "match/player_data.h"
#include "menus/bot_decks.h"
#include "roster/warrior_decks.h"

namespace {

const QColor kGold("#D9A93A");

std::unique_ptr<PlayerData> Asset(const QString& name, WarriorType type, const QColor& colour) {
    auto data = std::make_unique<PlayerData>();
    data->playerName = name;
    data->warriorType = type;
    data->color = data->homeCellsColor = data->emmisionColor = colour;
    // Qt divides the colour's brightness by 2.5 here, so the emission starts from a dark shade of
    // the seat's own colour.
    data->emmisionStartColor = colour.darker(250);
    data->hitColor = QColor("#FFFFFF");
    data->hitLoops = 3;
    data->warriorPrefab = kWarriorTemplate;
    return data;
}

// The hand a seat of that warrior is dealt: the player's own deck from the warrior choice, a bot's from the
// versus screen, else the warrior's shipped cards.
std::vector<PowerType> Deck(const CommonSpriteDirectiory::WarriorUIData& warrior, WarriorType human) {
    if (warrior.warriorType == human) {
        const std::vector<PowerType>& built = WarriorDeck(human).availablePowers();
        // An empty built deck falls through to the shipped cards; the bots' decks are not asked
        // for the player's warrior.
        if (!built.empty()) return built;
    } else if (auto dealt = BotDecks::For(warrior.warriorType)) {
        return *dealt;
    }
    return warrior.powerupRumble;
}

}  // namespace

std::vector<std::unique_ptr<PlayerData>> SeatAssets(const CommonSpriteDirectiory& directory, bool bonusLevel,
                                                    WarriorType human,
                                                    const std::vector<UserData::OpponentData>& rivals) {
    std::vector<std::unique_ptr<PlayerData>> assets;
    for (const CommonSpriteDirectiory::WarriorUIData& warrior : directory.warriorData) {
        auto data = Asset(warrior.name, warrior.warriorType, warrior.color);
        data->rumbleAvailablePowers = Deck(warrior, human);
        data->customizablePowersOrder = warrior.powerupRumble;
        assets.push_back(std::move(data));
    }
    if (!bonusLevel) return assets;
    const WarriorType first = rivals.empty() ? WarriorType::NA : rivals.front().oppoWarriorType;
    assets.push_back(Asset("Gold1", WarriorType::NA, kGold));
    // With Red as both player and first rival this stays `NA`; with another first rival it takes
    // that rival's type. Without rivals it is `NA` too.
    assets.push_back(Asset("Gold2", first == human ? WarriorType::NA : first, kGold));
    return assets;
}
