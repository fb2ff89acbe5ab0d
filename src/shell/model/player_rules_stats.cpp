// Usage statistics and the profile's favourites, jigsaw progress and the profile itself.
#include <algorithm>
#include <array>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

namespace {

// Adds one use to the entry of `key`, or appends `fresh` when there is none.
template <class Entry, class Key, class Count>
void CountUse(std::vector<Entry>& list, Key Entry::*keyOf, Key key, Count Entry::*countOf, Entry fresh) {
    // `keyOf` serves as the projection, so one linear search fits each record type. `fresh` must
    // already hold `key` and a count of 1, because the appending branch doesn't increment: a first
    // use ends at 1, a second at 2.
    const auto found = std::ranges::find(list, key, keyOf);
    if (found != list.end())
        ++((*found).*countOf);
    else
        list.push_back(std::move(fresh));
}

// The key of the entry with the highest count; among equal counts the earliest.
template <class Entry, class Key, class Count>
Key Favourite(const std::vector<Entry>& list, Key Entry::*keyOf, Count Entry::*countOf, Key none) {
    // A null start lets the first entry win whatever its count, so a list holding only zero counts
    // still yields a key; `none` is returned just for an empty list. The strict comparison keeps
    // the earlier of equals: counts 3, 5, 5 pick the second entry.
    const Entry* best = nullptr;
    for (const Entry& entry : list)
        if (!best || entry.*countOf > (*best).*countOf) best = &entry;
    return best ? (*best).*keyOf : none;
}

}  // namespace

void PlayerSaveData::UpdateFavData(Battlefield battlefield, WarriorType _warriorUsed, PowerType _powerUsed) {
    CountUse(battlefieldDatas, &BattlefieldData::battlefield, battlefield, &BattlefieldData::timesPPlayed,
             BattlefieldData(battlefield, 1));
    // NA is what the favourite getters return for an empty list, so it gets no entry of its own;
    // otherwise "nothing used" could be counted and win as a favourite.
    if (_warriorUsed != WarriorType::NA)
        CountUse(_warriorSelected, &WarriorData::warriorType, _warriorUsed, &WarriorData::warriorSelected,
                 WarriorData(_warriorUsed, 1, false));
    if (_powerUsed != PowerType::NA)
        CountUse(_powerData, &PowerupData::powerType, _powerUsed, &PowerupData::powerupUsed,
                 PowerupData(_powerUsed, 1));
}

LevelMode PlayerSaveData::GetFavLevelMode() const {
    return Favourite(_levelmode, &LevelModeData::mode, &LevelModeData::levelSelected, LevelMode::ThreePlayer);
}

Battlefield PlayerSaveData::GetFavBattlefield() const {
    return Favourite(battlefieldDatas, &BattlefieldData::battlefield, &BattlefieldData::timesPPlayed,
                     Battlefield::NA);
}

WarriorType PlayerSaveData::GetFavWarriore() const {
    return Favourite(_warriorSelected, &WarriorData::warriorType, &WarriorData::warriorSelected,
                     WarriorType::NA);
}

PowerType PlayerSaveData::GetFavPower() const {
    return Favourite(_powerData, &PowerupData::powerType, &PowerupData::powerupUsed, PowerType::NA);
}

// Three powers have their own wording; the rest, including NA when no power was used yet, show
// their enum name. The length is passed along because a string_view need not end in a null
// character.
QString PlayerSaveData::GetFavPowerText() const {
    switch (const PowerType power = GetFavPower()) {
        case PowerType::PlusSix: return QStringLiteral("Plus Six");
        case PowerType::PlusThree: return QStringLiteral("Plus Three");
        case PowerType::Cheatdice: return QStringLiteral("Cheat");
        default: {
            const std::string_view name = Name(power);
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
        }
    }
}

// The list grows by one per call, so comparing for equality logs each milestone as its length is
// reached: going from 3 to 4 logs "Total_Puzzles_Unlocked_5", and going to 5 logs nothing.
void PlayerSaveData::UpdateJigsawLevelData(const PlayerRulesContext& context) {
    _jigsawLevelData.emplace_back();
    // Milestones of unlocked puzzles, by the list's new length.
    static constexpr std::array<std::pair<size_t, const char*>, 4> milestones{{
        {1, "Total_Puzzles_Unlocked_2"},
        {2, "Total_Puzzles_Unlocked_3"},
        {4, "Total_Puzzles_Unlocked_5"},
        {9, "Total_Puzzles_Unlocked_10"},
    }};
    for (const auto& [size, event] : milestones)
        if (_jigsawLevelData.size() == size) context.Log(QString::fromLatin1(event));
}

// Appending one by one keeps a batch from jumping over a milestone length. On an empty list a
// count of 2 passes lengths 1, 2 and 3 and logs the first two events.
void PlayerSaveData::CreateNewJigsaws(int count, const PlayerRulesContext& context) {
    for (int i = 0; i <= count; ++i) UpdateJigsawLevelData(context);
}

void PlayerSaveData::UpdateJigsawSetPieceList(int /*puzzleIndex*/, int isSet) {
    // The piece goes to the first puzzle that is not yet complete; with every puzzle complete, nowhere.
    constexpr size_t solved = 36;
    const auto open = std::ranges::find_if(
        _jigsawLevelData, [](const auto& puzzle) { return puzzle.PiecesSet.size() < solved; });
    if (open == _jigsawLevelData.end()) return;
    open->PiecesSet.push_back(isSet);
    // Only a puzzle below 36 pieces is ever picked, so this holds once per puzzle, on the piece
    // that takes it from 35 to 36, and the total can't count it twice.
    if (open->PiecesSet.size() >= solved) ++totalJigsawSolved;
}

// Empty arguments are treated differently: an empty name keeps the current one, while an empty
// avatar id replaces the current one with "11".
void PlayerSaveData::UpdateProfile(const QString& name, const QString& avatarId) {
    if (!name.isEmpty()) _name = name;
    _avatarId = avatarId.isEmpty() ? QStringLiteral("11") : avatarId;
}
