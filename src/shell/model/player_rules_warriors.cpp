// Warriors after a match: the sleep of a winning warrior, the waking of the others, and the level a win count
// earns.
#include <algorithm>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

// The pointer leads into `_warriorSelected`, so it must not be used after anything is appended to
// that list.
PlayerSaveData::WarriorData* PlayerSaveData::FindWarrior(WarriorType type) {
    const auto found = std::ranges::find(_warriorSelected, type, &WarriorData::warriorType);
    return found != _warriorSelected.end() ? &*found : nullptr;
}

void PlayerSaveData::UpdateWarriorData(WarriorType warriorType, GameResult result,
                                       const PlayerRulesContext& context) {
    if (WarriorData* warrior = FindWarrior(warriorType)) {
        warrior->isPlayedOnce = true;
        if (result != GameResult::Win) return;
        if (!warrior->isForeverUnlocked) {
            // A win on a temporary unlock uses up one of its wins instead of causing sleep: with 1
            // left it drops to 0, and the next win can put the warrior to sleep.
            if (warrior->tempUnlockWins >= 1) {
                --warrior->tempUnlockWins;
            } else if (warriorsUnlocked > 3) {
                if (context.warriorSleepSystem) warrior->isAvaiable = false;
                // With 5 warriors unlocked this gives 3, so the third win with other warriors
                // wakes this one.
                warrior->resetValue = warriorsUnlocked - 2;
            }
        }
        ++warrior->gamesWon;
    } else {
        _warriorSelected.emplace_back(warriorType, 1, true);
        if (result != GameResult::Win) return;
    }
    for (WarriorData& other : _warriorSelected) {
        if (other.warriorType == warriorType) continue;
        // Reached only after a win. A counter already at 0 goes negative and doesn't meet 0 again,
        // so just a positive countdown wakes a warrior.
        if (--other.resetValue == 0) other.isAvaiable = true;
    }
}

void PlayerSaveData::CheckWarriorLevelStatus(WarriorType warriorType, int winsForLevel3, int winsForLevel2,
                                             int winsForLevel1) {
    WarriorData* warrior = FindWarrior(warriorType);
    if (!warrior) {
        _warriorSelected.emplace_back(warriorType, 1, true);
        return;
    }
    const int won = warrior->gamesWon;
    // The highest threshold is tested first, so a count that meets several earns the top one: with
    // thresholds 10, 5 and 2, six wins earn level 3.
    const int earned = won >= winsForLevel3 ? 4 : won >= winsForLevel2 ? 3 : won >= winsForLevel1 ? 2 : 1;
    warrior->canLevelup = warrior->currentLevel != earned;
}
