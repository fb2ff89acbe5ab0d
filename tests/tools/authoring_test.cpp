// The authoring tools on small data: the jigsaw shuffle's border test and its refusal, the progression
// pattern, the piece pictures by folder and the sprite library's categories.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/authoring/authoring_command.h"
#include "tools/authoring/jigsaw_authoring.h"
#include "tools/authoring/sprite_authoring.h"

namespace {

// The 20 border cells of the 6 x 6 board, numbered row by row.
std::vector<int> BorderCells() {
    std::vector<int> cells;
    // i / 6 is the row and i % 6 the column: cell 11 is row 1, column 5 and counts, cell 7 is row
    // 1, column 1 and does not. The list comes out in ascending order.
    for (int i = 0; i < 36; ++i)
        if (i / 6 == 0 || i / 6 == 5 || i % 6 == 0 || i % 6 == 5) cells.push_back(i);
    return cells;
}

// Builds a puzzle whose pieces stand in cell order, with the x of correctPos equal to the index,
// so a test can tell whether a piece still has its own place after a shuffle. In this order the
// first 18 pieces hold 10 border cells (6 + 2 + 2 over three rows), short of the 12 the tests ask
// for.
JigSawSO Puzzle(const QString& name) {
    JigSawSO puzzle;
    puzzle.Header = name;
    for (int i = 0; i < 36; ++i) puzzle.JigSawDetails.push_back({.Index = i, .correctPos = {float(i), 0}});
    return puzzle;
}

// Counts how many of the first 18 pieces, half the board, are border cells. The puzzle must hold
// at least 18 pieces, and `border` must not repeat a cell, or that cell would count twice.
int BorderPiecesFirst(const JigSawSO& puzzle, const std::vector<int>& border) {
    int count = 0;
    for (int i = 0; i < 18; ++i) count += std::ranges::count(border, puzzle.JigSawDetails[size_t(i)].Index);
    return count;
}

TEST(ListShuffle, EachPuzzleGetsMostlyBorderPiecesFirstAndKeepsEveryPiece) {
    JigSawSO a = Puzzle("a"), b = Puzzle("b");
    // The shuffle holds pointers, so it reorders a and b themselves and the checks below read them
    // directly.
    ListShuffle shuffle{.sawSOs = {&a, &b}, .borderIndex = BorderCells()};
    engine::Random chance(5);
    EXPECT_EQ(shuffle.Start(chance), "");
    for (const JigSawSO* puzzle : {&a, &b}) {
        EXPECT_GE(BorderPiecesFirst(*puzzle, shuffle.borderIndex), 12);
        std::vector<int> cells;
        for (const auto& piece : puzzle->JigSawDetails) {
            cells.push_back(piece.Index);
            EXPECT_EQ(piece.correctPos.x(), float(piece.Index)) << "a piece keeps its place on the board";
        }
        // Sorting brings equal indexes side by side, so 36 entries with no equal neighbours mean
        // that no piece was lost or doubled.
        std::ranges::sort(cells);
        EXPECT_EQ(cells.size(), 36u);
        EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end());
    }
    EXPECT_EQ(shuffle.CurrentSaw, 0);
    // The two halves of the last order remain in these lists, 18 cells each.
    EXPECT_EQ(shuffle.firstindexes.size(), 18u);
    EXPECT_EQ(shuffle.remaingindexes.size(), 18u);
}

TEST(ListShuffle, APuzzleThatCannotMeetTheTestIsRefusedWithAMessageAndTheRestLeftAlone) {
    JigSawSO a = Puzzle("Forest"), b = Puzzle("River");
    // A copy taken before the run, as the shuffle is handed a pointer to b and could change it in
    // place.
    const auto untouched = b.JigSawDetails;
    // Only 11 border cells are listed: no order can put 12 of them first.
    std::vector<int> border = BorderCells();
    // Keeps cells 0 to 6, 11, 12, 17 and 18.
    border.resize(11);
    ListShuffle shuffle{.sawSOs = {&a, &b}, .borderIndex = border};
    engine::Random chance(1);
    const QString refused = shuffle.Start(chance);
    // The message must carry the puzzle's header and the number of border cells, so that an author
    // can see which data to mend.
    EXPECT_TRUE(refused.contains("Forest")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("11")) << refused.toStdString();
    EXPECT_EQ(b.JigSawDetails.size(), untouched.size());
    EXPECT_EQ(b.JigSawDetails.front().Index, untouched.front().Index);
}

