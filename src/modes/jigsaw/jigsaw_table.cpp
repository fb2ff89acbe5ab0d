/*
 * Turns the puzzle files and the jigsaw table into the list of puzzles the mode shows, each with
 * its unlocked pieces and the wins still needed. The loader's link first parses puzzles into
 * jigSawSOs; then the table text is stored and StartReading matches its rows to those puzzles by
 * header, filling runtimeJigSawSOs in table order. Both lists share the same puzzle objects, so a
 * later reading with more wins updates them in place. Puzzles must therefore be loaded before the
 * table is read. Bad data throws engine::TableError, which only the link's load step catches.
 */
#include "modes/jigsaw/jigsaw_table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>

#include "core/event_manager.h"
#include "engine/core/content.h"
#include "engine/data/log.h"
#include "engine/data/table.h"
#include "modes/table_text.h"
#include "shell/jigsaw_assets.h"
#include "shell/user_interface.h"

namespace {

// A line with fewer cells is refused; cells beyond these are ignored.
constexpr size_t kCells = 8;
constexpr int kWinReqLimit = 10'000'000;

using table_text::ParseInt;
using table_text::SplitAtCommas;
using table_text::SplitLines;

}  // namespace

// Cells are numbered row by row from the top left, and y grows downwards as a negative number.
// Index kSide + 2 is row 1, column 2, so its centre is (2.5, -1.5) times kCell.
QVector2D jigsaw_board::CellCentre(int index) {
    const int row = index / kSide, column = index % kSide;
    return {(float(column) + 0.5f) * kCell, -(float(row) + 0.5f) * kCell};
}

// Wins left to the first batch not yet reached, where 0 means reached; this relies on the
// thresholds rising. With 12 wins and thresholds 5, 10 and 20 the first two are 0 and the answer
// is 8. Once all are reached it is 0.
int JigSawSO::NextBatchWins() const {
    if (unlockWinReq != 0) return unlockWinReq;
    if (WinReq2 != 0) return WinReq2;
    return winsRequired;
}

// Pieces unlock in the order of the puzzle file, so these are the first unlockedPieces entries:
// with an order starting 14, 3, 20 and two unlocked, the result is 14 and 3.
std::vector<int> JigSawSO::UnlockedIndexes() const {
    std::vector<int> indexes;
    // A negative count would become huge as size_t, hence the max; the min covers a table that
    // unlocks more pieces than the puzzle has.
    const size_t count = std::min(JigSawDetails.size(), size_t(std::max(0, unlockedPieces)));
    for (size_t i = 0; i < count; ++i) indexes.push_back(JigSawDetails[i].Index);
    return indexes;
}

JigSawSO JigSawSO::Parse(const QByteArray& json, const std::string& file) {
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError) throw engine::TableError(file, 0, "not a JSON object");
    JigSawSO puzzle;
    puzzle.Header = root["header"].toString();
    puzzle.normalSprite = root["picture"].toString();
    puzzle.blurSprite = root["blurPicture"].toString();
    puzzle.Description = root["description"].toString();
    puzzle.seed = root["seed"].toInt();
    // Valid JSON that is not an object gives an empty root, so it is refused here rather than by
    // the parse check.
    if (puzzle.Header.isEmpty() || puzzle.normalSprite.isEmpty())
        throw engine::TableError(file, 0, "a puzzle needs a header and a picture");
    std::vector<bool> seen(jigsaw_board::kPieces, false);
    for (const QJsonValue value : root["order"].toArray()) {
        // Text, fractions and other values that are not whole numbers become -1 and fail the range
        // test below.
        const int index = value.toInt(-1);
        if (index < 0 || index >= jigsaw_board::kPieces || seen[size_t(index)])
            throw engine::TableError(file, 0, "the unlock order must name every cell 0 to 35 once");
        seen[size_t(index)] = true;
        puzzle.JigSawDetails.push_back({index, jigsaw_board::CellCentre(index)});
    }
    // The loop has already refused repeats and cells out of range, so the right count proves that
    // each cell is named once. A missing order ends here with a count of 0.
    if (puzzle.JigSawDetails.size() != size_t(jigsaw_board::kPieces))
        throw engine::TableError(file, 0, "the unlock order must name every cell 0 to 35 once");
    return puzzle;
}

JigsawCsvReader& JigsawCsvReader::Shared() {
    static JigsawCsvReader reader;
    return reader;
}

// Only stores the text; nothing is parsed or checked until StartReading.
void JigsawCsvReader::SetTable(std::string text, std::string file) {
    table = std::move(text);
    fileName = std::move(file);
}

// Rebuilds all results from the stored text, so it can run again whenever the wins change. The
// loaded puzzles in jigSawSOs are kept, as the rows are matched against them.
void JigsawCsvReader::StartReading(int totalWins) {
    headers.clear();
    levelDetailStrings.clear();
    runtimeJigSawSOs.clear();
    TotalUnlockedPieces = 0;
    const std::vector<std::string> lines = SplitLines(table);
    if (!lines.empty()) headers = SplitAtCommas(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) levelDetailStrings.push_back(lines[i]);
    for (size_t r = 0; r < levelDetailStrings.size(); ++r) {
        const std::vector<std::string> cells = SplitAtCommas(levelDetailStrings[r]);
        const int line = int(r) + 2;
        if (cells.size() < kCells)
            throw engine::TableError(
                fileName, line,
                fmt::format("a puzzle needs {} cells, this line has {}", kCells, cells.size()));
        ReadRow(cells, int(r), line, totalWins);
    }
    // Reached only when every row was read, as a bad row throws before it.
    EventManager::InitializeJigsawNotiEventCaller();
}

