#pragma once
// The shared obstacle kinds of a match, one of each, and their installation on a board: every cell is
// given the whole list and picks the kind that serves its special type. The kinds also release a jailed
// warrior whose term is over, for the match driver.
#include <memory>
#include <vector>

#include "match/match_links.h"

class CellHandler;
class CellObstacles;
class GameController;

class ObstacleKinds : public BoardHazards {
public:
    ObstacleKinds();
    ~ObstacleKinds() override;
    // The same kinds for every board of the run, as shared assets are.
    static ObstacleKinds& Shared();

    const std::vector<CellObstacles*>& all() const { return list; }
    // Gives each cell every kind; call it before the cells start.
    void Install(const std::vector<CellHandler*>& cells) const;
    // The jail's exit for a warrior whose term has ended (the kind that serves its cell acts).
    void Release(WarriorController& warrior, CellHandler& cell) override;
    // The spring of a cell that a pushed warrior is about to land on gives under it before it lands.
    void PressSpring(CellHandler& cell) override;

private:
    std::vector<std::unique_ptr<CellObstacles>> owned;
    std::vector<CellObstacles*> list;
};
