#pragma once
// The single manager of the save document and the cloud writes; it also keeps the last server date for the
// countdowns and the daily resets. The save logic is SaveStore's; the wallet and the sign-in manager plug in
// their parts when they wake.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/singleton.h"
#include "shell/model/save_store.h"

class DataManager : public SingletonBaseClass<DataManager> {
public:
    // The server date of the last successful read. Before any, the earliest date there is, so that every
    // end date lies ahead of it.
    QDateTime currentDate = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    QString gameDate = QStringLiteral("0001 - 01 - 01");  // "yyyy - MM - dd"
    QString hourTime = QStringLiteral("00");              // "HH"
    QString minTime = QStringLiteral("00");               // "mm"
    QString secTime = QStringLiteral("00");               // "ss"
    // The engine's real time at which `currentDate` was taken, so that the date can be carried forward.
    double currentDateReadAt = 0;

    // Plugged in by the wallet and the sign-in manager; empty ones do nothing (an empty wallet reads as 0).
    std::function<BoosterCounts()> walletSource;
    std::function<void()> startGuestSignIn;
    std::function<void()> renewGamesSignIn;

    SaveData _saveData() { return saves().ReadDocument(); }
    void _saveData(const SaveData& document) { saves().WriteDocument(document); }

    void SaveToServer(const std::optional<PlayerSaveData>& playerSaveData,
                      const std::optional<BoosterCounts>& boosterCounts = std::nullopt) {
        saves().SaveToServer(playerSaveData, boosterCounts);
    }
    void SaveTimeToServer(const PlayerSaveData& playerSaveData) { saves().SaveTimeToServer(playerSaveData); }

    // Takes a server time stamp (UTC) into the date and its parts.
    void SetServerDate(const QDateTime& utc);

    SaveStore& saves() { return *store; }

protected:
    void Awake() override;

private:
    std::unique_ptr<SaveStore> store;
};