TEST(JigsawAuthoring, TheProgressionPatternAndThePiecePicturesByFolder) {
    // PuzzleIndex starts at 7 and secondUnlock at 5, so the checks can tell a value taken from the
    // record's position from one taken from its index, and a reset field from an untouched one.
    JigsawProgressionData data;
    for (int i = 0; i < 4; ++i)
        data.jigsaws.push_back({.PuzzleIndex = 7 + i, .TotalPieces = 36, .secondUnlock = 5});
    changejigsawprogression{.progressData = &data}.Start();
    for (int i = 0; i < 4; ++i) {
        const auto& record = data.jigsaws[size_t(i)];
        EXPECT_EQ(record.PiecesUnlocked, 36);
        // The unlock count follows the position in the list: 0, 1, 2, 3 for puzzles 7 to 10.
        EXPECT_EQ(record.firstUnlock, i);
        EXPECT_EQ(record.secondUnlock, 0);
        EXPECT_EQ(record.thirdunlock, 0);
        EXPECT_EQ(record.PuzzleIndex, 7 + i);
    }

    // A folder without the pictures stores none; the pieces keep their cells.
    JigSawSO puzzle = Puzzle("p");
    // A picture name set beforehand shows that the run clears it, which an empty field could not.
    puzzle.JigSawDetails[0].jigsawSprite = "old";
    CreateJigsawSo{.sawSOs = {&puzzle}, .folderNames = {"art/no-such-folder"}}.Start();
    EXPECT_EQ(puzzle.JigSawDetails[0].jigsawSprite, "");
    EXPECT_EQ(puzzle.JigSawDetails[35].Index, 35);
}

TEST(WarriorAnimationMaker, FilesEachListUnderItsCategoryAndStopsAtAnIndexOutsideTheSprites) {
    // Eight sprites make 0 to 7 the valid indexes. The 9 in the last list is outside them, and the
    // valid 3 after it shows whether filing stops or merely skips.
    SpriteLibrary library;
    WarriorAnimationMaker maker{.spriteLibrary = &library,
                                .sprites = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7"},
                                .defaultIndexs = {0},
                                .idle1SpriteIndexes = {4, 7},
                                .SadCutSpriteIndexes = {2, 9, 3}};
    maker.Start();
    EXPECT_EQ(library.categories["default"]["0"], "f0");
    // Labels within a category count positions in its list, not sprite indexes: the list 4, 7
    // files f4 under "0" and f7 under "1".
    EXPECT_EQ(library.categories["Idle_1"]["0"], "f4");
    EXPECT_EQ(library.categories["Idle_1"]["1"], "f7");
    EXPECT_EQ(library.categories["SadCut"].size(), 1u) << "filing stops at index 9";
}

// The command line's shuffle: every puzzle the table lists gets an order that passes, written back into its
// file beside the fields it keeps; an unknown tool is refused with the names.
TEST(AuthoringCommand, ListShuffleRewritesEachListedPuzzlesOrder) {
    QTemporaryDir data;
    QDir(data.path()).mkpath("jigsaw");
    const QString folder = QDir(data.path()).filePath("jigsaw");
    QFile table(QDir(folder).filePath("jigsaw.csv"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(
        "Number,Header,Description,Notes,UnlockFrequency,FirstWins,SecondWins,ThirdWins\n"
        "1,Camp,A camp,camp,12,0,2,4\n");
    // Closing writes out what QFile still buffers, so the tool finds the whole table.
    table.close();
    // The picture and seed are there to be found unchanged after the rewrite.
    QJsonObject puzzle{{"header", "Camp"}, {"picture", "art/jigsaw/camp"}, {"seed", 5}};
    QJsonArray order;
    for (int i = 0; i < 36; ++i) order.append(i);  // the first 18 hold only 10 border cells
    puzzle["order"] = order;
    QFile file(QDir(folder).filePath("camp.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(puzzle).toJson());
    file.close();

    // Takes the tool's normal output away from the test log; the temporary file vanishes when
    // closed.
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(RunAuthoringTool("ListShuffle", data.path(), 3, out, stderr), 0);
    std::fclose(out);
    // Opening the file again reads what the tool left on disk rather than the object built above.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(written["picture"].toString(), "art/jigsaw/camp");
    EXPECT_EQ(written["seed"].toInt(), 5);
    JigSawSO shuffled;
    for (const QJsonValue cell : written["order"].toArray()) shuffled.JigSawDetails.push_back({cell.toInt()});
    // Stops here on a short order, because BorderPiecesFirst indexes the first 18 pieces
    // unchecked.
    ASSERT_EQ(shuffled.JigSawDetails.size(), 36u);
    // The order began with 10 border cells in its first half, so reaching 12 also proves that it
    // was changed.
    EXPECT_GE(BorderPiecesFirst(shuffled, BorderCells()), 12);

    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunAuthoringTool("Nonesuch", data.path(), 1, stdout, err), 1);
    // The stream stands at its end after the tool's write, so it must go back to the start before
    // it is read.
    std::rewind(err);
    char line[200] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, err));
    // fgets keeps the line break, hence the one that ends the expected text.
    EXPECT_STREQ(line, "unknown tool Nonesuch; the tools are ListShuffle\n");
    std::fclose(err);
}

}  // namespace
