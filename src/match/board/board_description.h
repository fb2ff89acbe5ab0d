#pragma once
// A board as compact data: one file per arena in data/boards/. Each seat lists its cells as runs, a start
// point and a step on the ground and a row of cell tokens:
//     {"from": [0, -2.75], "step": [-0.55, 0], "cells": "S N N#3 N:safe N<", "indexFrom": 5}
// A token is a kind letter (N normal, H home safe, S start, E end, B base, C centre, T castle, X castle
// centre), then optionally ":kind" for what lies on it (safe, jail, spring, spike, caught, powerup, coin,
// reroll, recard, rewind), "#n" for its obstacle index and "<" or ">" for a left or right branch. A run's
// "indexFrom" numbers its plain cells that carry no index of their own. Runs marked "lane" (the default)
// form the seat's lane, in order; they must follow one another. Cells are referred to as "seat.index", the
// index among the seat's cells in listing order (which becomes the cell id's number); "0.3-0.7" is a range,
// walked either way. A seat's "dieRest" ([x, z]) is where its die is laid once it has come to rest: on the
// board's free ground on the seat's side, clear of every cell, so that the walk after a throw stays in sight.
#include <QString>
#include <QVector3D>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "match/board/match_types.h"

struct CellRun {
    std::vector<float> from;  // x, z
    std::vector<float> step;  // x, z
    std::string cells;
    bool lane = true;
    int indexFrom = 0;  // 0: the run's cells carry only their own indexes
};
ENGINE_RECORD(CellRun, from, step, cells, lane, indexFrom)

struct SeatDescription {
    std::vector<CellRun> runs;
    int direction = -1;          // the direction the seat's control stands for at a fork
    std::string centerCell;      // Collision2P: the seat's own junction, as "seat.index"
    std::vector<float> dieRest;  // x, z; none leaves the die where it fell
};
ENGINE_RECORD(SeatDescription, runs, direction, centerCell, dieRest)

struct PathDescriptions {
    std::string leftDirectionPath, rightDirectionPath, leftDirectionReturnPath, rightDirectionReturnPath;
    std::string BotLeftDirectionPath, BotRightDirectionPath, BotleftDirectionReturnPath,
        BotrightDirectionReturnPath;
};
ENGINE_RECORD(PathDescriptions, leftDirectionPath, rightDirectionPath, leftDirectionReturnPath,
              rightDirectionReturnPath, BotLeftDirectionPath, BotRightDirectionPath,
              BotleftDirectionReturnPath, BotrightDirectionReturnPath)

struct BoardDescription {
    std::string arena;   // a Battlefield name, or a fixture's own name
    std::string layout;  // the selected layout; the builder follows it, Sprint for SprintDevurod
    std::string mode;    // the arena's LevelMode
    int maxTurns = 10;   // the round limit
    std::vector<int> activePlayers2p, activePlayers3P;  // scene seats, off YLayout
    bool sharedHolder = false;  // Sprint and Dash: one arm for every seat, each with its own base cells
    std::vector<SeatDescription> seats;
    PathDescriptions paths;
};
ENGINE_RECORD(BoardDescription, arena, layout, mode, maxTurns, activePlayers2p, activePlayers3P, sharedHolder,
              seats, paths)

class BoardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cell as a token describes it.
struct CellPlan {
    CellType type = CellType::NORMAL;
    SpecialCellType special = SpecialCellType::NA;
    int obstacleIndex = 0;
    DirectionalCell branch = DirectionalCell::NA;
    QVector3D position;
    bool lane = true;
};

// A cell reference "seat.index".
struct CellRef {
    int seat = 0, index = 0;
    bool operator==(const CellRef&) const = default;
};

// A description with its cells laid out; every reference checked.
struct BoardLayoutData {
    BoardDescription description;
    LayoutType selectedLayout = LayoutType::YLayout;
    LayoutType builderLayout = LayoutType::YLayout;
    LevelMode mode = LevelMode::ThreePlayer;
    std::vector<std::vector<CellPlan>> seatCells;  // per seat, in listing order
    std::vector<std::vector<int>> baseCells;       // per seat: indexes into the holder's cells
    std::vector<std::optional<CellRef>> centerCells;
    std::map<std::string, std::vector<CellRef>> paths;  // by field name; only the lists given
    // The seat whose holder holds a seat's cells: itself, or seat 0 when the holder is shared.
    int HolderOf(int seat) const { return description.sharedHolder ? 0 : seat; }
};

CellPlan ParseCellToken(std::string_view token);
std::vector<CellRef> ParseCellRefs(std::string_view text);
// Lays out a description; a fault names the board and what is wrong.
BoardLayoutData LayOut(BoardDescription description);
// Reads and lays out data/boards/<name>.json.
BoardLayoutData LoadBoard(const QString& name);
BoardLayoutData LoadBoardFile(const QString& file);
// The shipped arenas, in arena order.
std::vector<QString> ShippedBoards();
