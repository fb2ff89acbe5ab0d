/*
 * Turns comma-separated text into rows and a row into typed amounts. Load reads a file and hands
 * its text to Parse, which rejects short rows at once; RowRewards relies on that when it indexes
 * cells by header column without a bounds check. Tables filled by other means must keep the same
 * rule.
 */
#include "liveops/reward_table.h"

#include <QFile>
#include <QRegularExpression>

#include "engine/core/content.h"
#include "engine/data/table.h"

RewardTable RewardTable::Parse(const QString& text, const std::string& file, size_t minimumRows) {
    // "\r\n" comes first so that a Windows line end counts as one break; matched as two, it would
    // leave an empty line between rows.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // Drops the one empty piece left by a final line break. Empty text also splits into a single
    // empty piece, so it ends at the missing-header error below.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    if (lines.isEmpty()) throw engine::TableError(file, 0, "the table has no header");
    RewardTable table;
    for (const QString& cell : lines.front().split(',')) table.headers.push_back(cell);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(',');
        if (size_t(cells.size()) < table.headers.size())
            throw engine::TableError(file, int(i) + 1,
                                     "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                         std::to_string(table.headers.size()));
        table.rows.emplace_back(cells.begin(), cells.end());
    }
    if (table.rows.size() < minimumRows)
        throw engine::TableError(file, 0,
                                 "the table has " + std::to_string(table.rows.size()) +
                                     " rows, its callers need " + std::to_string(minimumRows));
    return table;
}

RewardTable RewardTable::Load(const QString& dataFile, size_t minimumRows) {
    const QString path = engine::DataFile(dataFile.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw engine::TableError(path.toStdString(), 0, "cannot be read");
    return Parse(QString::fromUtf8(file.readAll()), path.toStdString(), minimumRows);
}

const std::vector<QString>* RewardTable::Row(int index) const {
    if (index <= 0 || size_t(index) > rows.size()) return nullptr;
    return &rows[size_t(index) - 1];
}

// The match is exact, including case and spaces: "coins" falls through to RECARD.
RewardName KindOfHeader(const QString& header) {
    if (header == QLatin1String("Coins")) return RewardName::COINS;
    if (header == QLatin1String("Re-wind")) return RewardName::REWIND;
    if (header == QLatin1String("Re-roll")) return RewardName::REROLL;
    if (header == QLatin1String("XP")) return RewardName::XP;
    return RewardName::RECARD;
}

// An empty cell or "12.5" gives 0, while "-5" stays -5.
int CellAmount(const QString& cell) {
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok ? value : 0;
}

// A missing row gives nullopt, a row of zeros an empty list. Headers Coins, XP, Re-roll over cells
// 100, 0, 2 give COINS 100 and REROLL 2.
std::optional<std::vector<TableReward>> RowRewards(const RewardTable& table, int index) {
    const std::vector<QString>* row = table.Row(index);
    if (!row) return std::nullopt;
    std::vector<TableReward> rewards;
    for (size_t column = 0; column < table.headers.size(); ++column) {
        const int amount = CellAmount((*row)[column]);
        if (amount != 0) rewards.push_back({KindOfHeader(table.headers[column]), amount});
    }
    return rewards;
}
