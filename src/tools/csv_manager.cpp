/*
 * Collects cells raised on the event bus into rows held in memory and appends them to two files.
 * `Open` must come first: it creates absent files, counts their lines and maps header names to
 * columns. Each cell then passes through `SaveDataToSpecificColumn`, which finds the column, to
 * `LogFile::Write`, which finds or starts the row. Row numbers count file lines and held lines
 * together, so a flush does not shift them.
 */
#include "tools/csv_manager.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/event_manager.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "tools/csv_headers.h"

namespace {

// The lines of a file and its first `keep` lines, read without holding the rest.
int CountLines(QFile& file, QStringList& first, int keep) {
    int lines = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Line ends are stripped, carriage returns included, or the last column's name would not
        // match.
        if (lines < keep) first << QString::fromUtf8(line).remove('\n').remove('\r');
        ++lines;
    }
    return lines;
}

bool CreateFile(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const QString& line : lines) file.write((line + '\n').toUtf8());
    return file.commit();
}

}  // namespace

CsvManager::CsvManager() = default;
CsvManager::~CsvManager() {
    // Repeats what `OnDestroy` does; a second call finds nothing subscribed and, once the rows are
    // written, nothing held.
    Subscribe(false);
    Flush();
}

QString CsvManager::DetailFileName(const QString& battlefield) {
    return "GameData_" + battlefield + ".csv";
}

QString CsvManager::SummaryFileName(const QString& battlefield) {
    return "GameData_" + battlefield + "_Summary.csv";
}

void CsvManager::Awake() {
    const std::string_view arena = Name(UserData::battlefieldSelected);
    // The view's length is passed along because a string view need not end in a null character.
    Open(folder.isEmpty() ? platform::services().dataFolder() : folder,
         QString::fromUtf8(arena.data(), qsizetype(arena.size())));
}

void CsvManager::Open(const QString& inFolder, const QString& battlefield) {
    // Must come before the logs are reset below, which would discard rows still held for the
    // previous files.
    Flush();
    const QDir dir(inFolder);
    csvFilePath = dir.filePath(DetailFileName(battlefield));
    SummaryCsvFilePath = dir.filePath(SummaryFileName(battlefield));
    const QStringList detailNames = DetailHeaders(), summaryNames = SummaryHeaders();
    if (!QFile::exists(csvFilePath)) CreateFile(csvFilePath, {detailNames.join(',')});
    if (!QFile::exists(SummaryCsvFilePath))
        CreateFile(SummaryCsvFilePath,
                   {SummaryTitleCells(summaryNames, SummaryGroupTitles()).join(','), summaryNames.join(',')});

    // The columns come from the files' own header lines, as they stand.
    auto read = [](LogFile& log, const QString& path, int headerLine) {
        // Resets every field, so a file that cannot be opened keeps `exists` false and its cells
        // are dropped.
        log = {.path = path};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        QStringList first;
        log.linesOnFile = CountLines(file, first, headerLine + 1);
        log.exists = true;
        if (first.size() > headerLine) log.header = first[headerLine].split(',');
    };
    read(detail, csvFilePath, 0);
    read(summary, SummaryCsvFilePath, 1);
    detailColumns.clear();
    summaryColumns.clear();
    summaryWrites.clear();
    // Runs backwards so that the first column wins: for a name at 3 and 9, the 9 is stored and
    // then replaced by 3.
    for (qsizetype i = detail.header.size() - 1; i >= 0; --i) detailColumns[detail.header[i]] = i;
    for (qsizetype i = 0; i < summary.header.size(); ++i) summaryColumns[summary.header[i]].push_back(i);
}

void CsvManager::OnEnable() {
    Subscribe(true);
}

void CsvManager::OnDisable() {
    Subscribe(false);
}

void CsvManager::OnDestroy() {
    Subscribe(false);
    Flush();
}

void CsvManager::Subscribe(bool on) {
    // Keeps the handler from being subscribed twice, which would use up two summary occurrences
    // for one cell.
    if (on == subscribed) return;
    subscribed = on;
    if (on)
        EventManager::SaveDataToSpecificColumnEvent.Subscribe(this, &CsvManager::SaveDataToSpecificColumn);
    else
        EventManager::SaveDataToSpecificColumnEvent.Unsubscribe(this, &CsvManager::SaveDataToSpecificColumn);
}

void CsvManager::SaveDataToSpecificColumn(int row, const QString& headerName, const QString& newData,
                                          bool isSummary) {
    LogFile& log = isSummary ? summary : detail;
    if (!log.exists || log.LineCount() == 0) return;
    qsizetype column = -1;
    if (isSummary) {
        // The n-th write of a name goes to its n-th column; later ones find none.
        const int n = summaryWrites[headerName]++;
        // The count has already gone up, so a write dropped below still uses its occurrence.
        // Counts belong to the name, not the row, and restart only in `Open`.
        const auto found = summaryColumns.constFind(headerName);
        if (found != summaryColumns.cend() && n < int(found->size())) column = (*found)[size_t(n)];
    } else {
        column = detailColumns.value(headerName, -1);
    }
    if (row < 0 || column < 0) return;
    log.Write(row, column, newData);
}

void CsvManager::LogFile::Write(int row, qsizetype column, const QString& value) {
    if (row < linesOnFile) return;  // on file already: never rewritten
    if (row < LineCount()) {
        // With 2 lines on file and 3 held, row 4 is held[2], and row 5 starts a new line.
        QString& line = held[size_t(row - linesOnFile)];
        // The row is split again for each cell, so a value must contain no comma or the cells
        // after it move.
        QStringList cells = line.split(',');
        if (column >= cells.size()) return;
        cells[column] = value;
        line = cells.join(',');
        return;
    }
    // A row past the end becomes the next line, however far past it lies.
    QStringList cells(header.size());
    // A new row has one empty cell for each header name; a column outside it adds no row.
    if (column >= cells.size()) return;
    cells[column] = value;
    held.push_back(cells.join(','));
}

void CsvManager::Flush() {
    detail.Flush();
    summary.Flush();
}

void CsvManager::LogFile::Flush() {
    if (held.empty()) return;
    QByteArray text;
    for (const QString& line : held) text += (line + '\n').toUtf8();
    QFile file(path);
    // Rows stay held when the file cannot be opened, so a later flush can try again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(text);
    // Moves the rows from held to on file: the total stays the same, but `Write` no longer changes
    // them.
    linesOnFile += int(held.size());
    held.clear();
}
ENGINE_BEHAVIOUR(CsvManager);
