#pragma once
// One reward kind: how its card and its purchase look and what a bundle costs. The kinds are shipped in
// data/liveops/reward_kinds.json; `rewardCount` is the one field that changes, holding the latest amount.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "engine/data/record.h"

struct RewardsSO {
    RewardName rewardName = RewardName::COINS;
    QString rewardImage;  // asset address of the icon
    int rewardCount = 0;
    QString rewardDisplayName;
    QString rewardDescription;  // may hold "{RewindTurns}"
    float rewardImageBuyScale = 220;
    float rewardImageScale = 260;
    QString rewardImageColor = QStringLiteral("#ffffffff");
    QString shineImageColor = QStringLiteral("#ffffffc0");
    float shineScaleX = 620, shineScaleY = 620;
    int bundleSize = 0;
    int bundlePrice = 0;
    float menuAnimScale = 1, gameAnimScale = 1;
    float menuAnimPosX = 0, menuAnimPosY = 0;  // arena-map point the flying icons of a payout travel to
    QString rewardClip;                        // sound address played when bought boosters arrive
    float countAnimScale = 1.3f, countAnimDuration = 0.35f;

    // The description as the purchase popup shows it: "{RewindTurns}" becomes the rewind's turn count.
    QString Description(int rewindTurns) const;
};
ENGINE_RECORD(RewardsSO, rewardName, rewardImage, rewardCount, rewardDisplayName, rewardDescription,
              rewardImageBuyScale, rewardImageScale, rewardImageColor, shineImageColor, shineScaleX,
              shineScaleY, bundleSize, bundlePrice, menuAnimScale, gameAnimScale, menuAnimPosX, menuAnimPosY,
              rewardClip, countAnimScale, countAnimDuration)

// The shipped kinds; every one of the five must be there, each bundle of the three boosters priced.
std::vector<RewardsSO> LoadRewardKinds(const QString& dataFile = QStringLiteral("liveops/reward_kinds.json"));

// The first kind of that name in the list, or null.
RewardsSO* FindReward(std::vector<RewardsSO>& kinds, RewardName name);
const RewardsSO* FindReward(const std::vector<RewardsSO>& kinds, RewardName name);
