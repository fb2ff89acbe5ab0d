#pragma once
// The fake identities of the bots: a shown name and a country, from data/opponents/profiles.csv (name, an
// unread column, country). Profiles of the home country (country 0, "India", or a name the country list
// lacks) form one group and all others the second; picks alternate between the two so that a player meets
// both. The groups shrink while the program runs, as picks that repeat a recent name are dropped.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "shell/model/outside_records.h"
#include "shell/model/player_save_data.h"

class CountryData;
namespace engine {
class Random;
class Table;
}  // namespace engine

class FProfileReader {
public:
    FProfileReader(const engine::Table& profileCsv, const CountryData& countries);
    static FProfileReader FromDataFile(const CountryData& countries);

    // Each pick draws from its group, drops the draw when its name is among the model's recent picks and
    // draws again; the result is appended to `fakeEnemyProfiles` (the last two kept). The caller saves.
    FakeEnemyProfile GetIndianEnemyProfile(PlayerSaveData& model, engine::Random& random);
    FakeEnemyProfile GetNonIndianEnemyProfile(PlayerSaveData& model, engine::Random& random);
    // Card 1 or 2: the opposite group of the recent pick at that place, or by chance when there is none.
    FakeEnemyProfile GetRandomEnemyProfile(int enemyIndex, LevelMode mode, PlayerSaveData& model,
                                           engine::Random& random);
    // The home group's chance in percent: 50 against two opponents' mode, else 70.
    static int indianProfilePercentage(LevelMode mode);

    std::vector<FakeEnemyProfile> indianProfiles, nonIndianProfiles;

private:
    FakeEnemyProfile Pick(std::vector<FakeEnemyProfile>& group, PlayerSaveData& model,
                          engine::Random& random);
};

// Whether a profile is of the home country, as the identity rules compare it.
bool IsHomeProfile(const FakeEnemyProfile& profile);
