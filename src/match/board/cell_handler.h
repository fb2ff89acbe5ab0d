#pragma once
// One square of the board. It knows its kind, what lies on it and which obstacle kind acts there, holds the
// warriors standing on it in arrival order and places them on its anchors, and hands their arrivals and
// departures to its obstacle kind. Cells are compared by `cellId`, never by position.
#include <QString>
#include <QVector3D>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "match/board/match_types.h"

class CellObstacles;
class CellOccupant;
class CellsManager;

class CellHandler : public engine::Behaviour {
public:
    // Authored with the board.
    CellType type = CellType::NORMAL;
    int obstacleCellIndex = 0;  // the cell's number in the level's obstacle table; 0: none
    DirectionalCell directionalCell = DirectionalCell::NA;
    bool isDestinationCell = false;
    std::vector<CellObstacles*> obstacles;  // the kinds available here, shared assets

    QString cellId;  // "{playerName}_{index}", given by the owning seat
    SpecialCellType specialCellType = SpecialCellType::NA;
    std::vector<CellOccupant*> warriorsInCell;  // in arrival order; a warrior added twice stands twice
    bool isReturn = false;                      // the last answer of IsReturn

    // Per-cell obstacle state, kept here for the obstacle kinds.
    float fenceInitXScale = 1, springInitXScale = 1;
    bool isSpringActive = false, isCaptureActive = false;

    CellsManager* cellsManager() const;
    void SetCellsManager(CellsManager* manager) { manager_ = manager; }

    void AddWarriorToCell(CellOccupant* warrior, bool canCaptureEnemy);
    void RemoveWarriorFromCell(CellOccupant* warrior, bool canCaptureEnemy);
    void UpdateWarriorPositions(bool canCaptureEnemy);
    void MovePawnToMakeSpace(bool canCaptureEnemy);
    void ResetCell();
    QVector3D GetCellPosition(bool canCaptureEnemy = false) const;
    void AnimateCellExpand();
    void ResetScalePositionOnRemoved(CellOccupant* warrior);
    bool IsReturn();
    CellEffect GetCellEffect() const;
    void EnableDisableCellVfx(bool isEnable);
    void WarriorLastCellIndicator(bool isActive);
    // The destination marker's colour slot (0 to 2), that of the warrior that would land here.
    void SetMarkerSlot(int slot);
    void UpdateCoins();
    // Step feedback: the cell dips under a hop and flashes.
    void AnimateCell();
    // The ground blast shows for 2 s of real time, with a thud on the game-effects channel.
    void PlayGroundBlast();
    // The landing strip: the top glows from the seat colour's start to its end over blinkspeed seconds.
    void GlowDestinationPathCells(float blinkspeed, const CellOccupant& warrior);

    // The kind that acts here now: the first of `obstacles` serving the current special type.
    CellObstacles* ApplicableObstacle() const;
    // True once the cell has run its start-up.
    bool started() const { return started_; }
    // What the player sees of the cell's effects (its template shows them).
    bool safeEffectShown() const;
    bool castleCoinShown() const;
    bool glowing() const;
    // The material of the castle standing here, which a hit flashes, and the warm gold of its court's pile.
    const engine::Material& fortMaterial() const { return fortMat; }
    QColor goldPileEmission() const { return GoldPileEmission; }

    // Anchors, in the cell's own space: five spread places and four capture places.
    static constexpr int kSpreadPlaces = 5, kCapturePlaces = 4;
    QVector3D SpreadPosition(int i) const;
    QVector3D CapturePosition(int i) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeObstacleFromLevel();
    void DressSafeLook();
    void SetShown(const char* property, bool shown) const;
    bool Shown(const char* property) const;
    void PlaceAll(bool capture, bool spread);
    engine::Node3D self() const { return engine::Node3D(node()); }

    // Authored with the cell template: the path glow's start and end colour per seat colour, the dip.
    engine::Tuned<QColor> initEmissionColorRed{this, "initEmissionColorRed", QColor("#6E1423")};
    engine::Tuned<QColor> emissionColorRed{this, "emissionColorRed", QColor("#F29E1F")};
    engine::Tuned<QColor> initEmissionColorBlue{this, "initEmissionColorBlue", QColor("#1B1440")};
    engine::Tuned<QColor> emissionColorBlue{this, "emissionColorBlue", QColor("#0E8C8C")};
    engine::Tuned<QColor> initEmissionColorGreen{this, "initEmissionColorGreen", QColor("#2E5E26")};
    engine::Tuned<QColor> emissionColorGreen{this, "emissionColorGreen", QColor("#4C9A3F")};
    engine::Tuned<QColor> initEmissionColorYellow{this, "initEmissionColorYellow", QColor("#8A6A10")};
    engine::Tuned<QColor> emissionColorYellow{this, "emissionColorYellow", QColor("#F6D06F")};
    engine::Tuned<float> onSteppedPosition{this, "onSteppedPosition", 0.05f};
    engine::Tuned<QColor> GoldPileEmission{this, "goldPileEmission", QColor("#A87818")};
    engine::Material fortMat{this, "fortMat", engine::optional};

    CellsManager* manager_ = nullptr;
    bool started_ = false;
};

// How a special cell counts for the bots.
CellEffect EffectOf(SpecialCellType type);
