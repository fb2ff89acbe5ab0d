/*
 * Turns the CSV level tables into LevelDetails and words their difficulty for the road. The
 * loaders find and open a table, then pass its rows one at a time to the same row reader, so the
 * arena tables and the first-match table follow the same format rules.
 */
#include "menus/level_table.h"

#include <QString>
#include <utility>

#include "engine/data/table.h"

namespace {

// The columns of the obstacle lists in the order their entries are appended: where one cell is listed
// under several kinds, the earliest entry decides.
constexpr std::pair<size_t, SpecialCellType> kObstacleColumns[] = {
    {3, SpecialCellType::SAFECELL},  {5, SpecialCellType::SPRING}, {6, SpecialCellType::SPIKE},
    {4, SpecialCellType::IMPRISION}, {7, SpecialCellType::CAUGHT},
};

}  // namespace

LevelDetails ReadLevelRow(const engine::TableRow& row) {
    // Two columns are enough to tell a bonus row, so the full width is demanded only after that
    // test; a short bonus row stays legal.
    row.Require(2);
    LevelDetails level(QString::fromStdString(row.Text(0)));
    if (row.Text(1) == "Bonus") {
        level.isBonusLevel = true;
        return level;
    }
    row.Require(8);
    level.initailDiffculty = row.Int(2);
    // With safe cells "3;7" and springs "7" the list becomes 3 safe, 7 safe, 7 spring, so cell 7
    // counts as safe.
    for (const auto& [column, kind] : kObstacleColumns)
        for (int cell : row.Ints(column)) level.obstaclesData.emplace_back(cell, kind);
    return level;
}

std::vector<LevelDetails> ReadLevelTable(const engine::Table& table) {
    std::vector<LevelDetails> levels;
    levels.reserve(table.size());
    for (const auto& row : table) levels.push_back(ReadLevelRow(row));
    return levels;
}

std::string LevelTableName(Battlefield battlefield) {
    return "levels/" + QString::fromUtf8(Name(battlefield)).toLower().toStdString() + ".csv";
}

std::vector<LevelDetails> LoadLevelTable(Battlefield battlefield) {
    return ReadLevelTable(engine::Table::Load(LevelTableName(battlefield)));
}

LevelDetails LoadFirstMatchLevel() {
    const engine::Table table = engine::Table::Load("levels/first_match.csv");
    if (table.empty()) throw engine::TableError(table.File(), 0, "the first match needs a level row");
    return ReadLevelRow(table[0]);
}

QString DifficultyLabel(const LevelDetails& level) {
    if (level.isBonusLevel) return QStringLiteral("Bonus Level");
    // Values without a case, such as 2, 4 or a negative one, read as Challenging.
    switch (level.initailDiffculty) {
        case 0:
        case 1: return QStringLiteral("Easy");
        case 3: return QStringLiteral("Hard");
        default: return QStringLiteral("Challenging");
    }
}
