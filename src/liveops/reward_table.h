#pragma once
// A reward table: a header line whose cells name reward kinds, then one reward a line. Cells are taken as
// they stand; one that is not a number gives nothing. The shipped tables are checked when they load, so a
// short row or a table without the rows its callers need stops the start with the file, line and reason.
#include <QString>
#include <optional>
#include <vector>

#include "core/shared_enums.h"

struct RewardTable {
    std::vector<QString> headers;
    std::vector<std::vector<QString>> rows;

    // Splits the text; throws engine::TableError (file, line, reason) when a row has fewer cells than the
    // header, or the table has fewer than `minimumRows` rows.
    static RewardTable Parse(const QString& text, const std::string& file, size_t minimumRows = 0);
    static RewardTable Load(const QString& dataFile, size_t minimumRows = 0);

    // Row n counted from 1; none for 0, a negative index or one past the end.
    const std::vector<QString>* Row(int index) const;
};

// "Coins", "Re-wind", "Re-roll", "K's Gift", "XP"; any other header counts as the re-card.
RewardName KindOfHeader(const QString& header);
// A 32-bit integer cell, or 0.
int CellAmount(const QString& cell);

// One column's reward of a row, in column order.
struct TableReward {
    RewardName kind;
    int amount;
};
// The non-zero columns of row `index`, in column order; none when the row does not exist.
std::optional<std::vector<TableReward>> RowRewards(const RewardTable& table, int index);
