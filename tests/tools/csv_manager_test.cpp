// The balancing log: its two files made once with their header lines, cells placed by row and column name
// as the match raises them on the event bus, repeated summary names filled in turn, and new rows appended
// whole when the log flushes, below whatever the files held.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "match/user_data.h"
#include "support/game.h"
#include "tools/csv_headers.h"
#include "tools/csv_manager.h"

namespace {

QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class BalancingLog : public testing::Test {
protected:
    void SetUp() override {
        CsvManager::folder = dir.path();
        UserData::battlefieldSelected = Battlefield::Thar;
    }
    void TearDown() override {
        CsvManager::folder.clear();
        UserData::battlefieldSelected = Battlefield::NA;
    }
    // A fresh log, enabled on its scene object, as a scene carrying one creates it.
    CsvManager* NewLog() {
        nodes.push_back(engine::Instantiate("ToolsLogFixture"));
        return nodes.back().Find("log").Add<CsvManager>();
    }
    static void Cell(int row, const QString& column, const QString& value, bool summary = false) {
        EventManager::SaveDataToSpecificColumnEventCaller(row, column, value, summary);
    }
    QString Detail() const { return dir.filePath("GameData_Thar.csv"); }
    QString Summary() const { return dir.filePath("GameData_Thar_Summary.csv"); }
    // The cell of a line, by column number counted from 1 as the column lists count them.
    static QString At(const QString& line, int column) { return line.split(',').value(column - 1); }

    test::Game game;
    QTemporaryDir dir;
    std::vector<engine::Node> nodes;
};

TEST_F(BalancingLog, AnArenaPlayedFirstGetsBothFilesWithTheirHeaders) {
    NewLog();
    const QStringList detail = Lines(Detail()), summary = Lines(Summary());
    ASSERT_EQ(detail.size(), 1);
    EXPECT_EQ(detail[0].split(',').size(), 58);
    EXPECT_EQ(At(detail[0], 1), "User Game Count");
    EXPECT_EQ(At(detail[0], 58), "Steps behind leading player");
    ASSERT_EQ(summary.size(), 2);
    const QStringList titles = summary[0].split(','), names = summary[1].split(',');
    ASSERT_EQ(titles.size(), 481);
    ASSERT_EQ(names.size(), 481);
    // The card blocks start where the column list says, and the seat figures end the line.
    const std::pair<int, const char*> starts[] = {{94, "Number of Release Cards"},
                                                  {108, "Number of Shield Cards"},
                                                  {139, "Revive1Success"},
                                                  {144, "Number of Arrows Cards"},
                                                  {166, "Number of Doubler Cards"},
                                                  {292, "Number of High Cards"},
                                                  {398, "Number of Crush Cards"},
                                                  {410, "Number of Cheatdice Cards"},
                                                  {428, "Total Cheatdice Trigg Success"},
                                                  {429, "Power Used"},
                                                  {440, "Roll1or6 Event"},
                                                  {481, "Total no. of times BPS not triggered"}};
    for (const auto& [column, name] : starts) EXPECT_EQ(names[column - 1], name) << "column " << column;
    const QStringList expected = SummaryGroupTitles();
    const int anchors[] = {15, 26, 43, 56, 81, 84, 440, 454, 457, 460, 463};
    int filled = 0;
    for (const QString& title : titles) filled += !title.isEmpty();
    EXPECT_EQ(filled, 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(titles[anchors[i] - 1], expected[i]) << "column " << anchors[i];
}

TEST_F(BalancingLog, ExistingFilesAreLeftAsTheyStand) {
    QFile odd(Detail());
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write("Dice Value,Turn Count\n7,3\n");
    odd.close();
    NewLog();
    EXPECT_EQ(Lines(Detail()), QStringList({"Dice Value,Turn Count", "7,3"}));
    // Its own header line decides the columns, and a new row goes below its rows.
    Cell(2, "Turn Count", "4");
    Cell(1, "Turn Count", "9");  // a row on file already is not rewritten
    nodes.back().Find("log").Get<CsvManager>()->Flush();
    EXPECT_EQ(Lines(Detail()), QStringList({"Dice Value,Turn Count", "7,3", ",4"}));
}

TEST_F(BalancingLog, CellsFillTheirRoundsRowAndNewRowsGoToTheNextLine) {
    CsvManager* log = NewLog();
    Cell(1, "Dice Value", "4");
    Cell(1, "Dice Value", "6");  // the round's last roll stands
    Cell(1, "Turn Count", "0");
    Cell(5, "Turn Count", "1");  // far past the end: the next line all the same
    Cell(-1, "Turn Count", "x");
    Cell(2, "dice value", "x");  // names match exactly
    Cell(2, "Power Used", "Swap,Steal");
    EXPECT_EQ(Lines(Detail()).size(), 1) << "rows wait for the match's end";
    EXPECT_EQ(log->DetailLines(), 3);
    log->Flush();
    const QStringList lines = Lines(Detail());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].split(',').size(), 58);
    EXPECT_EQ(At(lines[1], 6), "6");
    EXPECT_EQ(At(lines[1], 2), "0");
    EXPECT_EQ(At(lines[2], 2), "1");
    // A value is written as given: its comma splits the row's cells from then on.
    EXPECT_EQ(lines[2].split(',').size(), 59);
    EXPECT_EQ(At(lines[2], 11), "Swap");
    EXPECT_EQ(At(lines[2], 12), "Steal");
}

TEST_F(BalancingLog, RepeatedSummaryNamesAreFilledInTurnByEachLog) {
    NewLog();
    for (const char* value : {"a", "b", "c", "d"}) Cell(2, "Human", value, true);
    Cell(2, "Revive1Success", "r", true);
    Cell(2, "Revive1 Success", "x", true);
    Cell(2, "Count of pawn on IMPRIOSON cell", "p", true);
    nodes.back().Destroy();
    game.Step(0.1);  // the scene's end flushes
    QStringList lines = Lines(Summary());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(At(lines[2], 81), "a");
    EXPECT_EQ(At(lines[2], 84), "b");
    EXPECT_EQ(At(lines[2], 463), "c");
    EXPECT_EQ(lines[2].count('d'), 0) << "a fourth write has no column";
    EXPECT_EQ(At(lines[2], 139), "r");
    EXPECT_EQ(At(lines[2], 68), "p");
    EXPECT_EQ(lines[2].count('x'), 0);
    // A new log counts afresh, and starts below the rows on file.
    CsvManager* next = NewLog();
    EXPECT_EQ(next->SummaryLines(), 3);
    Cell(3, "Human", "e", true);
    next->Flush();
    lines = Lines(Summary());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(At(lines[3], 81), "e");
}

TEST_F(BalancingLog, CellsRaisedWithNoLogEnabledAreLost) {
    CsvManager* log = NewLog();
    nodes.back().Find("log").SetActive(false);
    Cell(1, "Dice Value", "3");
    log->Flush();
    EXPECT_EQ(Lines(Detail()).size(), 1);
    nodes.back().Find("log").SetActive(true);
    Cell(1, "Dice Value", "3");
    log->Flush();
    EXPECT_EQ(Lines(Detail()).size(), 2);
}

}  // namespace