// Joins one row to the first loaded puzzle with its header that no earlier row has taken, so two
// rows with the same name take two different puzzles.
void JigsawCsvReader::ReadRow(const std::vector<std::string>& cells, int row, int line, int wins) {
    const auto number = [&](size_t column) {
        const auto value = ParseInt(cells[column]);
        if (!value)
            throw engine::TableError(fileName, line,
                                     fmt::format("cell {} is not a whole number", column + 1));
        return *value;
    };
    const int frequency = number(4);
    const QString name = QString::fromStdString(cells[1]);
    JigSawSO* target = nullptr;
    for (const auto& puzzle : jigSawSOs) {
        if (puzzle->Header != name || std::ranges::find(runtimeJigSawSOs, puzzle) != runtimeJigSawSOs.end())
            continue;
        runtimeJigSawSOs.push_back(puzzle);
        target = puzzle.get();
        target->unlockFrequency = frequency;
        // This is the table row, not the place in runtimeJigSawSOs. If row 1 has no loaded puzzle,
        // the puzzle of row 2 sits at place 1 but keeps index 2.
        target->PUZZLEINDEX = row;
        break;
    }
    // A row without a loaded puzzle is still read into a throwaway, so its numbers are checked and
    // its pieces count in TotalUnlockedPieces.
    JigSawSO scratch;
    JigSawSO& so = target ? *target : scratch;
    if (!cells[2].empty()) {
        std::string text = cells[2];
        // Commas separate the cells, so the table writes a comma inside a description as a
        // semicolon. An empty cell keeps the description from the puzzle file.
        std::ranges::replace(text, ';', ',');
        so.Description = QString::fromStdString(text);
    }
    int reached = 0;
    // Each filled cell is the total of wins that unlocks one more batch. With 30 wins, a frequency
    // of 12 and thresholds 10, 25 and 50, two batches are reached: 24 pieces are unlocked and
    // winsRequired ends at 20, the remainder of the last filled cell.
    for (size_t k = 5; k <= 7; ++k) {
        if (cells[k].empty()) continue;
        const int threshold = number(k);
        const int remaining = wins >= threshold ? 0 : threshold - wins;
        if (remaining == 0) {
            TotalUnlockedPieces += frequency;
            ++reached;
        }
        if (k == 5) so.unlockWinReq = std::clamp(remaining, 0, kWinReqLimit);
        if (k == 6) so.WinReq2 = std::clamp(remaining, 0, kWinReqLimit);
        so.winsRequired = remaining;
    }
    so.unlockedPieces = frequency * reached;
}

void JigsawCsvReader::StartReading() {
    const UserInterface* hub = UserInterface::instance();
    // Without a hub or save data the player counts as having no wins, so batches with a threshold
    // above 0 stay locked.
    StartReading(hub && hub->runTimeData() ? hub->runTimeData()->totalWins : 0);
}

void LoadShippedJigsawTable() {
    const std::string name = "jigsaw/jigsaw.csv";
    QFile file(engine::DataFile(name));
    if (!file.open(QIODevice::ReadOnly)) throw engine::TableError(name, 0, "the jigsaw table cannot be read");
    JigsawCsvReader::Shared().SetTable(file.readAll().toStdString(), name);
}

std::shared_ptr<JigSawSO> LoadShippedPuzzle(const QString& address) {
    const std::string name = address.toStdString() + ".json";
    QFile file(engine::DataFile(name));
    if (!file.open(QIODevice::ReadOnly)) throw engine::TableError(name, 0, "the puzzle cannot be read");
    return std::make_shared<JigSawSO>(JigSawSO::Parse(file.readAll(), name));
}

namespace {

// Fills the hub loader's link when the program starts.
const bool linked = [] {
    JigsawAssetLink& link = JigsawAssetLink::Get();
    // runtimeJigSawSOs keeps its shared pointers here, so puzzles already listed stay alive until
    // the next reading.
    link.clearLoaded = [] { JigsawCsvReader::Shared().jigSawSOs.clear(); };
    link.clearAll = [] {
        JigsawCsvReader::Shared().jigSawSOs.clear();
        JigsawCsvReader::Shared().runtimeJigSawSOs.clear();
    };
    link.load = [](const QString& address) {
        try {
            JigsawCsvReader::Shared().jigSawSOs.push_back(LoadShippedPuzzle(address));
            return true;
        } catch (const engine::TableError& error) {
            // A puzzle that fails to load is logged and left out, and the others can still load;
            // its table row later finds no match.
            DebugLogger::LogWarning(error.what());
            return false;
        }
    };
    // The text must be set before the reading. Errors are not caught here, so a bad table throws
    // to the caller.
    link.read = [] {
        LoadShippedJigsawTable();
        JigsawCsvReader::Shared().StartReading();
    };
    return true;
}();

}  // namespace
