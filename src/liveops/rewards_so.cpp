#include "liveops/rewards_so.h"

#include <QFile>
#include <stdexcept>

#include "engine/core/content.h"

QString RewardsSO::Description(int rewindTurns) const {
    QString text = rewardDescription;
    if (rewardName == RewardName::REWIND)
        text.replace(QStringLiteral("{RewindTurns}"), QString::number(rewindTurns));
    return text;
}

std::vector<RewardsSO> LoadRewardKinds(const QString& dataFile) {
    const QString path = engine::DataFile(dataFile.toStdString());
    const std::string where = path.toStdString() + ": ";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(where + "cannot be read");
    std::vector<RewardsSO> kinds;
    try {
        kinds = engine::FromJsonText<std::vector<RewardsSO>>(file.readAll().toStdString());
    } catch (const std::exception& error) {
        throw std::runtime_error(where + error.what());
    }
    for (RewardName name :
         {RewardName::COINS, RewardName::REROLL, RewardName::RECARD, RewardName::REWIND, RewardName::XP}) {
        const RewardsSO* kind = FindReward(kinds, name);
        if (!kind) throw std::runtime_error(where + "no entry for reward kind " + std::to_string(int(name)));
        const bool booster =
            name == RewardName::REROLL || name == RewardName::RECARD || name == RewardName::REWIND;
        if (booster && (kind->bundleSize <= 0 || kind->bundlePrice <= 0))
            throw std::runtime_error(where + "the bundle of kind " + std::to_string(int(name)) +
                                     " has no size or price");
    }
    return kinds;
}

RewardsSO* FindReward(std::vector<RewardsSO>& kinds, RewardName name) {
    for (RewardsSO& kind : kinds)
        if (kind.rewardName == name) return &kind;
    return nullptr;
}

const RewardsSO* FindReward(const std::vector<RewardsSO>& kinds, RewardName name) {
    return FindReward(const_cast<std::vector<RewardsSO>&>(kinds), name);
}
