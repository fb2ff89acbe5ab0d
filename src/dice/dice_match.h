#pragma once
// What the face choice reads of the match: a snapshot of the board and the seats that the roll controller
// builds for each roll (the seats and the driver stay the match's own). The few things a roll writes back
// are reached through pointers: the seat's dice counters, the warriors' spike flags and the driver's tallies.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/shared_enums.h"

struct DiceCell {
    std::string cellId;  // "<owner's userId>_<index>"
    CellType type = CellType::NORMAL;
    SpecialCellType specialCellType = SpecialCellType::NA;
    std::vector<int> warriorSeats;  // the seat (index into DiceMatch::seats) of each warrior standing here
};
using DiceRoute = std::vector<const DiceCell*>;

struct DiceWarrior {
    WarriorState state = WarriorState::None;
    int warCurrentIndex = 0;
    const DiceCell* currentCell = nullptr;
    DiceRoute currentPath;
    std::vector<DiceRoute> paths;  // every route the warrior may take; currentPath among them
    int targetSeat = -1;           // the seat whose castle it raids
    bool heldBack = false;         // frozen, imprisoned or held before a fenced castle: it cannot move
    bool* isSpiked = nullptr;      // the warrior's flag; every decided roll clears it on the movable ones
};

// The counters the dice keep on a seat from turn to turn; all start at 0.
struct DiceCounters {
    int releaseTurn = 0;
    int releaseSubsequentTurn = 0;
    int nearWinTurn = 0;
    int releaseInitialCount = 0;
    // Roll-log counters.
    int rollsForNearWin = 0;
    int rollsForRelease = 0;
    int releaseCount = 0;
    int rollsForSubsequentRelease = 0;
    int rollsForSubsequentRelease1 = 0;
    bool subsequentReleaseRecord = false;
};

struct DiceSeat {
    std::string userId;
    bool isBot = false;       // PlayerData isBot
    bool isBotForAI = false;  // PlayerData isBotForAI
    int botNum = 0;
    bool isActiveInGame = true;
    std::vector<DiceWarrior> warriors;  // in base-cell order
    std::string endCellId;
    std::string tolvaneCellId;  // its castle cell
    int progress = 0;           // ProgressCalculator playerProgressCount
    bool fenceRunning = false;  // some warrior of the seat runs Fence
    bool isBackwards = false;
    bool diceDoublersPowerEnable = false;
    bool diceTriplerPowerEnable = false;
    bool dicePlusThreeEnable = false;
    bool dicePlusSixEnable = false;
    bool thriceActive = false;
    bool threeMovesPowerEnable = false;
    bool isBulldoze = false;
    int currentRollCount = 0;
    int previousRollCount = 0;
    int reviveCards = 0;  // Revive cards in its hand
    DiceCounters* counters = nullptr;

    bool IsAIBot() const { return isBot && isBotForAI; }
    bool DiceCardArmed() const {
        return diceDoublersPowerEnable || diceTriplerPowerEnable || dicePlusThreeEnable || dicePlusSixEnable;
    }
};

// The match driver's statistics of the dice.
struct DiceTallies {
    std::array<int, 3> nearWinAvailableData{};  // the human, the bot with botNum 1, the bot with botNum 2
    std::array<int, 4> diceEventAvailableCount{};
    std::array<int, 4> diceEventSuccessCount{};
};

// The developer's fixed face of a re-roll (the re-roll controller's cheat).
struct ReRollCheat {
    bool isCheatReRollActive = false;
    int cheatValue = 0;
};

struct DiceMatch {
    std::vector<DiceSeat> seats;  // the seats of the scene, in scene order
    int currentSeat = 0;
    LayoutType layoutSelected = LayoutType::YLayout;
    LayoutType builtLayout = LayoutType::YLayout;  // the board builder's own layout
    LevelMode levelModeSelected = LevelMode::TwoPlayer;
    int currentDiffculty = 1;      // the level's difficulty after the loss cascade
    std::optional<int> testPhase;  // the developer phase, set only while phaseCheatCanvas is on
    bool autoRelease = false;      // developer settings
    bool anyNumberForGTH = false;
    bool isTestRun = false;         // a simulation run
    int currentTurn = 0;            // the round number
    std::optional<int> forcedFace;  // the last of the driver's rollOne .. rollSix that is set
    int csvRow = 0;                 // the simulation log's detail row (the driver's reRunData)
    int rowNumber = 0;              // and its summary row
    ReRollCheat* reRollCheat = nullptr;
    DiceTallies* tallies = nullptr;

    DiceSeat& current() { return seats[size_t(currentSeat)]; }
    const DiceSeat& current() const { return seats[size_t(currentSeat)]; }
    // GameController::GetOtherPlayers: the active seats other than this one, in order.
    std::vector<int> OtherSeats(int seat) const;
    std::vector<int> ActiveSeats() const;
};

// Seat queries, as the seat answers them.
std::vector<const DiceWarrior*> WarriorsInGame(const DiceSeat& seat);  // not TolvaneDone
std::vector<const DiceWarrior*> ActiveWarriors(const DiceSeat& seat);  // Active or Tolvane
std::vector<const DiceWarrior*> LockWarriors(const DiceSeat& seat);    // in the base
// GetMovableWarriors(false, false, list): those not held back.
std::vector<const DiceWarrior*> MovableWarriors(const std::vector<const DiceWarrior*>& warriors);
// The position of the cell with this id in the route, -1 when absent.
int IndexOfCell(const DiceRoute& route, const std::string& cellId);
// The routes of a warrior that pass its current cell at its current index.
std::vector<const DiceRoute*> RoutesThroughCurrentCell(const DiceWarrior& warrior);
