/*
 * Keeps one reward row in the preferences, so a later note replaces an unpaid one.
 */
#include "modes/jigsaw/jigsaw_reward.h"

#include <QString>

#include "liveops/reward_manager.h"
#include "platform/services.h"

namespace {
const QString kDueKey = QStringLiteral("JigsawRewardDue");
}

namespace jigsaw_reward {

void Note(int rewardRow) {
    platform::services().preferences().SetInt(kDueKey, rewardRow);
}

bool PayDue() {
    auto& preferences = platform::services().preferences();
    auto* rewards = RewardManager::instance();
    // Without a reward manager the note stays for a later call.
    if (!rewards || !preferences.HasKey(kDueKey)) return false;
    const int row = preferences.GetInt(kDueKey);
    // Deleted before paying, so a repeated call finds nothing due.
    preferences.DeleteKey(kDueKey);
    rewards->SetRewardCounts(RewardSource::Jigsaw, row);
    rewards->GiveReward(RewardSource::Jigsaw, row);
    return true;
}

}  // namespace jigsaw_reward
