#pragma once
// The column names of the two balancing-log files: the detail file's 58 (one row per round) and the summary
// file's 481 (one row per match, several names repeated, each occurrence a column of its own), with the 11
// group titles that stand above the summary's anchor columns.
#include <QStringList>

QStringList DetailHeaders();
QStringList SummaryHeaders();
QStringList SummaryGroupTitles();
// The summary's title line: a title above each anchor column, in order, and empty cells elsewhere.
QStringList SummaryTitleCells(const QStringList& headers, const QStringList& titles);
