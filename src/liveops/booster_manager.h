#pragma once
// The wallet: coins and the three match boosters. Every credit and debit in the game goes through
// ModifyBoosterCounts, which tells the screens that show counts, mirrors the record into the save document,
// writes "boosterData.json" and asks for a cloud save. It never refuses a debit: spenders check first.
#include <QString>

#include "core/event_list.h"
#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/runtime/fields.h"
#include "platform/store/safe_file.h"
#include "shell/model/outside_records.h"

class BoosterManager : public SingletonBaseClass<BoosterManager> {
public:
    static constexpr const char* FileName = "boosterData.json";

    BoosterCounts boosterCounts;
    QString filePath;

    EventList<> updateRerollCounts, updateRewindCounts, updateRecardCounts, updateCoinCounts;

    bool encryptData() const;

    void InitializeBoosterData();
    // Reads the file; a damaged or empty one is set aside and the save document's wallet is used, else
    // the initial counts.
    BoosterCounts Load();
    void ResetBoosterCounts(BoosterCounts& counts);
    void ModifyBoosterCounts(int reRollCount, int reCardCount, int reWindCount, int coinCount,
                             bool doNotModify);
    // False when the file could not be written; the old file then stays whole.
    bool Save();
    void ConvertCoinsToBooster(int reRollCount, int reCardCount, int reWindCount);
    bool CanBuy(RewardName rewardName) const;
    // Puts a wallet that came from the cloud in place of the local one, and refreshes the shown counts.
    void ReplaceFromCloud(const BoosterCounts& cloud);

    int GetCoinCount() const { return boosterCounts.coinCount; }
    int GetReRollCount() const { return boosterCounts.reRollCount; }
    int GetReCardCount() const { return boosterCounts.reCardCount; }
    int GetReWindCount() const { return boosterCounts.reWindCount; }
    void SetCoinCount(int value) { boosterCounts.coinCount = value; }

    QString EncrypDecrypt(const QString& data) const;
    const BoosterCounts& initialCounts() const { return initial; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The file with its previous copy; a copy that does not read as a wallet is damaged.
    platform::SafeFile WalletFile() const;
    void Mirror();
    void SaveToServer();
    // A whole bundle's price for the counts asked; counts not a whole bundle pay for the whole bundles in
    // them.
    int PriceOf(int reRollCount, int reCardCount, int reWindCount) const;

    engine::Tuned<QString> buyClip{this, "buyClip", "sound/rewards/buy"};
    QString key;
    BoosterCounts initial;
};
