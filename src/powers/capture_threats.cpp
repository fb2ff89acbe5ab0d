/*
 * Finds which of the given movers could strike a warrior of the holder within six cells, and how
 * far off each one is. Scan refills two parallel lists through Add, and Nearest reads them
 * afterwards. The result is a snapshot that lasts until the next Scan or Clear.
 */
#include <algorithm>

#include "engine/data/random.h"
#include "match/player_controller.h"
#include "powers/target_cards.h"

void CaptureThreats::Clear() {
    capturingPawns.clear();
    captureSteps.clear();
}

void CaptureThreats::Add(WarriorController* w, int steps) {
    // A warrior enters once and keeps its first step count, which holds both lists at the same
    // length.
    if (std::ranges::find(capturingPawns, w) != capturingPawns.end()) return;
    capturingPawns.push_back(w);
    captureSteps.push_back(steps);
}

WarriorController* CaptureThreats::Nearest() const {
    if (captureSteps.empty()) return nullptr;
    const int least = *std::ranges::min_element(captureSteps);
    std::vector<WarriorController*> nearest;
    for (size_t i = 0; i < capturingPawns.size(); ++i)
        if (captureSteps[i] == least) nearest.push_back(capturingPawns[i]);
    // Steps of 2, 0 and 0 leave the last two, and the game's random source picks between them.
    return nearest[engine::rules().PickIndex(nearest.size())];
}

namespace {

bool Passed(const CellHandler* c) {
    return c->type == CellType::HOME_SAFE || c->specialCellType == SpecialCellType::IMPRISION ||
           c->specialCellType == SpecialCellType::SAFECELL;
}

}  // namespace

bool CaptureThreats::Scan(const std::vector<WarriorController*>& movers, const PlayerController& holder,
                          bool keepLockFlag) {
    Clear();
    const int direction = holder.isBackwards ? -1 : 1;
    for (WarriorController* w : movers) {
        // One flag per mover, shared by its routes when keepLockFlag is set.
        look::LockFlag lock;
        for (const CellPath* route : look::LiveRoutes(*w))
            for (int k = 1; k <= 6; ++k) {
                // A holder that moves backwards is scanned for with negative offsets.
                const CellHandler* c = look::CellAhead(*route, *w, k * direction);
                if (!c) break;
                if (look::IsCastle(c) && Passed(c)) {
                    // A lock ends this route only; the next route is still scanned.
                    if (keepLockFlag ? lock.Ends(c, holder) : look::LockedScan(c, holder)) break;
                    continue;
                }
                if (Passed(c)) continue;
                for (CellOccupant* occupant : c->warriorsInCell)
                    if (WarriorController* x = occupant->warrior();
                        x && x->player == &holder && !look::Runs(*x, PowerType::Shield))
                        Add(w, k - 1);
            }
    }
    return !capturingPawns.empty();
}
