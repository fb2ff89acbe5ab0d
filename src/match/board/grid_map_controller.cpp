/*
 * Grows a tree outwards from the first CENTER cell when the board is set up, then answers path
 * queries by searching it from the centre. The search lists nodes from the far end back to the
 * centre, so a route uses the source half as it comes and reverses the target half.
 * allNodesInLevel owns the nodes; root and result only point into it and hold until the tree is
 * grown again.
 */
#include <algorithm>

#include "match/board/board_seat.h"
#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(GridMapController);

void GridMapController::Init(const CellPath& cells) {
    BaseGridMap::Init(cells);
    if (CellHandler* center = FirstCenter()) CreateNaigationTree(center);
}

CellHandler* GridMapController::FirstCenter() const {
    auto found =
        std::ranges::find_if(currentActiveCells, [](CellHandler* c) { return c->type == CellType::CENTER; });
    return found == currentActiveCells.end() ? nullptr : *found;
}

void GridMapController::CreateNaigationTree(CellHandler* rootCell) {
    allNodesInLevel.clear();
    result.clear();
    root = Grow(rootCell);
}

// Depth first: the candidates are fixed before the first of them is expanded, and the node joins the
// collection between the two, as the boards are drawn for.
GridMapController::Node* GridMapController::Grow(CellHandler* cell) {
    auto owned = std::make_unique<Node>();
    Node* node = owned.get();
    node->cellNode = cell;
    QVector3D at = cell->GetCellPosition();
    CellPath candidates;
    // Neighbours are taken by distance alone; cells that already have a node are skipped, which
    // keeps the growth from running in circles.
    for (CellHandler* other : currentActiveCells)
        if (at.distanceToPoint(other->GetCellPosition()) < _cellMinimumDistance &&
            other->cellId != cell->cellId && !FindNode(other->cellId))
            candidates.push_back(other);
    // Stored before the children grow, so that they find this cell taken and don't grow back into
    // it. The raw pointer stays good, as a growing vector moves the unique_ptr and not the node.
    allNodesInLevel.push_back(std::move(owned));
    for (CellHandler* child : candidates) {
        Grow(child);
        node->childernNode.push_back(child->cellId);
    }
    return node;
}

GridMapController::Node* GridMapController::FindNode(const QString& id) const {
    // The earliest node with the id wins. That matters when a cell has more than one: Grow doesn't
    // check a candidate again when its turn comes, and an earlier sibling may have reached it by
    // then.
    for (const auto& node : allNodesInLevel)
        if (node->cellNode->cellId == id) return node.get();
    return nullptr;
}

// Fills the path while the recursion unwinds, so it runs from the target up to a child of the
// start, without the start itself. With centre, A, B in a row and B as target, the path is B, A. A
// target equal to the start gives true and an empty path.
bool GridMapController::TraverseNodeTree(Node* current, Node* target, std::vector<Node*>& path) const {
    if (!current || !target) return false;
    if (current->cellNode->cellId == target->cellNode->cellId) return true;
    for (const QString& id : current->childernNode) {
        Node* child = FindNode(id);
        if (TraverseNodeTree(child, target, path)) {
            path.push_back(child);
            return true;
        }
    }
    return false;
}

std::optional<CellPath> GridMapController::GetPathToTarget(const BoardSeat&) {
    return std::nullopt;
}

std::optional<CellPath> GridMapController::GetPathToTarget(CellHandler* source, CellHandler* target) {
    CellHandler* centerCell = FirstCenter();
    if (!centerCell || !source || !target) return CellPath{};
    Node* center = FindNode(centerCell->cellId);
    std::vector<Node*> down;
    TraverseNodeTree(center, FindNode(target->cellId), down);
    // The centre joins the target half only, so it stands once in the joined route.
    down.push_back(center);
    std::ranges::reverse(down);
    std::vector<Node*> up;
    TraverseNodeTree(center, FindNode(source->cellId), up);
    // For a source S under A and a target T under B, up is S, A and down is centre, B, T, giving
    // S, A, centre, B, T. Two cells on the same branch are still joined through the centre.
    result = up;
    result.insert(result.end(), down.begin(), down.end());
    CellPath path;
    for (Node* node : result) path.push_back(node->cellNode);
    return path;
}

// The path runs from the cell inwards, with the centre last when it is asked for. A null cell or a
// board without a centre gives an empty path, not nullopt.
std::optional<CellPath> GridMapController::PathFromCenter(CellHandler* cell, bool isIncludeCenterCell) {
    CellHandler* centerCell = FirstCenter();
    if (!centerCell || !cell) return CellPath{};
    std::vector<Node*> nodes;
    TraverseNodeTree(FindNode(centerCell->cellId), FindNode(cell->cellId), nodes);
    CellPath path;
    for (Node* node : nodes) path.push_back(node->cellNode);
    if (isIncludeCenterCell) path.push_back(centerCell);
    return path;
}
