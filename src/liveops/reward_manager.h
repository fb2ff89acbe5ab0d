#pragma once
// Rewards by source, granted in two calls: SetRewardCounts credits the reward at once (wallet, experience)
// and lists the kinds the chest shows; GiveReward picks where the chest returns to, does the source's
// bookkeeping and opens the chest. Every call of SetRewardCounts credits its whole reward again.
#include <vector>

#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/data/record.h"
#include "engine/runtime/fields.h"
#include "liveops/reward_table.h"
#include "liveops/rewards_so.h"

// What the two challenges pay (data/liveops/challenge_rewards.json).
struct ChallengeReward {
    int rewardCoins = 0;
    int rewardRewind = 0;
    int rewardReroll = 0;
    int rewardRecard = 0;
};
ENGINE_RECORD(ChallengeReward, rewardCoins, rewardRewind, rewardReroll, rewardRecard)
struct ChallengeRewards {
    ChallengeReward streakChallenge, rudidChallenge;
};
ENGINE_RECORD(ChallengeRewards, streakChallenge, rudidChallenge)

class RewardManager : public SingletonBaseClass<RewardManager> {
public:
    // Rows the callers rely on: one per daily mission and advertisement mission.
    static constexpr size_t MissionRows = 10;

    std::vector<RewardsSO> rewardSOs;
    std::vector<RewardName> activeRewards;  // in display order
    std::vector<QString> rewardHeaders, rewardParmas;
    RewardTable battleWinRewards, jigsawRewards, achievementRewards, missionRewards;
    ChallengeRewards challenges;

    ScreenNames returnScreen = ScreenNames::LevelSelectionScreen;
    bool hideBG = true;
    bool islastRewardStory = false;
    bool islastRewardOfGameStart = false;

    int battleCoinsCount = 0, battleRerollCount = 0, battleRewindCount = 0, battleRecardCount = 0,
        battleXpCount = 0;
    int storyXpCount = 0, storyCoinsCount = 0;

    void SetRewardCounts(RewardSource source, int index);
    void GiveReward(RewardSource source, int index);
    // Throws std::invalid_argument "case for this reward source does not exist" for a source with no table.
    void GetRewardCounts(RewardSource source, int rewardIndex);

    RewardsSO& Kind(RewardName name);
    // Reads the shipped kinds and tables; a malformed one throws with its file and reason.
    void LoadTables(size_t achievementCount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Lets the story book hand a solved page's reward to this manager without knowing it.
    void LinkStoryBook();
    void Show(RewardName name, int amount);
    void CreditKind(RewardName name, int amount);
    void CreditBattleWin();
    void CreditStreak();
    void CreditFromTable(RewardSource source, int index);
    const RewardTable& TableOf(RewardSource source) const;

    bool storyLinked = false;
    engine::Tuned<int> ftueCoinCount{this, "ftueCoinCount", 5000};
    engine::Tuned<int> ftuePremiumCoinCount{this, "ftuePremiumCoinCount", 5000};
    engine::Tuned<int> ftueRewindCount{this, "ftueRewindCount", 2};
};

// The reward kinds in force: the manager's, or the shipped ones when it is not up.
const std::vector<RewardsSO>& CurrentRewardKinds();
