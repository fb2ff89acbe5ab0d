#pragma once
// What a cell needs of a warrior standing on it. `WarriorController` implements it, so a warrior passes
// itself to `AddWarriorToCell` and `RemoveWarriorFromCell`.
#include "engine/runtime/node3d.h"
#include "match/board/match_types.h"

class WarriorController;

class CellOccupant {
public:
    virtual ~CellOccupant() = default;
    // The warrior's node, which the cell places and adopts.
    virtual engine::Node3D occupantNode() const = 0;
    // The node of the warrior's seat, its parent when it stands on no cell.
    virtual engine::Node3D seatNode() const = 0;
    // Shows the warrior's healing glow, on arrival at a safe cell.
    virtual void ShowHealEffect() = 0;
    // The warrior type of the warrior's seat, which colours the path glow.
    virtual WarriorType seatWarriorType() const = 0;
    // The warrior class, for code that holds the cell's list.
    virtual WarriorController* warrior() = 0;
};
