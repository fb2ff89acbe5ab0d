#pragma once
// The match's registry of cells: every cell adds itself when it starts. It also hands out the special
// indexes of a bonus level's pick-ups, keeps the bonus tallies and colours the destination markers of the
// current seat's warriors so that warriors sharing a destination are told apart.
#include <QString>
#include <vector>

#include "engine/runtime/behaviour.h"

class CellHandler;
class CellOccupant;
class LevelDetails;

class CellsManager : public engine::Behaviour {
public:
    std::vector<CellHandler*> allCells;             // in start order
    std::vector<CellOccupant*> warriorControllers;  // the current seat's warriors that reported this turn
    std::vector<int> rewardIndexes;                 // the bonus level's three booster cells
    std::vector<int> collectedRewardIndexes;        // every pick-up collected so far
    int totalCoinsCollected = 0;
    int rerollCollected = 0, rewindCollected = 0, recardCollected = 0;
    int specialIndex = 101;

    // The level being played, set by the match driver when it wakes, before any cell starts; none in the
    // scripted first match, whose cells keep their authored kinds.
    const LevelDetails* levelDetails = nullptr;
    bool tutorialMatch = false;
    bool isBonusLevel() const;

    // Adds one to the last special index and returns it: 102 for the first call of a match.
    int GetSpecialIndexForObstacle() { return ++specialIndex; }
    void Reset() { warriorControllers.clear(); }

    // A warrior of the current seat reports the ids of its destination cells. Once every warrior of the
    // seat still in the game has reported, answers their colour slots in report order; empty before that.
    std::vector<int> UpdateIndicatorMaterial(CellOccupant* warrior, std::vector<QString> destinationIds,
                                             int warriorsInGame);

private:
    std::vector<std::vector<QString>> reportedDestinations;
};

// Colour slots of two or three warriors from their destination ids: warriors whose destinations overlap
// share slot 0, the others take the next slots.
std::vector<int> DestinationColourSlots(const std::vector<std::vector<QString>>& destinations);
