/*
 * Gathers the destinations that the current seat's warriors report one by one and, on the last
 * report, turns their overlaps into colour slots. The number of reports decides when the answer
 * comes, so Reset has to run before the next round of reports.
 */
#include "match/board/cells_manager.h"

#include <algorithm>

#include "core/level_details.h"

ENGINE_BEHAVIOUR(CellsManager);

bool CellsManager::isBonusLevel() const {
    return levelDetails && levelDetails->isBonusLevel;
}

std::vector<int> CellsManager::UpdateIndicatorMaterial(CellOccupant* warrior,
                                                       std::vector<QString> destinationIds,
                                                       int warriorsInGame) {
    // Reset empties only the warrior list. The first report after it drops the old destinations
    // here, which keeps both lists in step.
    if (warriorControllers.empty()) reportedDestinations.clear();
    if (warriorsInGame < 2) return {};
    warriorControllers.push_back(warrior);
    reportedDestinations.push_back(std::move(destinationIds));
    if (int(warriorControllers.size()) != warriorsInGame) return {};
    return DestinationColourSlots(reportedDestinations);
}

namespace {
bool Overlap(const std::vector<QString>& a, const std::vector<QString>& b) {
    return std::ranges::any_of(a, [&](const QString& id) { return std::ranges::find(b, id) != b.end(); });
}
}  // namespace

std::vector<int> DestinationColourSlots(const std::vector<std::vector<QString>>& destinations) {
    std::vector<int> slots;
    for (size_t i = 0; i < destinations.size(); ++i) slots.push_back(int(i));
    if (destinations.size() < 2) return slots;
    bool a = Overlap(destinations[0], destinations[1]);
    bool b = destinations.size() > 2 && Overlap(destinations[0], destinations[2]);
    bool c = destinations.size() > 2 && Overlap(destinations[1], destinations[2]);
    if (a) slots[0] = slots[1] = 0;
    if (b) slots[0] = slots[2] = 0;
    if (c) slots[1] = slots[2] = 0;
    // Separates the warrior outside a single overlapping pair. If only the first two overlap, the
    // slots are 0, 0, 1; if only the last two do, they become 0, 0, 0 above and then 1, 0, 0 here.
    if (destinations.size() > 2) {
        if (a && !b)
            slots[2] = 1;
        else if (b && !a)
            slots[1] = 1;
        else if (c && !a)
            slots[0] = 1;
    }
    return slots;
}
