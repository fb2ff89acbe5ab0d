#pragma once
// The developer and feature flags of a build. Every flag starts off and every number at 0; the values in
// effect are the build's, read from data/dev_settings.json and changed by `--dev NAME[=VALUE]`. Parts read
// them through DevSettings::instance() at the moment of use.
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

struct DevFlags {
    bool FirebaseAnaltiycs = false;          // analytics events are sent only while on
    bool GameHUD_TESTCANVAS = false;         // the testing canvas of a normal match
    bool FTUE_TESTCANVAS = false;            // the testing canvas of the scripted first match
    bool LevelSelection_TESTCANVAS = false;  // the testing canvas of the arena popup
    bool JigsawGame_TESTCANVAS = false;      // the testing canvas of the jigsaw game
    bool Gameover_TESTCANVAS = false;        // the test statistics of the results screen
    bool phaseCheatCanvas = false;           // the dice take the match phase from a testing canvas
    bool BotCheatDice = false;               // bots do not roll; the tester rolls for them
    bool BotPawnSelection = false;           // the tester picks the bots' warriors
    bool TestEnemySelection = false;         // the warrior choice offers opponent pickers
    bool KeyboardMapping = false;            // the developer keys
    bool RerollCheat = false;                // the re-roll button starts a test re-roll
    bool arenaUnlockTestValues = false;      // test arena and warrior progression tables
    bool commonSpriteDirTest = false;        // the test sprite directory
    bool jigsawCompleteButton = false;       // the puzzle-complete test button
    bool storyompleteButtons = false;        // the story test buttons
    bool powerCheatUse = false;              // bots prefer Swap and Steal; test branches of the cards
    bool holdPowerUse = false;               // bots never play a card
    bool bonusTestBoosters = false;          // test placement of a bonus level's booster cells
    bool WarriorSleepSystem = false;         // warriors whose temporary unlock is used up go to rest
    bool ArenaSleepSystem = false;           // an unrepaired arena counts wins until it is available again
    bool showRewardAdStatus = false;         // the load state of rewarded advertisements as texts
    bool EncryptBoosterData = false;         // the wallet file is stored scrambled
    std::vector<bool> completedDailies;      // entry i counts daily mission i as completed
    bool autoRelease = false;                // a warrior leaves its base on any roll
    bool anyNumberForGTH = false;            // an overshooting roll still reaches the final cell
    bool smallCaptures = false;              // a captured warrior goes 6 cells back, not home
    bool OftueSceneEnabled = false;          // the onboarding arena flow
    bool OftueEnabled = false;               // the onboarding tips of normal matches
    bool isInternetAvailable = false;        // false makes every in-match check take the offline branch
    double GameLostTime = 0;                 // seconds of absence after which a match counts as lost
    bool premiumVersion = false;             // the edition without advertisements
    bool warriorUnlockTestValues = false;    // stored with the build; nothing reads it
    int backSteps = 0;                       // stored with the build; nothing reads it
    bool AddLogsToReporter = false;          // toggled by F2

    // Applies the flags named in a JSON object. Returns the first error ("name: reason"), leaving the
    // flags before it applied; unknown names and values of the wrong type are errors.
    std::optional<QString> Apply(const nlohmann::ordered_json& values);
    // Sets one flag from text, as the command line gives it: a bare name switches a flag on.
    std::optional<QString> Set(std::string_view name, std::optional<std::string_view> value);
    // The names of every flag, in declaration order.
    static std::vector<std::string_view> Names();
};
