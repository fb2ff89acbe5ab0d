/*
 * Builds a warrior's seat data on the first request and hands out the same object from then on, so
 * edits made through the reference persist.
 */
#include "roster/warrior_decks.h"

#include <map>
#include <memory>

#include "roster/roster_rules.h"
#include "roster/roster_table.h"
#include "shell/user_interface.h"

PlayerData& WarriorDeck(WarriorType type) {
    // The decks follow the player's own edits only once the first full match is behind them.
    if (!PlayerData::firstMatchCompleted)
        PlayerData::firstMatchCompleted = [] {
            const auto* hub = UserInterface::instance();
            return hub && hub->runTimeData()->oftueGameCompleted;
        };
    static std::map<WarriorType, std::unique_ptr<PlayerData>> decks;
    auto& slot = decks[type];
    if (!slot) {
        slot = std::make_unique<PlayerData>();
        slot->warriorType = type;
        // A type that is not on the roster gets no kinds or deck here; for the others, three kinds
        // make a level 1 deck of six cards.
        if (const RosterWarrior* warrior = Roster().Find(type)) {
            slot->customizablePowersOrder.assign(warrior->kinds.begin(), warrior->kinds.end());
            slot->rumbleAvailablePowers = AssembleDeck(warrior->kinds, 1);
        }
    }
    return *slot;
}
