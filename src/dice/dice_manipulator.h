#pragma once
// Decides the face of every roll that no override fixes: classifies the roll (phase, player fields, one
// manipulation event), builds face weights for it, lets armed dice cards and board situations replace them,
// draws the face, logs what the roll aimed at and advances the seat's counters.
//
//     DiceManipulator dice(match);          // match: the snapshot the roll controller keeps up to date
//     dice.isReRoll = false;
//     int face = dice.GetDiceValue();        // 0..5 for the faces 1..6
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dice/constant_weights.h"
#include "dice/dice_manipulation_events.h"
#include "dice/dice_match.h"
#include "dice/weighted_rng.h"

class DiceManipulator {
public:
    explicit DiceManipulator(DiceMatch& match, engine::Random& random = engine::rules());

    // The match's start: the phase it is played in (the driver keeps it as gamePhase).
    int Start();

    int GetDiceValue();

    // The steps of a roll.
    int GetGamePhase();  // 0, 1 or 2; also sets isFavourable
    void GetPlayerFields();
    DiceManipulationEvents GetManipulationEvent();
    int GetLevelMode() const;  // 0 for TwoPlayer, 1 otherwise
    void SetWeights(const WeightRow& playerWeights, const WeightRow& botWeights);
    void SetWeights(const WeightRow& both) { SetWeights(both, both); }
    WeightRow ReRollWeights(const WeightRow& weights) const;
    void SetIncrementCounters(int diceVal);
    void SetReleaseWeights();
    void SetReleaseSubsequentWeights();
    void SetStopProgressionWeights();
    void SetNearWinningWeights();
    void SetSeparationReductionWeights();
    void SetPawnCaptureWeights();
    void SetDiceCardWeights(int phase);
    void SetBoardOverrides();

    // The per-roll log: (column title, value, summary file); by default raised on the game's bus at the
    // match's log rows. Nothing listens in an ordinary match.
    std::function<void(std::string_view column, const std::string& value, bool summary)> saveColumn;

    WeightedRNG weightedRNG;
    static constexpr int diceFaceCount = 6;
    bool isBot = false;
    int currentPlayerEndCellIndex = -1;
    std::vector<int> enemyPlayers;  // seats
    DiceManipulationEvents manipulationEvent = DiceManipulationEvents::None;
    std::vector<int> rollsLeadingToGTH;
    int requiredRollForGTH = 0;
    int progressDifference = 0;
    std::vector<int> rollsForCapture;
    std::vector<const DiceWarrior*> capturingWarriors;
    int separationNearNum = 11;
    int separationFarNum = 16;
    int separationFarThreshold = 16;
    std::vector<const DiceWarrior*> warriorsInGame;
    bool nearWinningAvailable = false;
    int selectedRoll = -1;
    const DiceWarrior* selectedWarrior = nullptr;
    int diceValue = -1;
    std::string nearWinRolls;
    bool nearWinException = false;
    PowerType powerUsed = PowerType::NA;
    int GTHWarriors = 0;
    bool isFavourable = false;
    int separationFarCount = 0;
    int botsInSRFar = 0;
    int fencedWarriorsCount = 0;
    int prevDiceVal = 0;
    bool isReRoll = false;
    bool diceMultiplicationPow = false;

private:
    DiceSeat& seat() { return match->current(); }
    DiceCounters& counters();
    bool OwnFenceBlocksBase();
    // The capture and fence scan of one movable warrior; true when a fenced castle holds it.
    bool ScanCaptures(const DiceWarrior& warrior);
    bool CastleLocked(const DiceCell& castle) const;
    bool SeparationApplies(int phase);
    bool AllFencedAndClose();
    std::vector<const DiceWarrior*> Movable() { return MovableWarriors(ActiveWarriors(seat())); }
    std::array<bool, 6> DoublerSafeFaces();
    // The roll log.
    void WriteRollLog(DiceManipulationEvents e, int d);
    bool LogFurtherRelease(int d);
    void Save(std::string_view column, const std::string& value, bool summary = false);
    void Save(std::string_view column, int value, bool summary = false);

    DiceMatch* match;
    engine::Random* random;
    std::vector<const DiceWarrior*> usable;
    DiceCounters spareCounters;
};
