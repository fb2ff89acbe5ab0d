#pragma once
// The level table of an arena: one CSV file per arena under data/levels/, a header line and then one row per
// level in road order. Columns: name, "Bonus" or anything else, initial difficulty, then the obstacle-slot
// numbers of the board's cells, ";"-separated, for safe cells, prisons, springs, spikes and boulders. The
// first-match table has the same form; only its first row is used.
#include <QString>
#include <string>
#include <vector>

#include "core/level_details.h"
#include "core/shared_enums.h"

namespace engine {
class Table;
class TableRow;
}  // namespace engine

// One level row. A bonus row reads only its name and mark; a normal row needs all eight columns. A row that
// does not fit throws engine::TableError with the file and the line.
LevelDetails ReadLevelRow(const engine::TableRow& row);
std::vector<LevelDetails> ReadLevelTable(const engine::Table& table);

// The table's name below data/, as "levels/thar.csv".
std::string LevelTableName(Battlefield battlefield);
// The shipped table of an arena, and the first match's level.
std::vector<LevelDetails> LoadLevelTable(Battlefield battlefield);
LevelDetails LoadFirstMatchLevel();

// The road's difficulty label: "Bonus Level", or "Easy", "Challenging" or "Hard" by the initial difficulty.
QString DifficultyLabel(const LevelDetails& level);
