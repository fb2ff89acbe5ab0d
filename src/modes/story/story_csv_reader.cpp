/*
 * Turns the story table's text into the book's pages and counts the puzzles the player's wins have
 * opened. LoadShippedStory reads the file and hands its text to SetTable, and ReadCsv then splits
 * that text and passes each data line to ParseLine. The text is kept, so ReadCsv can run again
 * with new wins without touching the file. Until the first ReadCsv the page list is empty and the
 * count is -1.
 */
#include "modes/story/story_csv_reader.h"

#include <QFile>

#include "engine/core/content.h"
#include "engine/data/table.h"
#include "modes/table_text.h"
#include "shell/user_interface.h"

namespace {

constexpr size_t kNumberColumns = 9;
using table_text::ParseInt;
using table_text::SplitAtCommas;
using table_text::SplitLines;

}  // namespace

StoryCsvReader& StoryCsvReader::Shared() {
    static StoryCsvReader reader;
    return reader;
}

void StoryCsvReader::SetTable(std::string text, std::string file) {
    table = std::move(text);
    fileName = std::move(file);
}

StoryCsvReader::Story StoryCsvReader::ParseLine(const std::string& line, int lineNumber) const {
    Story story;
    for (std::string& field : SplitAtCommas(line)) {
        // The semicolons become commas only after the split, so "Alas; he fled" stays one field
        // and reads "Alas, he fled".
        std::ranges::replace(field, ';', ',');
        story.storyLines.push_back(QString::fromStdString(field));
    }
    if (story.storyLines.size() < kNumberColumns)
        throw engine::TableError(
            fileName, lineNumber,
            fmt::format("a page needs {} fields, this line has {}", kNumberColumns, story.storyLines.size()));
    // Columns count from 0 here but from 1 in the error text, so a bad value in column 6 is
    // reported as field 7. The field count checked above keeps all three lookups in range.
    const auto number = [&](size_t column) {
        const auto value = ParseInt(story.storyLines[column].toStdString());
        if (!value)
            throw engine::TableError(fileName, lineNumber,
                                     fmt::format("field {} is not a whole number", column + 1));
        return *value;
    };
    story.winsReq = number(6);
    story.coinReward = number(7);
    story.xpReward = number(8);
    return story;
}

void StoryCsvReader::ReadCsv(int totalWins) {
    headers.clear();
    levelDetailStrings.clear();
    stories->clear();
    std::vector<std::string> lines = SplitLines(table);
    if (!lines.empty()) headers = SplitAtCommas(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) levelDetailStrings.push_back(lines[i]);
    for (size_t i = 0; i < levelDetailStrings.size(); ++i) {
        // A lone data line makes no book; it stands as an empty page.
        if (i == 0 && levelDetailStrings.size() == 1) {
            stories->push_back({});
            continue;
        }
        stories->push_back(ParseLine(levelDetailStrings[i], int(i) + 2));
    }
    // The closing page is counted too; its wins of 0 balance the start at -1.
    UnlockedPuzzles = -1;
    // Counting starts at 1 to pass over the opening page. With puzzles needing 0, 5 and 10 wins, a
    // closing page at 0 and 5 total wins, three pages match and the result is 2.
    for (size_t i = 1; i < stories->size(); ++i)
        if ((*stories)[i].winsReq <= totalWins) ++UnlockedPuzzles;
}

void StoryCsvReader::ReadCsv() {
    const UserInterface* hub = UserInterface::instance();
    ReadCsv(hub && hub->runTimeData() ? hub->runTimeData()->totalWins : 0);
}

void LoadShippedStory(int totalWins) {
    const std::string name = "story/story.csv";
    QFile file(engine::DataFile(name));
    if (!file.open(QIODevice::ReadOnly)) throw engine::TableError(name, 0, "the story table cannot be read");
    StoryCsvReader& reader = StoryCsvReader::Shared();
    reader.SetTable(file.readAll().toStdString(), name);
    reader.ReadCsv(totalWins);
}
