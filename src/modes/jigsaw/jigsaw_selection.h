#pragma once
// The jigsaw tab: a tile per puzzle, in table order, each locked, in progress, waiting for wins or
// finished; an open tile starts the puzzle. Opening it repairs the saved records against what is unlocked,
// but only once the puzzles are loaded and the table has been read again for the player's wins.
#include <memory>
#include <vector>

#include "engine/runtime/controls.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "shell/base_screen.h"
#include "shell/scroll_shortcuts.h"

class JigsawLevelSelectionScreen : public BaseScreen {
public:
    struct JigsawPuzzleDetails {
        int PuzzleIndex = 0;
        std::shared_ptr<JigSawSO> sO;
        engine::Widget preview;
    };
    std::vector<JigsawPuzzleDetails> JigsawPuzzles;
    // True once every tile is made: those in sight as the list opens, the others one a frame after.
    bool built() const { return isBuilt && pending.empty(); }
    void StartGame(int index);
    // The developer button: the first unfinished record takes every unlocked piece of its puzzle.
    void OnCompleteButtonPressed();

protected:
    void Start() override;
    void Update() override;

private:
    void Build();
    void StartMusic();
    void CheckPuzzleData();
    void MakeTile(size_t index);
    void MakeNextTile();
    void ShowTile(size_t index);
    void FindCurrentPuzzle();
    float CurrentPlace() const;
    void ShowLockedAnim(const engine::Widget& tile);
    void PlaceUnlockIcon(const engine::Node& tile, int wins) const;
    void ShowSword(const engine::Node& tile, bool shown);
    engine::Widget contentRect{this, "contentRect"};
    engine::ScrollView scrollView{this, "scrollView"};
    engine::Label loadingText{this, "loadingText"};
    engine::Picture ftueFinger{this, "ftueFinger"};
    engine::Button puzzleCompleteButton{this, "puzzleCompleteButton"};
    engine::Button topButton{this, "topButton"}, bottomButton{this, "bottomButton"};
    engine::Widget topImage{this, "topImage"}, BottomImage{this, "bottomImage"};
    ScrollShortcuts shortcuts{watch(),
                              {&scrollView, &topButton, &bottomButton, &topImage, &BottomImage},
                              [this] { FindCurrentPuzzle(); },
                              [] { PlaySelectedClip(); }};
    static void PlaySelectedClip();
    bool isBuilt = false;
    std::vector<size_t> pending;  // the tiles still to make, the next last
};
