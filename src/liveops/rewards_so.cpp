/*
 * Loads the reward kinds and stops on a list that lacks a needed kind or a booster's price, so
 * that later lookups of the five kinds succeed. FindReward returns pointers into the caller's
 * vector, valid only until its elements move.
 */
#include "liveops/rewards_so.h"

#include "liveops/shipped_json.h"

QString RewardsSO::Description(int rewindTurns) const {
    // Works on a copy, so the stored text keeps its placeholder for the next call.
    QString text = rewardDescription;
    if (rewardName == RewardName::REWIND)
        text.replace(QStringLiteral("{RewindTurns}"), QString::number(rewindTurns));
    return text;
}

std::vector<RewardsSO> LoadRewardKinds(const QString& dataFile) {
    auto kinds = ReadShippedRecord<std::vector<RewardsSO>>(dataFile);
    for (RewardName name :
         {RewardName::COINS, RewardName::REROLL, RewardName::RECARD, RewardName::REWIND, RewardName::XP}) {
        const RewardsSO* kind = FindReward(kinds, name);
        // kind is dereferenced below, so this relies on FailShippedData not returning.
        if (!kind) FailShippedData(dataFile, "no entry for reward kind " + std::to_string(int(name)));
        const bool booster =
            name == RewardName::REROLL || name == RewardName::RECARD || name == RewardName::REWIND;
        if (booster && (kind->bundleSize <= 0 || kind->bundlePrice <= 0))
            FailShippedData(dataFile,
                            "the bundle of kind " + std::to_string(int(name)) + " has no size or price");
    }
    return kinds;
}

RewardsSO* FindReward(std::vector<RewardsSO>& kinds, RewardName name) {
    for (RewardsSO& kind : kinds)
        if (kind.rewardName == name) return &kind;
    return nullptr;
}

const RewardsSO* FindReward(const std::vector<RewardsSO>& kinds, RewardName name) {
    // The cast is sound because the search only reads, and the result becomes const again.
    return FindReward(const_cast<std::vector<RewardsSO>&>(kinds), name);
}
