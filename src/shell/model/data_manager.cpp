/*
 * Builds the save store from the platform services when the manager wakes, and splits each server
 * time stamp into a date and two-digit time texts.
 */
#include "shell/model/data_manager.h"

#include "engine/core/clock.h"
#include "platform/services.h"

ENGINE_BEHAVIOUR(DataManager);

void DataManager::Awake() {
    SingletonBaseClass::Awake();
    // A duplicate manager leaves here without a store, so saves() may be used only on the
    // instance.
    if (!IsInstance()) return;
    auto& services = platform::services();
    store = std::make_unique<SaveStore>(SaveStore::Links{
        .preferences = &services.preferences(),
        .cloud = &services.cloud(),
        .network = &services.reachability(),
        .wallet = [this] { return walletSource ? walletSource() : BoosterCounts{}; },
        .startGuestSignIn =
            [this] {
                // The hook is looked up at the call, so it may be plugged in after the store is
                // built.
                if (startGuestSignIn) startGuestSignIn();
            },
        .renewGamesSignIn =
            [this] {
                if (renewGamesSignIn) renewGamesSignIn();
            },
    });
}

void DataManager::SetServerDate(const QDateTime& utc) {
    currentDate = utc.toUTC();
    currentDateReadAt = engine::clock().RealTime();
    gameDate = currentDate.toString(QStringLiteral("yyyy - MM - dd"));
    hourTime = currentDate.toString(QStringLiteral("HH"));
    minTime = currentDate.toString(QStringLiteral("mm"));
    secTime = currentDate.toString(QStringLiteral("ss"));
}
