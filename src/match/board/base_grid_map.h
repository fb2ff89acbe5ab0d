#pragma once
// The board graph: each level carries one builder, whose `Layout` tells the whole match which layout is
// played and whose operations answer the warriors' paths. An operation that a layout does not use answers
// no list (nullopt) or throws NotImplemented; the match never calls it there.
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "match/board/match_types.h"

class BoardMatch;
class BoardSeat;
class CellHandler;

using CellPath = std::vector<CellHandler*>;

class NotImplemented : public std::logic_error {
public:
    explicit NotImplemented(const char* what) : std::logic_error(what) {}
};

class BaseGridMap : public engine::Behaviour {
public:
    LayoutType Layout = LayoutType::YLayout;
    CellPath currentActiveCells;  // the cells given to Init
    // The match driver, for the mode, the battlefield and the seats; set before Init.
    const BoardMatch* match = nullptr;

    virtual void Init(const CellPath& cells) { currentActiveCells = cells; }
    virtual void CreateNaigationTree(CellHandler* root);
    virtual std::optional<CellPath> GetPathToTarget(const BoardSeat& seat);
    virtual std::optional<CellPath> GetPathToTarget(CellHandler* source, CellHandler* target);
    virtual std::optional<CellPath> PathFromCenter(CellHandler* cell, bool isIncludeCenterCell);
    virtual std::optional<CellPath> PathFromCenter(const BoardSeat& seat);
    virtual std::vector<CellPath> GetAllPossiblePaths(const BoardSeat& seat);
    virtual CellPath GetPathFromCenterToTolvane(int directionSelected, const BoardSeat& seat);
};

// A lane's cells without its BASE cells.
CellPath WithoutBaseCells(const CellPath& lane);
