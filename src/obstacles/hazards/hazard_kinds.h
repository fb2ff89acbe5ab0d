#pragma once
// The four hazards of the board and the card-offer cell. Each is one shared kind for every cell of its
// type; the per-cell state lives on the cell and in the cell's obstacle model.
//
// A hazard takes over the end of a move that lands on it: the boulder and the spikes send the warrior back,
// the spring throws it on, the jail holds it. While a rewind or a resume places the warriors, no hazard acts:
// the jail only shows its fence over a restored prisoner.
#include <QVector3D>

#include "match/board/cell_obstacles.h"

// The boulder: it falls on the warrior, shatters, and the warrior is sent 6 cells back.
class CaughtCellObstacle : public CellObstacles {
public:
    float BoulderActivateDelay = 0.5f, BoulderShatterDelay = 1.3501f, ResetBoulderDelay = 2.3502f;
    float FlattenWariorDelay = 1.35f, WarriorFlatYScale = 0.07f, WarriorScreamDelay = 1.55f;
    float CaptureDelay = 0.3f, CamZoomInDelay = 0.2f, CamZoomOutDelay = 1.5f;
    float smokeInitScale = 0.6f, smokeFinalScale = 1;
    // The send-back after the timeline: a fall ends with the boulder's rebuilding, half a second after it.
    float SendBackAfterFall() const { return ResetBoulderDelay + 0.4999f + CaptureDelay; }
    float SendBackDuringRun() const { return FlattenWariorDelay + CaptureDelay; }

    SpecialCellType specialCellType() const override { return SpecialCellType::CAUGHT; }
    bool isReturn() const override { return true; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant& warrior, CellHandler& cell) override;

private:
    void DropBoulder(CellHandler& cell) const;
};

// The jail: it holds a warrior for its owner's next turn.
class ImprisonCellObstacle : public CellObstacles {
public:
    float FenceAnimeDur = 0.4f, CamZoomInDelay = 0.6f, CamZoomOutDelay = 1.6f;

    SpecialCellType specialCellType() const override { return SpecialCellType::IMPRISION; }
    bool isReturn() const override { return true; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant& warrior, CellHandler& cell) override;
};

// The spikes: they throw the warrior 3 cells back.
class SpikeCellObstacle : public CellObstacles {
public:
    float spikeFinalScale = 1.25f, amberFinalScale = 2;
    float SpikeMoveUpDur = 0.25f, SpikeMoveDownDur = 1, SpikeIdleStart = 10;
    float WarriorJumpDelay = 0.2f, WarriorScreamDelay = 0.7f, CamZoomInDelay = 0.0001f;

    SpecialCellType specialCellType() const override { return SpecialCellType::SPIKE; }
    bool isReturn() const override { return true; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant& warrior, CellHandler& cell) override;

private:
    void Pulse(CellHandler& cell) const;
};

// The spring: it throws the warrior 3 cells forward.
class SpringCellObstacle : public CellObstacles {
public:
    float SpringResetDelay = 0.1f, CamZoomInDelay = 0.15f;

    SpecialCellType specialCellType() const override { return SpecialCellType::SPRING; }
    bool isReturn() const override { return true; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant& warrior, CellHandler& cell) override;
    void OnExitCell(CellOccupant&, CellHandler&) override {}
};

// The card offer's cell: it leaves the end of the move to the offer (PowerUpObstacleHandler).
class PowerUpCellObstacle : public CellObstacles {
public:
    SpecialCellType specialCellType() const override { return SpecialCellType::POWERUP; }
    bool isReturn() const override { return true; }
    void InitObstacle(CellHandler& cell) override;
    void InCell(CellOccupant&, CellHandler&) override {}
    void OnExitCell(CellOccupant&, CellHandler&) override {}
};
