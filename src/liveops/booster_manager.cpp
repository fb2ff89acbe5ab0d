/*
 * Holds the coin and booster counts in memory and keeps three copies in step with them: the wallet
 * file, the save document and the cloud save. Awake takes the key, initial counts and path, then
 * either makes a first file or loads the existing one. A later change arrives as signed deltas in
 * ModifyBoosterCounts, which adds them, raises the events of the counts concerned and then passes
 * the whole record on to each copy. Buying with coins is such a change too, with the price as a
 * negative coin delta.
 */
#include "liveops/booster_manager.h"

#include <QDir>
#include <QFile>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/log.h"
#include "engine/data/qt_format.h"
#include "liveops/reward_manager.h"
#include "liveops/wallet_file.h"
#include "platform/services.h"
#include "platform/store/safe_file.h"
#include "shell/model/data_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(BoosterManager);

namespace {
// A zero delta stays silent: a change of (3, 0, 0, -90) raises the re-roll and coin events and
// leaves the other two alone.
void RaiseIf(int delta, const EventList<>& event) {
    if (delta != 0) event.Raise();
}
}  // namespace

void BoosterManager::Awake() {
    SingletonBaseClass::Awake();
    if (!IsInstance()) return;
    const WalletSettings settings = WalletSettings::Shipped();
    // The key, the initial counts and the path must be set before InitializeBoosterData, which
    // already reads or writes the file with them.
    key = settings.scrambleKey;
    initial = settings.initialCounts;
    filePath = QDir(platform::services().dataFolder()).filePath(FileName);
    if (auto* data = DataManager::instance()) data->walletSource = [this] { return boosterCounts; };
    InitializeBoosterData();
}

void BoosterManager::OnDestroy() {
    if (!IsInstance()) return;
    // The function given in Awake holds this object's pointer, so it is taken back before the
    // object goes.
    if (auto* data = DataManager::instance()) data->walletSource = {};
}

bool BoosterManager::encryptData() const {
    const auto* dev = DevSettings::instance();
    return dev && dev->EncryptBoosterData;
}

QString BoosterManager::EncrypDecrypt(const QString& data) const {
    return ::EncrypDecrypt(data, key);
}

void BoosterManager::InitializeBoosterData() {
    // The previous copy counts as well: if just the main file is gone, the wallet is loaded and
    // not started afresh from the initial counts.
    const bool anyCopy = QFile::exists(filePath) || QFile::exists(filePath + QStringLiteral(".previous"));
    if (!anyCopy) {
        boosterCounts = initial;
        ResetBoosterCounts(boosterCounts);
        return;
    }
    Load();
}

platform::SafeFile BoosterManager::WalletFile() const {
    // The checker holds its own copy of the key, so it does not reach back into this manager. A
    // copy passes when it decodes to a wallet with that key.
    return platform::SafeFile(filePath, [scrambleKey = key](const QByteArray& data) {
        return DecodeWallet(data, scrambleKey).has_value();
    });
}

BoosterCounts BoosterManager::Load() {
    const platform::SafeFile file = WalletFile();
    if (const auto data = file.Read()) {
        // The decoded value is used without a test because Read hands back data that the checker
        // has already decoded with the same key.
        boosterCounts = *DecodeWallet(*data, key);
        return boosterCounts;
    }
    // Both copies were damaged and are set aside: the document's wallet is the best copy left.
    DebugLogger::LogWarning("The wallet file could not be read; using the saved document's wallet");
    const bool document = platform::services().preferences().HasKey(SaveStore::DocumentKey);
    auto* data = DataManager::instance();
    // Without a saved document under its key, or without a DataManager, the initial counts are
    // used. The Save below then puts a readable file in place for the next start.
    boosterCounts = document && data ? data->_saveData().boosterCounts : initial;
    Save();
    return boosterCounts;
}

void BoosterManager::ResetBoosterCounts(BoosterCounts& counts) {
    counts = initial;
    // Zero deltas raise no event but still mirror and save. What they save is boosterCounts, so a
    // reset reaches the file when the caller passes that very record, as InitializeBoosterData
    // does.
    ModifyBoosterCounts(0, 0, 0, 0, false);
}

