#pragma once
// The one level template's behaviour: it turns a board description into the scene's cell nodes, grouped as
// the seats read them (each seat's `cellHolder`, its lane `cellParent`, its `fortBase` and the place its die
// rests, `dieRest`), and adds the match's cell registry and the layout's builder with its authored paths. It
// builds in Awake, so the cells start before the match driver's set-up.
#include <QString>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "match/board/board_description.h"

class BaseGridMap;
class CellHandler;
class CellsManager;

class LevelBoard : public engine::Behaviour {
public:
    // One seat's part of the scene.
    struct Seat {
        engine::Node3D node, cellHolder, cellParent, fortBase;
        engine::Node3D dieRest;               // empty when the board gives the seat none
        std::vector<CellHandler*> baseCells;  // given when the holder is shared; else the seat finds its own
        CellHandler* centerCell = nullptr;
        int direction = -1;
    };

    // Builds the board of a description (the template's `board` name does it when it wakes).
    void Build(BoardLayoutData data);

    const BoardLayoutData& data() const { return data_; }
    const std::vector<Seat>& seats() const { return seats_; }
    // The cells of each seat's holder, in scene order (empty for a seat that shares another's holder).
    const std::vector<CellHandler*>& holderCells(int seat) const { return holders_.at(size_t(seat)); }
    CellHandler* cell(const CellRef& ref) const {
        return holders_.at(size_t(ref.seat)).at(size_t(ref.index));
    }
    BaseGridMap* gridMap() const { return gridMap_; }
    CellsManager* cellsManager() const { return cellsManager_; }

protected:
    void Awake() override;

private:
    void BuildSeat(int seat);
    CellHandler* MakeCell(const CellPlan& plan, const engine::Node3D& parent, int index);
    engine::Node3D Group(const QString& name, const engine::Node3D& parent) const;
    void AddBuilder();
    std::vector<CellHandler*> Cells(const std::string& pathName) const;

    engine::Tuned<QString> board{this, "board", QString()};
    engine::TemplateRef cellTemplate{this, "cellTemplate"};
    engine::TemplateRef groupTemplate{this, "groupTemplate"};

    BoardLayoutData data_;
    std::vector<Seat> seats_;
    std::vector<std::vector<CellHandler*>> holders_;
    BaseGridMap* gridMap_ = nullptr;
    CellsManager* cellsManager_ = nullptr;
};
