#pragma once
// The roll controller's decisions that need no screen: the face of a roll (the Curse restriction, the
// constraint of a played Even, Odd, High or Low card, else the weighted face choice), whether a roll gives
// the seat a move, and the bots' delays that never repeat the last one. The turn start, the throw and the
// hand-over to the seat belong with the match's seats and HUD.
#include <functional>
#include <optional>
#include <vector>

#include "dice/dice_manipulator.h"
#include "engine/core/lifetime.h"
#include "engine/runtime/node.h"

// What the rolling seat holds for this roll, as the seat keeps it.
struct DiceRollRequest {
    bool cursePowerEnable = false;
    bool specialDicePowerEnable = false;         // an Even, Odd, High or Low card was played
    std::optional<int> diceParityOverrideValue;  // Even 0, Odd 1
    std::optional<int> diceRangeOverrideValue;   // Low 0, High 1
    bool isReRollUsed = false;                   // the re-roll booster was used on this roll
};

class DiceController {
public:
    explicit DiceController(DiceMatch& match, engine::Random& random = engine::rules());

    // DiceClicked's face: Curse wins over a played card, a card over the weighted choice.
    int DecideFace(const DiceRollRequest& request);
    // The face of an Even, Odd, High or Low roll, preferring faces that give a move.
    int GetDiceValue(std::optional<int> parityOverrideValue, std::optional<int> rangeOverrideValue,
                     bool isReRollUsed = false);
    // Root r holds the faces 2r (odd: 1, 3, 5) and 2r + 1 (even: 2, 4, 6).
    void GetRawDiceValues(const std::vector<int>& rootValues, const std::vector<int>& parityDecider);
    // Whether the current seat has a warrior that can use a roll of `roll` steps (1 to 6).
    bool CheckMovePossible(int roll) const;
    // An element of diceValueProbability, uniformly.
    int rollDiceValue();

    // Throws a decided face (0..5) with the 3D die at the seat's anchor; the hand-over waits for the
    // landing. Face -1 throws nothing and skips the turn on the next tick.
    void Roll(int targetValue, const engine::Node& dice3dPosition, bool isBot, bool isReRollUsed);
    // The die has landed and the re-roll offer is settled: hands the face over, half a second later when the
    // re-roll booster was used this turn. The seat clears its special-dice flag and overrides meanwhile.
    void OnDiceThrowComplete(bool isRerollUsedInThisTurn);
    // The turn timer ran out.
    void SkipTurn();

    // The hand-over to the seat (PlayerController::OnDiceRolled): face index, and whether the turn is
    // skipped.
    std::function<void(int faceIndex, bool skipTurn)> OnDiceRoll;
    std::function<bool()> isGameRunning = [] { return true; };

    DiceManipulator diceManipulator;
    std::vector<int> diceValueProbability{0, 1, 2, 3, 4, 5};
    std::vector<int> diceRootValues{0, 1, 2};
    std::vector<int> possibleValues, allowedValues;
    int prevDiceVal = 0;
    int diceValue = 0;

private:
    bool CastleLockedAhead(const DiceCell& cell) const;

    void HandOver(float seconds, int face, bool skipTurn);

    DiceMatch* match;
    engine::Random* random;
    engine::Lifetime lifetime;  // ends the pending hand-overs with the controller
};

// A bot's delay that differs from the previous one of its kind: drawn again while it repeats it, at most four
// times. The first value that differs becomes the new previous one; a roll delay reached only by the fourth
// redraw is used without being kept, a card delay (alwaysKeep) is kept whatever it is.
int DrawDifferentDelay(const std::function<int()>& draw, float& previous, bool alwaysKeep = false);
