#pragma once
// The black screen that leads back into a match: a few seconds after a rewind, or at start-up when a
// match was interrupted, it loads the level scene beside the main one and then hands over to the in-match
// screen. A resume whose files are missing, damaged or inconsistent, or whose snapshots the level finds at
// odds with its board, goes to the arena map instead. The loading view over it shows the way through: its
// bar fills over the wait and then with the level's load.
#include "engine/runtime/controls.h"
#include "engine/runtime/scene.h"
#include "engine/time/routine.h"
#include "shell/base_screen.h"

class BlackScreen : public BaseScreen {
public:
    int gameSceneIndex = -1;
    // The loaded level refused the snapshots: it is unloaded, and the arena map opens in place of the match.
    void RefuseLevel() { refused = true; }
    // Seconds of game time before a rewound level loads, and after a level is in before the match screen.
    static constexpr float kRewindWait = 4, kSettleWait = 1;
    // The share of the bar that the rewind's wait fills; the level's load fills the rest.
    static constexpr float kWaitShare = 0.3f;

protected:
    void Start() override;

private:
    engine::Routine WaitThenLoad();
    engine::Routine FollowLoad(engine::SceneLoad load, float from);
    void LoadGame();
    void ToArenaMap();
    void EnterMatch();

    engine::Picture loadingImage{this, "loadingImage"};
    engine::Slider loadingBar{this, "loadingBar"};
    float barStart = 0;  // where the level's load starts on the bar
    engine::Scene level;
    bool refused = false;
};
