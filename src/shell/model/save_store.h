#pragma once
// The player's saves: the model under the preferences key "SaveData", the save document (model, wallet and
// sign-in flags) under "DataManager", and the cloud copy of the document under users/<id>/userData. The hub's
// `playerSaveData` property and `DataManager` are thin over this class.
//
// The coin ledgers (`offlineTransaction`, `offlineBalance`) change only through UpdateLedgers, which reads
// the stored model, changes it and writes it at once. A copy read before such a change and written after it
// keeps the newer ledgers, so neither the copy's changes nor the ledgers' are lost.
//
// Reads hand out independent copies; the parsed model is cached by its stored text, so a read parses only
// when the text changed. `Current()` is the model as last stored, shared: a write makes a new object, and
// whoever holds the old one keeps it whole.
//
// A stored or cloud text that does not read as its record is kept aside under "Damaged/<key>/<n>" (never
// overwritten) and the best copy left is used: for the model, the document's model, else the defaults; for
// the document, one rebuilt from the model and the wallet, as on a first start.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/services/cloud.h"
#include "platform/services/device.h"
#include "platform/store/preferences.h"
#include "shell/model/player_save_data.h"

class SaveStore {
public:
    static constexpr const char* ModelKey = "SaveData";
    static constexpr const char* DocumentKey = "DataManager";
    static constexpr const char* NoDocument = "n/a";

    struct Links {
        platform::Preferences* preferences = nullptr;
        platform::CloudDatabase* cloud = nullptr;
        platform::Reachability* network = nullptr;
        std::function<BoosterCounts()> wallet;   // the wallet as it is now
        std::function<void()> startGuestSignIn;  // the background anonymous sign-in
        std::function<void()> renewGamesSignIn;  // the silent games-account sign-in, when it has lapsed
    };
    explicit SaveStore(Links links);

    // The model: a new copy of what is stored, or the defaults when nothing is.
    PlayerSaveData ReadPlayer();
    // The stored model, shared and never changed; refreshed by every write.
    std::shared_ptr<const PlayerSaveData> Current();
    // Stores the model, then mirrors it (SaveToServer with no wallet). False when the store failed; nothing
    // is mirrored then, and Current() keeps the old model.
    bool WritePlayer(const PlayerSaveData& model);

    // Reads the stored model, lets `change` alter its ledgers, and writes it.
    bool UpdateLedgers(const std::function<void(PlayerSaveData&)>& change);

    // The document; when none is stored, one is built from the model and the wallet and stored first.
    SaveData ReadDocument();
    bool WriteDocument(const SaveData& document);

    // Mirrors the model and the wallet (each only when given) into the document and to the cloud, as a
    // signed-in player or a guest; a player signed in neither way starts the guest sign-in instead. Offline
    // nothing happens at all. Cloud writes are not awaited; a failed one is made good by the next save.
    void SaveToServer(const std::optional<PlayerSaveData>& model, const std::optional<BoosterCounts>& wallet);
    // Asks the cloud to stamp users/<id>/timeStamp with its time, when online and signed in either way.
    void SaveTimeToServer(const PlayerSaveData& model);

    // The cloud copy of a user's document, for the sign-in.
    enum class CloudCopy { Found, Missing, Damaged, Failed };
    struct CloudRead {
        CloudCopy outcome = CloudCopy::Failed;
        SaveData document;  // when Found
        QString error;      // when Damaged or Failed
    };
    void ReadCloudCopy(const QString& userId, const std::function<void(CloudRead)>& done);

    // The texts kept aside under a key, oldest first.
    std::vector<QString> DamagedTexts(const QString& key) const;

private:
    bool Online() const;
    std::optional<QString> StoredModelText() const;
    PlayerSaveData ReadStoredPlayer(const QString& text);
    // The best model left when "SaveData" is damaged.
    PlayerSaveData RecoverPlayer();
    SaveData BuildDocument();
    void MirrorDocument(const std::optional<PlayerSaveData>& model,
                        const std::optional<BoosterCounts>& wallet);

    Links links;
    std::optional<QString> cachedText;
    uint64_t ledgerRevision = 0;
    std::shared_ptr<const PlayerSaveData> cached;
};
