/*
 * Takes the three win thresholds from the roster, passes them to the hub, and turns a warrior's
 * wins into level steps.
 */
#include "roster/warrior_level_manager.h"

#include "roster/roster_table.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(WarriorLevelManager);

void WarriorLevelManager::Awake() {
    winsForLevel1 = Roster().levelWins[0];
    winsForLevel2 = Roster().levelWins[1];
    winsForLevel3 = Roster().levelWins[2];
    ApplyLevelThresholds();
}

// Needs Awake first, as thresholds still at 0 give 3. With 5, 10 and 20, 12 wins give 2.
int WarriorLevelManager::GetWarriorLevel(WarriorType type) const {
    const auto* hub = UserInterface::instance();
    const PlayerSaveData::WarriorData* record =
        hub ? const_cast<PlayerSaveData&>(*hub->runTimeData()).FindWarrior(type) : nullptr;
    const int won = record ? record->gamesWon : 0;
    return won >= winsForLevel3 ? 3 : won >= winsForLevel2 ? 2 : won >= winsForLevel1 ? 1 : 0;
}
