/*
 * Shuffles the unlock orders of the puzzles on disk in four passes: list the files from the table,
 * load them all, shuffle them all in memory, write them all back. No file is touched until every
 * puzzle has loaded and passed the shuffle, so a failure before the last pass leaves the data as
 * it was. Paths, parsed puzzles and raw JSON objects sit in lists that share one index, which
 * pairs a new order with its file.
 */
#include "tools/authoring/authoring_command.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/data/table.h"
#include "modes/table_text.h"
#include "tools/authoring/jigsaw_authoring.h"

namespace {

// The 20 cells on the border of the 6 x 6 board, numbered row by row.
std::vector<int> BorderCells() {
    // With six cells to a side, cell 17 is row 2, column 5 and is kept, while cell 14 is row 2,
    // column 2 and is left out.
    std::vector<int> cells;
    for (int i = 0; i < jigsaw_board::kPieces; ++i) {
        const int row = i / jigsaw_board::kSide, column = i % jigsaw_board::kSide;
        if (row == 0 || row == jigsaw_board::kSide - 1 || column == 0 || column == jigsaw_board::kSide - 1)
            cells.push_back(i);
    }
    return cells;
}

// A failed open sets `error` and gives empty bytes, as an empty file does, so callers must test
// `error` rather than the result. Success does not clear an earlier error.
QByteArray ReadFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) error = "cannot read " + path;
    return file.readAll();
}

// The puzzle files the table lists, in its order: its fourth column names each file.
QStringList PuzzleFiles(const QString& jigsawDir, QString& error) {
    const QByteArray table = ReadFile(QDir(jigsawDir).filePath("jigsaw.csv"), error);
    QStringList files;
    const std::vector<std::string> lines = table_text::SplitLines(table.toStdString());
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = table_text::SplitAtCommas(lines[i]);
        if (cells.size() > 3 && !cells[3].empty())
            files << QDir(jigsawDir).filePath(QString::fromStdString(cells[3]) + ".json");
    }
    return files;
}

// Writes the pieces' order into the puzzle's file, leaving its other fields as they are.
bool WriteOrder(const QString& path, const QJsonObject& root, const JigSawSO& puzzle) {
    // Works on a copy of the whole object, so fields the shuffle knows nothing about return to the
    // file.
    QJsonObject changed = root;
    QJsonArray order;
    for (const auto& piece : puzzle.JigSawDetails) order.append(piece.Index);
    changed["order"] = order;
    // QSaveFile replaces the target only in `commit`, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(changed).toJson(QJsonDocument::Indented));
    return file.commit();
}

int Shuffle(const QString& dataDir, uint64_t seed, std::FILE* out, std::FILE* err) {
    QString error;
    const QString jigsawDir = QDir(dataDir).filePath("jigsaw");
    const QStringList paths = PuzzleFiles(jigsawDir, error);
    if (!error.isEmpty()) return std::fprintf(err, "%s\n", qPrintable(error)), 1;
    std::vector<JigSawSO> puzzles;
    std::vector<QJsonObject> roots;
    for (const QString& path : paths) {
        const QByteArray text = ReadFile(path, error);
        if (!error.isEmpty()) return std::fprintf(err, "%s\n", qPrintable(error)), 1;
        try {
            puzzles.push_back(JigSawSO::Parse(text, path.toStdString()));
        } catch (const engine::TableError& e) {
            return std::fprintf(err, "%s\n", e.what()), 1;
        }
        // The same bytes are kept as a raw object too, since `WriteOrder` needs every field of the
        // file.
        roots.push_back(QJsonDocument::fromJson(text).object());
    }
    ListShuffle tool;
    // Pointers are taken only once `puzzles` has stopped growing, because a reallocation would
    // leave them dangling.
    for (JigSawSO& puzzle : puzzles) tool.sawSOs.push_back(&puzzle);
    tool.borderIndex = BorderCells();
    // One generator serves all puzzles, so a puzzle's order depends on the seed and on the puzzles
    // before it.
    engine::Random chance(seed);
    if (const QString refused = tool.Start(chance); !refused.isEmpty())
        return std::fprintf(err, "%s\n", qPrintable(refused)), 1;
    // Files are replaced one by one: a failure here leaves the earlier ones already shuffled.
    for (size_t i = 0; i < puzzles.size(); ++i) {
        if (!WriteOrder(paths[qsizetype(i)], roots[i], puzzles[i]))
            return std::fprintf(err, "cannot write %s\n", qPrintable(paths[qsizetype(i)])), 1;
        std::fprintf(out, "shuffled %s\n", qPrintable(puzzles[i].Header));
    }
    return 0;
}

}  // namespace

QString AuthoringToolNames() {
    return "ListShuffle";
}

int RunAuthoringTool(const QString& name, const QString& dataDir, uint64_t seed, std::FILE* out,
                     std::FILE* err) {
    // The match is exact, including case, and the name must agree with the one
    // `AuthoringToolNames` reports.
    if (name == "ListShuffle") return Shuffle(dataDir, seed, out, err);
    std::fprintf(err, "unknown tool %s; the tools are %s\n", qPrintable(name),
                 qPrintable(AuthoringToolNames()));
    return 1;
}
