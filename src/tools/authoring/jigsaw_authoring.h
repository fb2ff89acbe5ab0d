#pragma once
// Authoring tools for the jigsaw data: each does its whole job once when it starts and changes the puzzles
// or the progression it is given in place. Nothing in the game creates them; a developer runs them on the
// data they should change (see docs/development.md).
#include <QString>
#include <vector>

#include "engine/data/random.h"
#include "modes/jigsaw/jigsaw_table.h"

// Shuffles each puzzle's unlock order until at least 12 of the first 18 pieces lie on the border cells.
class ListShuffle {
public:
    std::vector<JigSawSO*> sawSOs;
    std::vector<int> borderIndex;  // the board cells on the border of the 6 x 6 board
    std::vector<int> CenterIndexs, totalBorderindexs, totalcenterindexs, centerindexs;  // kept, not used
    std::vector<int> correctIndexes, firstindexes, remaingindexes;                      // after each check
    int CurrentSaw = 0;

    // Shuffles every puzzle in list order. A puzzle that cannot meet the test (fewer than 12 of its pieces
    // on listed border cells) is refused: the pass stops there and the message names it. Empty when done.
    QString Start(engine::Random& chance);

    static constexpr int kFirstHalf = 18;
    static constexpr int kBorderNeeded = 12;

private:
    void ShuffleList(JigSawSO& puzzle, engine::Random& chance) const;
    // Fills the three check lists from the pieces' order; true when the order passes.
    bool SetShuffleRatio(const std::vector<JigSawSO::JigsawDetails>& pieces);
};

// Loads the 36 piece pictures of each puzzle from its folder of the packed assets: folder/1 to folder/36.
class CreateJigsawSo {
public:
    std::vector<JigSawSO*> sawSOs;
    std::vector<QString> folderNames;  // one per puzzle, at the same positions

    // A picture that is not among the assets is stored as none. Stops where the data ends.
    void Start() const;
};

// The progression asset: one record per puzzle.
struct JigsawProgressionData {
    struct Jigsaw {
        int PuzzleIndex = 0;
        int PiecesUnlocked = 0;
        int TotalPieces = 0;
        int firstUnlock = 0;
        int secondUnlock = 0;
        int thirdunlock = 0;
    };
    std::vector<Jigsaw> jigsaws;
};

// Sets every puzzle's unlock numbers to the fixed pattern: all 36 pieces, the first batch at its position.
class changejigsawprogression {
public:
    JigsawProgressionData* progressData = nullptr;
    void Start() const;
};
