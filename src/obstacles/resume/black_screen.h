#pragma once
// The black screen that leads back into a match: a few seconds after a rewind, or at start-up when a
// match was interrupted, it loads the level scene beside the main one and then hands over to the in-match
// screen. A resume whose files are missing, damaged or inconsistent goes to the arena map instead.
#include "engine/runtime/scene.h"
#include "shell/base_screen.h"

class BlackScreen : public BaseScreen {
public:
    int gameSceneIndex = -1;
    // Seconds of game time before a rewound level loads, and after a level is in before the match screen.
    static constexpr float kRewindWait = 4, kSettleWait = 1;

protected:
    void Start() override;

private:
    void LoadGame();
    void ToArenaMap();
};
