#pragma once
// The builder of each layout.
#include <QString>
#include <vector>

#include "match/board/base_grid_map.h"

// YLayout: a tree grown from the CENTER cell by distance; paths run source, centre, target.
class GridMapController : public BaseGridMap {
public:
    struct Node {
        CellHandler* cellNode = nullptr;
        std::vector<QString> childernNode;  // ids of the child cells, in expansion order
    };
    // Two cells are neighbours when their world positions are closer than this.
    static constexpr float _cellMinimumDistance = 0.62f;

    Node* root = nullptr;
    std::vector<std::unique_ptr<Node>> allNodesInLevel;  // in creation order
    std::vector<Node*> result;                           // the nodes of the latest source-to-target path

    GridMapController() { Layout = LayoutType::YLayout; }
    void Init(const CellPath& cells) override;
    void CreateNaigationTree(CellHandler* rootCell) override;
    std::optional<CellPath> GetPathToTarget(const BoardSeat& seat) override;
    std::optional<CellPath> GetPathToTarget(CellHandler* source, CellHandler* target) override;
    std::optional<CellPath> PathFromCenter(CellHandler* cell, bool isIncludeCenterCell) override;

private:
    Node* Grow(CellHandler* cell);
    Node* FindNode(const QString& id) const;
    bool TraverseNodeTree(Node* current, Node* target, std::vector<Node*>& path) const;
    CellHandler* FirstCenter() const;
};

// Circuit: one loop per seat through the other seats' castles and lanes, then home.
class CircuitMapBuilder : public BaseGridMap {
public:
    CircuitMapBuilder() { Layout = LayoutType::Circuit; }
    std::optional<CellPath> GetPathToTarget(const BoardSeat& seat) override;
};

// Sprint: the shared lane, or one of two authored direction paths on a forked board.
class SprintMapBuilder : public BaseGridMap {
public:
    CellPath leftDirectionPath, rightDirectionPath, leftDirectionReturnPath, rightDirectionReturnPath;

    SprintMapBuilder() { Layout = LayoutType::Sprint; }
    std::optional<CellPath> GetPathToTarget(const BoardSeat& seat) override;
    std::vector<CellPath> GetAllPossiblePaths(const BoardSeat& seat) override;
    CellPath GetPathFromCenterToTolvane(int directionSelected, const BoardSeat& seat) override;
};

// The layouts with no tree at all: asking for one is a fault of the caller.
class TreelessMap : public BaseGridMap {
public:
    using BaseGridMap::GetPathToTarget;
    using BaseGridMap::PathFromCenter;
    void CreateNaigationTree(CellHandler* root) override;
    std::optional<CellPath> GetPathToTarget(CellHandler* source, CellHandler* target) override;
    std::optional<CellPath> PathFromCenter(CellHandler* cell, bool isIncludeCenterCell) override;
    std::optional<CellPath> PathFromCenter(const BoardSeat& seat) override;
};

// Dash: the seat's own lane; the castle is the END cell.
class DashMapBuilder : public TreelessMap {
public:
    using TreelessMap::GetPathToTarget;
    DashMapBuilder() { Layout = LayoutType::Dash; }
    std::optional<CellPath> GetPathToTarget(const BoardSeat& seat) override;
};

// Collision2P: authored left and right paths, with a separate family for bots.
class CollisionLayoutBuilder : public TreelessMap {
public:
    // The player family, then the bot family, each left, right, left return, right return.
    CellPath leftDirectionPath, rightDirectionPath, leftDirectionReturnPath, rightDirectionReturnPath;
    CellPath BotLeftDirectionPath, BotRightDirectionPath, BotleftDirectionReturnPath,
        BotrightDirectionReturnPath;

    using TreelessMap::GetPathToTarget;
    CollisionLayoutBuilder() { Layout = LayoutType::Collision2P; }
    std::optional<CellPath> GetPathToTarget(const BoardSeat& seat) override;
    std::vector<CellPath> GetAllPossiblePaths(const BoardSeat& seat) override;
    CellPath GetPathFromCenterToTolvane(int directionSelected, const BoardSeat& seat) override;
    // The bot family for a bot seat; in a test run only for a seat played by the normal bot rules.
    bool UsesBotFamily(const BoardSeat& seat) const;
};
