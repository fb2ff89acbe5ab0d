/*
 * Turns the arena CSV tables into typed entries and finds entries by battlefield or by mode and
 * layout. Both loaders pass their cells through the same strict converters, so a misspelt enum or
 * flag is reported through its row instead of becoming a default. Rows keep their file order, and
 * the lookups return the first match.
 */
#include "menus/arena_tables.h"

#include <algorithm>

#include "engine/data/table.h"
#include "match/board/match_types.h"

namespace {

// The position of a name in the array becomes the enum value, so the array must follow the enum's
// order from 0 without gaps. "Jigsaws" in kSourceNames, for example, is at index 1 and gives
// SourceofUnlock(1).
template <typename Enum, size_t N>
Enum EnumCell(const engine::TableRow& row, std::string_view column,
              const std::array<std::string_view, N>& names) {
    const std::string& text = row.Text(column);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return Enum(i);
    row.Fail(fmt::format("{}: \"{}\" is not a known value", column, text));
}

// Reordering these names would silently change what each table row means.
constexpr std::array<std::string_view, 4> kSourceNames = {"BattleWins", "Jigsaws", "NA", "Purchase"};

// The match is exact and case-sensitive: "Yes" or an empty cell fails the row.
bool BoolCell(const engine::TableRow& row, std::string_view column) {
    const std::string& text = row.Text(column);
    if (text == "yes") return true;
    if (text == "no") return false;
    row.Fail(fmt::format("{}: \"{}\" is neither yes nor no", column, text));
}

}  // namespace

std::vector<ArenaEntry> LoadArenaEntries() {
    std::vector<ArenaEntry> arenas;
    for (const auto& row : engine::Table::Load("arenas/arenas.csv")) {
        // The reference is good only within this pass, since the next emplace_back may move the
        // entries.
        ArenaEntry& arena = arenas.emplace_back();
        arena.name = QString::fromStdString(row.Text("name"));
        arena.battlefield = EnumCell<Battlefield>(row, "battlefield", kBattlefieldNames);
        arena.levelIndex = row.Int("levelIndex");
        arena.mode = EnumCell<LevelMode>(row, "mode", kLevelModeNames);
        arena.layoutType = EnumCell<LayoutType>(row, "layoutType", kLayoutTypeNames);
        arena.canBuy = BoolCell(row, "canBuy");
        arena.arenaBuyPrice = row.Int("arenaBuyPrice");
        arena.arenaRepairPrice = row.Int("arenaRepairPrice");
        arena.arenaNightPrice = row.Int("arenaNightPrice");
    }
    return arenas;
}

// The pointer refers into the caller's vector, so it holds only while that vector lives and is not
// resized.
const ArenaEntry* FindArena(const std::vector<ArenaEntry>& arenas, Battlefield battlefield) {
    const auto found = std::ranges::find(arenas, battlefield, &ArenaEntry::battlefield);
    return found == arenas.end() ? nullptr : &*found;
}

const ArenaEntry* FindArena(const std::vector<ArenaEntry>& arenas, LevelMode mode, LayoutType layout) {
    const auto found = std::ranges::find_if(
        arenas, [&](const ArenaEntry& arena) { return arena.mode == mode && arena.layoutType == layout; });
    return found == arenas.end() ? nullptr : &*found;
}

ArenaProgressionData LoadArenaProgressionFile(std::string_view name) {
    ArenaProgressionData data;
    for (const auto& row : engine::Table::Load(name)) {
        ArenaProgressionData::Arena& arena = data.Arenas.emplace_back();
        arena.Name = QString::fromStdString(row.Text("Name"));
        arena.layoutType = EnumCell<LayoutType>(row, "layoutType", kLayoutTypeNames);
        arena.levelMode = EnumCell<LevelMode>(row, "levelMode", kLevelModeNames);
        arena.sourceofUnlock = EnumCell<SourceofUnlock>(row, "sourceofUnlock", kSourceNames);
        arena.valueRequired = row.Int("valueRequired");
    }
    return data;
}

ArenaProgressionData LoadArenaProgressionProd() {
    return LoadArenaProgressionFile("arenas/progression_prod.csv");
}

ArenaProgressionData LoadArenaProgressionTest() {
    return LoadArenaProgressionFile("arenas/progression_test.csv");
}

// The choice is made at each call and nothing is cached, so a changed flag takes effect at the
// next load.
ArenaProgressionData LoadArenaProgression(bool arenaUnlockTestValues) {
    return arenaUnlockTestValues ? LoadArenaProgressionTest() : LoadArenaProgressionProd();
}