void BoosterManager::ModifyBoosterCounts(int reRollCount, int reCardCount, int reWindCount, int coinCount,
                                         bool doNotModify) {
    // With doNotModify the counts stay as they are and the four numbers just choose which events
    // to raise.
    if (!doNotModify) {
        boosterCounts.reRollCount += reRollCount;
        boosterCounts.reCardCount += reCardCount;
        boosterCounts.reWindCount += reWindCount;
        boosterCounts.coinCount += coinCount;
    }
    // Raised after all four counts have changed, so a listener that reads the wallet sees the
    // whole change, for example both the new boosters and the coins paid.
    RaiseIf(reRollCount, updateRerollCounts);
    RaiseIf(reWindCount, updateRewindCounts);
    RaiseIf(reCardCount, updateRecardCounts);
    RaiseIf(coinCount, updateCoinCounts);
    Mirror();
    Save();
    SaveToServer();
}

void BoosterManager::Mirror() {
    auto* data = DataManager::instance();
    if (!data) return;
    // The document is taken as a copy, changed in its wallet alone and set back whole, so its
    // other records keep their values.
    SaveData document = data->_saveData();
    document.boosterCounts = boosterCounts;
    data->_saveData(document);
}

bool BoosterManager::Save() {
    const platform::SafeFile file = WalletFile();
    const platform::WriteResult written = file.Write(EncodeWallet(boosterCounts, encryptData(), key));
    if (!written) DebugLogger::LogErrorFormat("The wallet file was not written: {}", written.error);
    return written.ok;
}

void BoosterManager::SaveToServer() {
    auto* data = DataManager::instance();
    if (!data) return;
    const auto* hub = UserInterface::instance();
    // Without a hub there is no player record to send, and the wallet goes up with an empty
    // optional in its place.
    data->SaveToServer(hub ? std::optional(hub->playerSaveData()) : std::nullopt, boosterCounts);
}

int BoosterManager::PriceOf(int reRollCount, int reCardCount, int reWindCount) const {
    const std::vector<RewardsSO>& kinds = CurrentRewardKinds();
    int price = 0;
    const auto add = [&](RewardName name, int count) {
        const RewardsSO* kind = FindReward(kinds, name);
        // The division is in whole numbers: with a bundle of 3 for 50 coins, a count of 6 costs 50
        // * (6 / 3) = 100. A kind that is not on sale or has no bundle size adds nothing, which
        // also avoids dividing by zero.
        if (kind && kind->bundleSize > 0) price += kind->bundlePrice * (count / kind->bundleSize);
    };
    add(RewardName::REROLL, reRollCount);
    add(RewardName::RECARD, reCardCount);
    add(RewardName::REWIND, reWindCount);
    return price;
}

void BoosterManager::ConvertCoinsToBooster(int reRollCount, int reCardCount, int reWindCount) {
    const int price = PriceOf(reRollCount, reCardCount, reWindCount);
    if (boosterCounts.coinCount >= price) {
        // Boosters and price go in as one change, so no event or save sees one without the other.
        // Coins equal to the price are enough and leave zero.
        ModifyBoosterCounts(reRollCount, reCardCount, reWindCount, -price, false);
        if (auto* audio = AudioController::con())
            audio->PlayGameSFX(engine::LoadClip(buyClip->toStdString()), false, false);
    }
    Save();
    SaveToServer();
}

bool BoosterManager::CanBuy(RewardName rewardName) const {
    const std::vector<RewardsSO>& kinds = CurrentRewardKinds();
    const bool booster = rewardName == RewardName::REROLL || rewardName == RewardName::RECARD ||
                         rewardName == RewardName::REWIND;
    // A name other than the three boosters is judged by the first kind on sale. An empty list
    // gives null and so the answer false.
    const RewardsSO* kind =
        booster ? FindReward(kinds, rewardName) : (kinds.empty() ? nullptr : &kinds.front());
    return kind && boosterCounts.coinCount >= kind->bundlePrice;
}

void BoosterManager::ReplaceFromCloud(const BoosterCounts& cloud) {
    boosterCounts = cloud;
    Save();
    // The counts are already in place, so doNotModify must be true: adding them again would turn a
    // cloud wallet of 200 coins into 400.
    ModifyBoosterCounts(cloud.reRollCount, cloud.reCardCount, cloud.reWindCount, cloud.coinCount, true);
}
