/*
 * Lists a snapshot's seats from its cell table and holds the single shared history, created on
 * first use.
 */
#include "obstacles/resume/rewind_data.h"

std::vector<QString> ReWindData::SeatIds() const {
    std::vector<QString> ids;
    for (const auto& [id, cells] : rewindWarrirorCells.entries()) ids.push_back(id);
    return ids;
}

TurnHistory& TurnHistory::Instance() {
    static TurnHistory history;
    return history;
}
