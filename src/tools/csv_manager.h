#pragma once
// The balancing log of a scene that carries it: two comma-separated files per arena in the data folder, a
// detail file ("GameData_<arena>.csv", one row per round below its line of 58 names) and a summary file
// ("GameData_<arena>_Summary.csv", one row per match below a line of group titles and a line of 481 names).
// Creating the log makes the files that are missing; while it is enabled it takes every cell that the match
// driver, the seats and the dice raise on the event bus. Cells are written as given, without quoting.
//
// The files are never rewritten: rows that are new to a file are kept in memory until `Flush`, which appends
// them whole, so a long run costs in proportion to its rows and a killed run leaves whole rows behind. A
// cell for a row already on file is dropped. The scene's end flushes too.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "engine/runtime/behaviour.h"

class CsvManager : public engine::Behaviour {
public:
    CsvManager();
    ~CsvManager() override;

    // Where the files go: the services' data folder while this is empty.
    static inline QString folder;
    static QString DetailFileName(const QString& battlefield);
    static QString SummaryFileName(const QString& battlefield);
    // Makes the arena's files that are missing (an existing file is never touched) and counts their lines.
    // Waking opens the files of the arena the match set-up holds.
    void Open(const QString& inFolder, const QString& battlefield);

    // One cell: `row` counts the file's lines from 0, the column is the first with that name in the detail
    // file, or in the summary the next occurrence of that name not yet written by this log.
    void SaveDataToSpecificColumn(int row, const QString& headerName, const QString& newData, bool isSummary);
    // Appends the rows held in memory to both files.
    void Flush();

    QString csvFilePath, SummaryCsvFilePath;
    // The lines each file has, with those held in memory.
    int DetailLines() const { return detail.LineCount(); }
    int SummaryLines() const { return summary.LineCount(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LogFile {
        QString path;
        QStringList header;         // the line of column names
        int linesOnFile = 0;        // lines the file holds
        std::vector<QString> held;  // new lines, not yet appended
        bool exists = false;
        int LineCount() const { return linesOnFile + int(held.size()); }
        void Write(int row, qsizetype column, const QString& value);
        void Flush();
    };
    void Subscribe(bool on);

    LogFile detail, summary;
    QHash<QString, qsizetype> detailColumns;                // a name's first column
    QHash<QString, std::vector<qsizetype>> summaryColumns;  // every column of a name, in order
    QHash<QString, int> summaryWrites;                      // the summary writes of a name so far
    bool subscribed = false;
};
