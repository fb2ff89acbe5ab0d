#pragma once
// Records that the player model and the save document carry for other features: the daily missions'
// baselines, the opponent picker's recent profiles, the rewards-store ledgers and the wallet.
#include <QString>

#include "engine/data/record.h"

struct DailyMissionData {
    // The totals at today's reset, from which today's progress is counted.
    int todayInitalWins = 0;
    int todayInitalPowers = 0;
    int todayInitalCaptures = 0;
    bool adOneUnAvailable = false;
    bool adTwoUnAvailable = false;
    bool adThreeUnAvailable = false;

    DailyMissionData() = default;
    DailyMissionData(int wins, int powers, int captures)
        : todayInitalWins(wins), todayInitalPowers(powers), todayInitalCaptures(captures) {}
    bool operator==(const DailyMissionData&) const = default;
};
ENGINE_RECORD(DailyMissionData, todayInitalWins, todayInitalPowers, todayInitalCaptures, adOneUnAvailable,
              adTwoUnAvailable, adThreeUnAvailable)

// An opponent's shown identity. The flag is the picture's asset address: it matters only while the game
// runs, and nothing reads it back from a save.
struct FakeEnemyProfile {
    QString name;
    QString countryName;
    QString countryFlag;
    bool operator==(const FakeEnemyProfile&) const = default;
};
ENGINE_RECORD(FakeEnemyProfile, name, countryName, countryFlag)

// Coins of one rewards-store currency.
struct PlaySuperOfflineTransaction {
    QString coinId;
    int amount = 0;

    PlaySuperOfflineTransaction() = default;
    PlaySuperOfflineTransaction(QString coinId, int amount) : coinId(std::move(coinId)), amount(amount) {}
    bool operator==(const PlaySuperOfflineTransaction&) const = default;
};
ENGINE_RECORD(PlaySuperOfflineTransaction, coinId, amount)

// The wallet of boosters and coins.
struct BoosterCounts {
    int reRollCount = 0;
    int reCardCount = 0;
    int reWindCount = 0;
    int coinCount = 0;
    bool operator==(const BoosterCounts&) const = default;
};
ENGINE_RECORD(BoosterCounts, reRollCount, reCardCount, reWindCount, coinCount)
