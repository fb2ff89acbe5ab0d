/*
 * Picks a face index for the seat on turn, sends it to the 3D die as events and later passes it to
 * the OnDiceRoll callback. Roll stores the face in diceValue and OnDiceThrowComplete reads it from
 * there, so a landing must follow its own Roll. Skipped turns take the same HandOver path, with
 * face 0 and the skip flag set.
 */
#include "dice/dice_controller.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/time/delay.h"

DiceController::DiceController(DiceMatch& m, engine::Random& r)
    : diceManipulator(m, r), match(&m), random(&r) {}

int DiceController::rollDiceValue() {
    return diceValueProbability[size_t(random->Range(0, int(diceValueProbability.size())))];
}

int DiceController::DecideFace(const DiceRollRequest& request) {
    const DiceSeat& seat = match->current();
    // Set ahead of the branches because the weighted choice reads it; a bot's re-roll counts there
    // as an ordinary roll.
    diceManipulator.isReRoll = request.isReRollUsed && !seat.IsAIBot();
    int face;
    if (request.cursePowerEnable) {
        // A cursed seat rolls no six.
        std::erase(diceValueProbability, 5);
        // Draws from the faces 0 to 4; the 5 must go back afterwards, or later uncursed draws from
        // this list would lack it.
        face = rollDiceValue();
        diceValueProbability.push_back(5);
    } else if (request.specialDicePowerEnable) {
        face = GetDiceValue(request.diceParityOverrideValue, request.diceRangeOverrideValue,
                            request.isReRollUsed);
    } else {
        face = diceManipulator.GetDiceValue();
    }
    prevDiceVal = diceManipulator.prevDiceVal = face;
    return face;
}

void DiceController::GetRawDiceValues(const std::vector<int>& rootValues,
                                      const std::vector<int>& parityDecider) {
    // Parity 0 means even pips, which sit at odd indices: root 2 with parity 0 gives index 5, the
    // six.
    possibleValues.clear();
    for (int root : rootValues)
        for (int parity : parityDecider) possibleValues.push_back(parity != 0 ? 2 * root : 2 * root + 1);
}

int DiceController::GetDiceValue(std::optional<int> parity, std::optional<int> range, bool isReRollUsed) {
    allowedValues.clear();
    const std::vector<int> parities = parity ? std::vector<int>{*parity} : std::vector<int>{0, 1};
    // Low keeps root 0 (pips 1 and 2) and High root 2 (pips 5 and 6); the middle root is used only
    // without a range.
    const std::vector<int> roots = range ? std::vector<int>{*range == 0 ? 0 : 2} : diceRootValues;
    GetRawDiceValues(roots, parities);
    if (isReRollUsed)
        if (auto it = std::find(possibleValues.begin(), possibleValues.end(), prevDiceVal);
            it != possibleValues.end())
            possibleValues.erase(it);
    // Candidates are indices from 0, while a move is counted in pips, hence the added one.
    for (int face : possibleValues)
        if (CheckMovePossible(face + 1)) allowedValues.push_back(face);
    // When no candidate gives a move the card's constraint still holds, and the draw is among all
    // its faces.
    const auto& from = allowedValues.empty() ? possibleValues : allowedValues;
    // Even with High leaves only index 5; if a re-roll has just erased it, nothing remains, and
    // Roll takes the -1 as a skipped turn.
    if (from.empty()) return -1;
    return from[size_t(random->Range(0, int(from.size())))];
}

bool DiceController::CastleLockedAhead(const DiceCell& cell) const {
    if (cell.type != CellType::TOLVANE) return false;
    // The owner's id is the part before the first underscore, or the whole cell id if it has none.
    const std::string owner = cell.cellId.substr(0, cell.cellId.find('_'));
    for (int other : match->OtherSeats(match->currentSeat)) {
        const DiceSeat& s = match->seats[size_t(other)];
        if (s.userId == owner && s.fenceRunning) return true;
    }
    // In the Sprint layout a running fence of any active seat locks the castle, whoever owns it.
    if (match->layoutSelected != LayoutType::Sprint) return false;
    for (int active : match->ActiveSeats())
        if (match->seats[size_t(active)].fenceRunning) return true;
    return false;
}

bool DiceController::CheckMovePossible(int roll) const {
    const DiceSeat& seat = match->current();
    if (seat.warriors.empty()) return false;
    const int end = IndexOfCell(seat.warriors[0].currentPath, seat.endCellId);
    for (const DiceWarrior* w : MovableWarriors(ActiveWarriors(seat))) {
        // The end must not be overshot: with the end at 50, a warrior at 47 can use a 3 but not a
        // 4.
        if (w->warCurrentIndex + roll > end) continue;
        // One locked castle on any route through the warrior's cell rules out that warrior, but
        // the search goes on with the others.
        bool blocked = false;
        // The look-ahead of four cells does not depend on the roll.
        for (const DiceRoute* route : RoutesThroughCurrentCell(*w))
            for (int i = w->warCurrentIndex + 1; i <= std::min(w->warCurrentIndex + 4, end); ++i)
                if (i < int(route->size()) && CastleLockedAhead(*(*route)[size_t(i)])) blocked = true;
        if (!blocked) return true;
    }
    return false;
}

void DiceController::HandOver(float seconds, int face, bool skipTurn) {
    // Unscaled time: a paused game still hands the face over.
    engine::Delay(seconds,
                  [this, face, skipTurn] {
                      // Tested when the delay ends, so the callback set at that moment is the one
                      // that runs.
                      if (OnDiceRoll) OnDiceRoll(face, skipTurn);
                  },
                  {.owner = lifetime.watch(), .clock = engine::Timing::Real});
}

void DiceController::Roll(int targetValue, const engine::Node& dice3dPosition, bool isBot,
                          bool isReRollUsed) {
    prevDiceVal = diceValue;
    if (!isGameRunning()) return;
    if (targetValue < 0) {
        HandOver(0, 0, true);
        return;
    }
    EventManager::ChangeDiceParnetEventCaller(dice3dPosition);
    EventManager::Throw3dDiceEventCaller(targetValue);
    EventManager::ChangeDiceVisibilityEventCaller(true);
    if (isBot || !isReRollUsed) EventManager::DiceResetDiceEventCaller();
    diceValue = targetValue;
}

void DiceController::OnDiceThrowComplete(bool isRerollUsedInThisTurn) {
    // Without a re-roll the callback runs inside this call, before it returns.
    if (isRerollUsedInThisTurn)
        HandOver(0.5f, diceValue, false);
    else if (OnDiceRoll)
        OnDiceRoll(diceValue, false);
}

void DiceController::SkipTurn() {
    if (isGameRunning()) HandOver(0, 0, true);
}

int DrawDifferentDelay(const std::function<int()>& draw, float& previous, bool alwaysKeep) {
    int delay = draw();
    int redraws = 0;
    while (float(delay) == previous && redraws < 4) {
        delay = draw();
        ++redraws;
    }
    // With 2 as the previous delay, draws of 2, 2, 3 return 3 and keep it, while 2, 2, 2, 2, 3
    // return 3 but leave 2 as the previous one unless alwaysKeep is set.
    if (redraws < 4 || alwaysKeep) previous = float(delay);
    return delay;
}
