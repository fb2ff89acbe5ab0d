#pragma once
// The jigsaw puzzles: each a 6 x 6 picture cut into 36 pieces, unlocked in batches by battle wins. A puzzle
// is a small data file (data/jigsaw/<name>.json: its title, picture, description and unlock order); the
// table data/jigsaw/jigsaw.csv lists them in play order with the wins at which each batch unlocks. The
// reader joins the two and computes, from the player's wins, what is unlocked now.
#include <QString>
#include <QVector2D>
#include <memory>
#include <string>
#include <vector>

// The board: 6 x 6 cells, numbered row by row from the top left, so neighbours differ by 1 across and 6 down.
namespace jigsaw_board {
constexpr int kSide = 6;
constexpr int kPieces = kSide * kSide;
constexpr float kCell = 160;                 // canvas units
constexpr float kBoardSize = kCell * kSide;  // 960
// Place of a cell's centre in the board's coordinates (origin at its top left, y up, so rows go down).
QVector2D CellCentre(int index);
}  // namespace jigsaw_board

class JigSawSO {
public:
    struct JigsawDetails {
        int Index = 0;         // the board cell
        QVector2D correctPos;  // the piece's centre on the board
        QString jigsawSprite;  // the piece's own picture by asset address, when it has one
    };

    int PUZZLEINDEX = 0;
    QString Header;        // the title; the table names the puzzle by it
    QString normalSprite;  // the picture, by asset address
    QString blurSprite;    // the locked tile's picture; may be empty
    int unlockedPieces = 0;
    int unlockFrequency = 0;
    int unlockWinReq = 0;
    int WinReq2 = 0;
    int winsRequired = 0;
    QString Description;
    std::vector<JigsawDetails> JigSawDetails;  // in unlock order
    int seed = 0;                              // shapes the tabs of the cut

    static constexpr int totalPieces() { return jigsaw_board::kPieces; }
    // Wins to the next batch, as the screens show them.
    int NextBatchWins() const;
    // The Index values of the pieces unlocked now.
    std::vector<int> UnlockedIndexes() const;

    // Reads a puzzle file's text; throws engine::TableError naming `file` when it does not describe a
    // whole puzzle (every cell once).
    static JigSawSO Parse(const QByteArray& json, const std::string& file);
};

class JigsawCsvReader {
public:
    static JigsawCsvReader& Shared();

    void SetTable(std::string text, std::string file);
    // Rebuilds the runtime list, the puzzles' unlock values and TotalUnlockedPieces from the table and the
    // wins, then raises InitializeJigsawNoti. A malformed line throws engine::TableError with its line.
    void StartReading(int totalWins);
    // The same with the wins of the hub's model.
    void StartReading();

    std::vector<std::string> headers;
    std::vector<std::string> levelDetailStrings;
    std::vector<std::shared_ptr<JigSawSO>> jigSawSOs;         // loaded, in arrival order
    std::vector<std::shared_ptr<JigSawSO>> runtimeJigSawSOs;  // in play, in table order
    int TotalUnlockedPieces = 0;

private:
    void ReadRow(const std::vector<std::string>& cells, int row, int line, int wins);
    std::string table;
    std::string fileName = "jigsaw/jigsaw.csv";
};

// Loads the shipped table into the shared reader (without reading it); throws when it is missing.
void LoadShippedJigsawTable();
// Reads one shipped puzzle file by its address below data/ ("jigsaw/forest_exile").
std::shared_ptr<JigSawSO> LoadShippedPuzzle(const QString& address);
