/*
 * Turns the profile table into two pools, home country and other countries, and hands out one
 * identity at a time. Each pick goes through the same draw, which writes the result into the
 * recent list of the player's model; the next call reads that list to decide which pool to use.
 * Calls for card 1 and card 2 therefore depend on their order, and both change the pools and the
 * model.
 */
#include "menus/opponent_profiles.h"

#include <algorithm>

#include "core/country_data.h"
#include "engine/data/random.h"
#include "engine/data/table.h"

FProfileReader::FProfileReader(const engine::Table& profileCsv, const CountryData& countries) {
    for (const auto& row : profileCsv) {
        row.Require(3);
        FakeEnemyProfile profile{
            QString::fromStdString(row.Text(0)), QString::fromStdString(row.Text(2)), {}};
        const int country = countries.GetCountryIndex(profile.countryName);
        // The flag is looked up from the country index, so it has to be set before the profile is
        // moved into its group.
        profile.countryFlag = countries.GetFlag(country);
        (country == 0 ? indianProfiles : nonIndianProfiles).push_back(std::move(profile));
    }
    if (indianProfiles.empty() || nonIndianProfiles.empty())
        throw engine::TableError(profileCsv.File(), 0, "both the home and the other countries need profiles");
}

FProfileReader FProfileReader::FromDataFile(const CountryData& countries) {
    return FProfileReader(engine::Table::Load("opponents/profiles.csv"), countries);
}

FakeEnemyProfile FProfileReader::GetIndianEnemyProfile(PlayerSaveData& model, engine::Random& random) {
    return Pick(indianProfiles, model, random);
}

FakeEnemyProfile FProfileReader::GetNonIndianEnemyProfile(PlayerSaveData& model, engine::Random& random) {
    return Pick(nonIndianProfiles, model, random);
}

FakeEnemyProfile FProfileReader::GetRandomEnemyProfile(int enemyIndex, LevelMode mode, PlayerSaveData& model,
                                                       engine::Random& random) {
    // The roll is drawn even when the saved picks decide the group, so a call uses the same number
    // of random draws up to this point either way.
    const int r = random.Range(1, 101);
    const auto& saved = model.fakeEnemyProfiles;
    // With recent picks A and B, card 1 takes the opposite group of A and the list becomes B, C.
    // Card 2 then reads C, so it is the opposite of the new card 1, not of B.
    if (!saved.empty() && enemyIndex >= 1 && size_t(enemyIndex) <= saved.size()) {
        return IsHomeProfile(saved[size_t(enemyIndex - 1)]) ? GetNonIndianEnemyProfile(model, random)
                                                            : GetIndianEnemyProfile(model, random);
    }
    return r < indianProfilePercentage(mode) ? GetIndianEnemyProfile(model, random)
                                             : GetNonIndianEnemyProfile(model, random);
}

int FProfileReader::indianProfilePercentage(LevelMode mode) {
    return mode == LevelMode::ThreePlayer ? 50 : 70;
}

// A group never loses its last profile, so that a very long run of the program still finds one.
FakeEnemyProfile FProfileReader::Pick(std::vector<FakeEnemyProfile>& group, PlayerSaveData& model,
                                      engine::Random& random) {
    auto& recent = model.fakeEnemyProfiles;
    const size_t first = random.PickIndex(group.size());
    const bool repeated =
        std::ranges::find(recent, group[first].name, &FakeEnemyProfile::name) != recent.end();
    // Only a repeated name shrinks the group, and the draw below may still land on another recent
    // name, as it is not checked again.
    if (repeated && group.size() > 1) group.erase(group.begin() + ptrdiff_t(first));
    FakeEnemyProfile result = random.Pick(group);
    recent.push_back(result);
    if (recent.size() > 2) recent.erase(recent.begin());
    return result;
}

bool IsHomeProfile(const FakeEnemyProfile& profile) {
    return profile.countryName == QStringLiteral("India");
}
