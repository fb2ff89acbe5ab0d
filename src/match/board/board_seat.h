#pragma once
// What the board needs of a seat and of the match driver. The seat (`PlayerController`) and the driver
// (`GameController`) implement these, so that the board graph reads only what it must.
#include <QString>
#include <vector>

#include "match/board/match_types.h"

class CellHandler;

class BoardSeat {
public:
    virtual ~BoardSeat() = default;
    // The seat's id: its player name, the prefix of its cell ids.
    virtual QString playerName() const = 0;
    // The seat's lane: the cells of the children of its `cellParent`, in child order.
    virtual std::vector<CellHandler*> laneCells() const = 0;
    virtual CellHandler* startCell() const = 0;
    virtual CellHandler* endCell() const = 0;
    virtual CellHandler* tolvaneCell() const = 0;
    // The fork direction chosen for the seat's warriors: 0 left, any other value right, -1 none.
    virtual int directionSelected() const = 0;
    virtual bool isBot() const = 0;
    virtual bool isBotForAI() const = 0;
};

class BoardMatch {
public:
    virtual ~BoardMatch() = default;
    virtual LevelMode levelMode() const = 0;
    virtual Battlefield battlefield() const = 0;
    // The seats of a three-seat match in the order they receive their occupants.
    virtual std::vector<BoardSeat*> activePlayers3P() const = 0;
    // The active seats whose id differs from the given one, in seat order; all of them for an empty id.
    virtual std::vector<BoardSeat*> GetOtherPlayers(const QString& playerId) const = 0;
    // A developer test run, in which a bot seat may be played by the rule-testing bot.
    virtual bool isTestRun() const = 0;
};
