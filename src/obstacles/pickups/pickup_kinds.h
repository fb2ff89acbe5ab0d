#pragma once
// The pick-ups of a bonus level: a coin on every numbered cell and castle, and three booster pick-ups (a
// rewind, a re-roll and a wild card) on cells the match driver picks. A warrior placed on such a cell takes
// what lies there and the move goes on as on a plain cell, because taking it clears the cell's kind.
#include <QString>
#include <QVector3D>

#include "match/board/cell_obstacles.h"

// A coin. It is counted at once in the cell manager's `totalCoinsCollected`, before the move ends; the
// coin counter of the HUD only shows the flight (CoinObstacleCollectedEvent).
class CoinObstacle : public CellObstacles {
public:
    SpecialCellType specialCellType() const override { return SpecialCellType::Coin; }
    // Nothing asks: taking the coin clears the kind. A coin met before collection opens ends no move.
    bool isReturn() const override { return false; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant&, CellHandler&) override {}
};

// A booster pick-up; the three kinds differ only in their kind, their counter and their icon.
class BoosterPickup : public CellObstacles {
public:
    BoosterPickup(SpecialCellType kind, QString icon) : kind(kind), icon(std::move(icon)) {}
    float riseDelay = 9, riseDuration = 0.8f, bobDepth = 0.3f, bobDuration = 1.2f;

    SpecialCellType specialCellType() const override { return kind; }
    bool isReturn() const override { return false; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant&, CellHandler&) override {}
    // The wild card turns to face the camera about the vertical axis.
    void RotateCard(CellHandler& cell) override;

private:
    void Bob(CellHandler& cell) const;
    SpecialCellType kind;
    QString icon;
};
