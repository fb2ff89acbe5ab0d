/*
 * Records turn snapshots of the seats and restores them after a rewind or a resume. Attach settles
 * which of the two applies, and Start then puts a resumed bonus level's pick-ups back. Restored
 * picks the snapshot that RestoreSeat, Places and RestoreWarriors read, and FitsBoard checks the
 * history against the board and drops it if it does not match. The entries live in the shared
 * TurnHistory, so they outlast this object, and the per-warrior lists in them are parallel:
 * position i is the same warrior in each.
 */
#include "obstacles/resume/rewind_controller.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "obstacles/resume/resume_loader.h"
#include "obstacles/resume/save_data_manager.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"
#include "shell/user_interface.h"
#include "warriors/warrior_controller.h"

ENGINE_BEHAVIOUR(ReWindController);

namespace {

TurnHistory& History() {
    return TurnHistory::Instance();
}

bool Holds(const std::vector<PowerType>& powers, PowerType kind) {
    return std::ranges::find(powers, kind) != powers.end();
}

}  // namespace

void ReWindController::Attach(GameController& driver) {
    match = &driver;
    driver.reWindController = this;
    // The level may have taken the hub's flags into the driver already: what either holds counts.
    if (UserInterface* hub = UserInterface::instance()) {
        driver.isRewind = driver.isRewind || hub->isRewind;
        driver.isReload = driver.isReload || hub->isReload;
        driver.rewindTurns = hub->rewindTurns;
        // The flags are cleared once taken over, so the next level to attach does not start as a
        // rewind or resume by mistake.
        hub->isRewind = hub->isReload = false;
    }
    // A rewind wins over a resume, so at most one of the two flags stays set from here on.
    driver.isReload = driver.isReload && !driver.isRewind;
    // Zero or a negative count means none was given; Restored falls back to the same 5 when it has
    // no driver.
    if (driver.rewindTurns <= 0) driver.rewindTurns = 5;
    if (driver.isReload) {
        History().reloadData = {};
        std::optional<std::vector<ReWindData>> read = resume_files::LoadTurnData();
        if (read && !read->empty()) {
            History().entries = std::move(*read);
            // This is a copy, so turns added to the history later do not change what the resume
            // restores.
            History().reloadData = History().entries.back();
        } else {
            driver.isReload = false;  // nothing whole to resume: the level starts afresh
            History().entries.clear();
        }
    }
    // With no snapshot recorded there is nothing to go back to, and the level starts as a normal
    // one.
    if (driver.isRewind && History().entries.empty()) driver.isRewind = false;
    resumedBonus = driver.isReload && UserData::leveldetails && UserData::leveldetails->isBonusLevel;
    // The tallies go in before Start runs, and Start reads the coin total from the cell manager
    // again.
    if (resumedBonus && driver.cellsManager) {
        const ReWindData& d = History().reloadData;
        CellsManager& cells = *driver.cellsManager;
        cells.collectedRewardIndexes = d.collectedRewardIndex;
        cells.rewardIndexes = d.rewardIndexes;
        cells.totalCoinsCollected = d.totalCollectedCoin;
        cells.rerollCollected = d.rerollCollected;
        cells.rewindCollected = d.rewindCollected;
        cells.recardCollected = d.recardCollected;
    }
}

void ReWindController::Start() {
    if (!resumedBonus || !match || !match->cellsManager) return;
    // The booster pick-ups stand where they stood: the set-up's fresh draw gives way to the saved cells.
    CellsManager& cells = *match->cellsManager;
    // The saved cells are read from the snapshot and not from the cell manager, whose list the
    // set-up's draw may have replaced since Attach.
    const std::vector<int> saved = History().reloadData.rewardIndexes;
    const SpecialCellType kinds[] = {SpecialCellType::Rewind, SpecialCellType::Reroll,
                                     SpecialCellType::Recard};
    // The kind must be set first, because ApplicableObstacle is asked for the obstacle right after
    // it and InitObstacle dresses the cell for that kind.
    auto dress = [](CellHandler* cell, SpecialCellType kind) {
        cell->specialCellType = kind;
        if (CellObstacles* obstacle = cell->ApplicableObstacle()) obstacle->InitObstacle(*cell);
    };
    const bool wasReload = std::exchange(match->isReload, true);  // the pick-ups show at once
    // An empty list keeps the fresh draw. Otherwise the drawn booster cells first turn back into
    // coins, so that no booster is left over beside the saved ones.
    if (!saved.empty()) {
        for (CellHandler* cell : cells.allCells)
            if (std::ranges::find(kinds, cell->specialCellType) != std::end(kinds))
                dress(cell, SpecialCellType::Coin);
        // Position in the list decides the kind: saved cells 12, 30 and 45 get the rewind, the
        // re-roll and the wild card in that order. Entries past the third dress no cell.
        for (size_t k = 0; k < saved.size() && k < std::size(kinds); ++k)
            for (CellHandler* cell : cells.allCells)
                if (cell->obstacleCellIndex == saved[k] && cell->type != CellType::TOLVANE)
                    dress(cell, kinds[k]);
        cells.rewardIndexes = saved;
    }
    // The flag goes back to its real value, since it also decides which snapshot Restored returns.
    match->isReload = wasReload;
    for (CellHandler* cell : cells.allCells) cell->UpdateCoins();
    const int coins = match->cellsManager->totalCoinsCollected;
    // The total is captured by value, so the event reports the resumed amount even if a coin is
    // taken within that second.
    engine::Delay(1, [coins] { EventManager::ReloadPreviousCoinValueEventCaller(coins); },
                  {.owner = watch()});
}

ReWindData ReWindController::Record(const std::vector<PlayerController*>& seats) {
    ReWindData data;
    for (const PlayerController* seat : seats) RecordSeat(data, *seat);
    return data;
}

// Adds one seat to the snapshot. The match-wide fields are written again for each seat with the
// same driver values, while turnCount keeps that of the last seat.
void ReWindController::RecordSeat(ReWindData& d, const PlayerController& seat) {
    const QString& id = seat.userId;
    const GameController* driver = GameController::instance();
    d.turnCount = seat.numberOfTurnsPlayed;
    if (const CellsManager* cells = driver ? driver->cellsManager : nullptr) {
        d.collectedRewardIndex = cells->collectedRewardIndexes;
        d.rewardIndexes = cells->rewardIndexes;
        d.totalCollectedCoin = cells->totalCoinsCollected;
        d.rerollCollected = cells->rerollCollected;
        d.rewindCollected = cells->rewindCollected;
        d.recardCollected = cells->recardCollected;
    }
    if (UserData::enemyProfiles1) d.fakeEnemyProfile1 = *UserData::enemyProfiles1;
    if (UserData::enemyProfiles2) d.fakeEnemyProfile2 = *UserData::enemyProfiles2;
    // The snapshot has a single powData, so a seat for which both bot tests hold must not
    // overwrite it.
    if (!seat.isBot(true) || !seat.IsBotForAI())
        d.powData.assign(seat.powerData.begin(), seat.powerData.end());
    // Every per-seat table names the seat, even one without warriors.
    auto& cellIds = d.rewindWarrirorCells[id];
    // Merely indexing a SeatTable creates the row. Places and RestoreWarriors count on finding
    // these rows for any seat that has a cell row.
    d.rewindWarrirorPos[id], d.dirSelected[id], d.targetPlayerId[id], d.rewindWarrirorState[id];
    d.warCapture[id], d.warCaptureTarget[id], d.warCaptureCellId[id], d.warriorsShielded[id];
    d.warriorsShieldTurn[id], d.warriorsFrozen[id], d.warriorsFreezeTurn[id], d.imprisonTurn[id];
    for (const WarriorController* w : seat.warriorControllers) {
        // The cell is taken from the path at the warrior's index; an index of -1, or one past the
        // path's end, falls back to the current cell.
        const CellHandler* pathCell =
            w->warCurrentIndex >= 0 && w->warCurrentIndex < int(w->currentPath.size())
                ? w->currentPath[size_t(w->warCurrentIndex)]
                : w->currentCell;
        const QString cellId = pathCell ? pathCell->cellId : QString();
        d.targetPlayerId[id].push_back(w->targetPlayer ? w->targetPlayer->userId : QString());
        d.dirSelected[id].push_back(w->dirSelected);
        d.warCapture[id].push_back(w->captureData.isCapture);
        // A warrior with no capture target still adds an entry, its own seat id and below it its
        // own cell, because skipping one would shift the entries of the warriors after it.
        d.warCaptureTarget[id].push_back(w->captureData.targetPlayer ? w->captureData.targetPlayer->userId
                                                                     : id);
        d.warCaptureCellId[id].push_back(w->captureData.cellIndex ? w->captureData.cellIndex->cellId
                                                                  : cellId);
        d.rewindWarrirorPos[id].push_back(w->warCurrentIndex);
        cellIds.push_back(cellId);
        d.rewindWarrirorState[id].push_back(w->state);
        const bool shielded = Holds(w->runningPowers, PowerType::Shield);
        d.warriorsShielded[id].push_back(shielded);
        d.warriorsShieldTurn[id].push_back(shielded ? w->shieldTurns : 0);
        const bool frozen = Holds(w->runningPowers, PowerType::Freeze);
        d.warriorsFrozen[id].push_back(frozen);
        d.warriorsFreezeTurn[id].push_back(frozen ? w->freezeTurns : 0);
        d.imprisonTurn[id].push_back(w->turnsAfterImprision);
    }
    // The list holds a single value per seat, which RestoreWarriors reads at position 0.
    d.backwardsTurn[id].push_back(seat.BackwardsTurn);
    const bool bonus = driver && driver->isBonusLevel;
    // The first warrior stands for the whole seat, as a restored Fence is given to all its
    // warriors. Bonus levels record no Fence.
    const bool fenced = !bonus && !seat.warriorControllers.empty() &&
                        Holds(seat.warriorControllers.front()->runningPowers, PowerType::Fence);
    d.isFenced[id] = fenced;
    d.fenceTurn[id] = fenced ? seat.FenceTurn : 0;
    d.rewindPowers[id] = seat.availablePowers;
    std::vector<WarriorType> art = seat.playerUI ? seat.playerUI->CardVariants() : std::vector<WarriorType>();
    // The variants are made as long as the hand: three cards with one known variant give that
    // variant followed by two NA.
    art.resize(seat.availablePowers.size(), WarriorType::NA);
    d.rewindCardVar[id] = art;
    d.warriorsCaptured[id] = seat.totalWarriorCaptured;
    d.warriorsLost[id] = seat.totalWarriorLost;
}

void ReWindController::WriteHistory() const {
    resume_files::SaveTurnData(History().entries);
}

void ReWindController::StartHistory(const std::vector<PlayerController*>& seats) {
    // A bonus level plays the first seat alone, and every snapshot of it holds that seat only.
    const bool bonus = match && match->isBonusLevel && !seats.empty();
    // Assigning replaces whatever an earlier match left in the history, so the new one begins with
    // exactly one entry.
    History().entries = {Record(bonus ? std::vector<PlayerController*>{seats.front()} : seats)};
}

// A resume needs both files, so the set-up is written along with the first history; SaveTurn then
// rewrites the history alone.
void ReWindController::WriteHistoryStart() {
    WriteHistory();
    resume_files::SaveLvlData(LevelData::FromUserData());
}

void ReWindController::SaveTurn(const std::vector<PlayerController*>& seats) {
    History().entries.push_back(Record(seats));
    WriteHistory();
}

int ReWindController::count() const {
    return int(History().entries.size());
}

// A resume uses the snapshot read from the file. A rewind counts back from the end: with 12
// entries and 5 turns, max(1, 8) - 1 gives index 7, which is entry 8. With 3 entries and 5 turns
// the result is held at the first entry. The pointer leads into the shared history and is invalid
// once entries are added or removed.
const ReWindData* ReWindController::Restored() const {
    if (match && match->isReload) return &History().reloadData;
    const int n = count();
    if (n == 0) return nullptr;
    const int turns = match ? match->rewindTurns : 5;
    return &History().entries[size_t(std::max(1, n + 1 - turns) - 1)];
}

int ReWindController::ReferenceTurn() const {
    const int n = count();
    // With 12 entries and 5 turns a rewind refers to turn 7, and a resume to turn 11. The Fence
    // and jail terms are measured against this number.
    return match && match->isRewind ? n - match->rewindTurns : n - 1;
}

bool ReWindController::FitsBoard(const std::vector<PlayerController*>& seats) {
    const ReWindData* restored = Restored();
    // With no snapshot to restore there is nothing to disagree with the board.
    if (!match || !restored) return true;
    // Every snapshot counts: a rewind later in the match may restore any of them.
    bool fits = Fits(*restored, seats);
    for (const ReWindData& snapshot : History().entries) fits = fits && Fits(snapshot, seats);
    if (fits) return true;
    // This empties the history and reloadData, so the snapshot found above must not be read after
    // it. The flags are cleared next, so that the driver no longer counts as rewinding or
    // resuming.
    RefuseResume();
    match->isReload = match->isRewind = resumedBonus = false;
    return false;
}

// A snapshot fits when each seat other than a gold rival has a row with as many cells as it has
// start cells, and the board knows every one of those cells.
bool ReWindController::Fits(const ReWindData& snapshot, const std::vector<PlayerController*>& seats) const {
    size_t named = 0;
    for (const PlayerController* seat : seats) {
        if (IsGoldRival(seat->userId)) continue;
        const auto* cells = snapshot.rewindWarrirorCells.Find(seat->userId);
        if (!cells || cells->size() != seat->WarriorStartCells().size()) return false;
        for (const QString& cell : *cells)
            if (!match->CellNamed(cell)) return false;
        ++named;
    }
    const std::vector<QString> ids = snapshot.SeatIds();
    // The loop only proves that the playing seats are in the snapshot. Comparing the counts also
    // rejects a snapshot with extra seats: two seats playing against three recorded ones do not
    // fit.
    return named == size_t(std::ranges::count_if(ids, [](const QString& id) { return !IsGoldRival(id); }));
}

void ReWindController::RestoreSeat(PlayerController& seat) {
    const ReWindData* d = Restored();
    // A gold rival, or a seat the snapshot does not hold, keeps what it has.
    if (!d || IsGoldRival(seat.userId) || !d->rewindWarrirorCells.Find(seat.userId)) return;
    if (const int* captured = d->warriorsCaptured.Find(seat.userId)) seat.totalWarriorCaptured = *captured;
    if (const int* lost = d->warriorsLost.Find(seat.userId)) seat.totalWarriorLost = *lost;
    seat.powerData.clear();
    for (const auto& [kind, n] : d->powData) seat.powerData[kind] = n;
    if (const auto* hand = d->rewindPowers.Find(seat.userId)) seat.availablePowers = *hand;
    const auto* art = d->rewindCardVar.Find(seat.userId);
    // A seat played by the AI gets no variants, even if some were recorded.
    seat.cardVariants = art && !seat.IsBotForAI() ? *art : std::vector<WarriorType>();
}

// Only reports where the warriors stood and changes nothing. Each place is put together from
// position i of the parallel lists, and at() throws if one of them is shorter than the cell list.
std::vector<WarriorPlace> ReWindController::Places(const PlayerController& seat) const {
    const ReWindData* d = Restored();
    const QString& id = seat.userId;
    if (!d || IsGoldRival(id)) return {};
    const auto* cells = d->rewindWarrirorCells.Find(id);
    if (!cells || !match) return {};
    std::vector<WarriorPlace> places;
    for (size_t i = 0; i < cells->size(); ++i) {
        places.push_back({(*cells)[i], d->rewindWarrirorState.Find(id)->at(i),
                          d->rewindWarrirorPos.Find(id)->at(i), d->targetPlayerId.Find(id)->at(i),
                          d->dirSelected.Find(id)->at(i), bool(d->warCapture.Find(id)->at(i)),
                          d->warCaptureTarget.Find(id)->at(i), d->warCaptureCellId.Find(id)->at(i)});
    }
    return places;
}

// The seat's warriors must already exist and stand on their cells, since the powers are added to
// them and an expired jail term acts on currentCell.
void ReWindController::RestoreWarriors(PlayerController& seat) {
    const ReWindData* d = Restored();
    const QString& id = seat.userId;
    if (!d || IsGoldRival(id) || !d->rewindWarrirorCells.Find(id)) return;
    const int r = ReferenceTurn();
    const std::vector<WarriorController*>& warriors = seat.warriorControllers;
    // The shorter of the two lengths keeps the index inside both the seat's warriors and the
    // recorded lists.
    const size_t n = std::min(warriors.size(), d->rewindWarrirorCells.Find(id)->size());
    for (size_t i = 0; i < n; ++i)
        if (d->warriorsShielded.Find(id)->at(i)) {
            warriors[i]->AddPower(PowerType::Shield);
            // The count is written after the power is added, so the saved value is the one that
            // stays.
            warriors[i]->shieldTurns = d->warriorsShieldTurn.Find(id)->at(i);
        }
    auto* freeze = dynamic_cast<FreezePower*>(PowerDirectory::Find(PowerType::Freeze));
    for (size_t i = 0; i < n; ++i)
        if (d->warriorsFrozen.Find(id)->at(i) && freeze) {
            freeze->FreezeWarrior(warriors[i], false);
            warriors[i]->freezeTurns = d->warriorsFreezeTurn.Find(id)->at(i);
        }
    // With reference turn 7, a Fence from turn 6 is put back (7 - 6 = 1), while one from turn 5
    // has run out (2).
    if (*d->isFenced.Find(id) && r - *d->fenceTurn.Find(id) <= 1) {
        for (WarriorController* w : warriors) w->AddPower(PowerType::Fence);
        seat.EnableDisableCastleLock(true);
        seat.FenceTurn = *d->fenceTurn.Find(id);
    }
    seat.BackwardsTurn = d->backwardsTurn.Find(id)->at(0);
    // A value of -1 means that no Backwards effect was recorded, so none is started.
    if (seat.BackwardsTurn != -1)
        if (auto* backwards = dynamic_cast<BackwardsPower*>(PowerDirectory::Find(PowerType::Backwards)))
            backwards->Startbackwards(&seat, false);
    for (size_t i = 0; i < n; ++i) {
        WarriorController& w = *warriors[i];
        const int term = d->imprisonTurn.Find(id)->at(i);
        // With reference turn 7, a term from turn 6 still runs and is restored. One from turn 5 is
        // over, so the cell's own exit step is run for the warrior instead.
        if (r - term < 2) {
            w.turnsAfterImprision = term;
        } else if (w.currentCell) {
            if (CellObstacles* kind = w.currentCell->ApplicableObstacle())
                kind->OnExitCell(w, *w.currentCell);
        }
    }
}

// Entries are numbered from 1: with 12 entries, first = 8 keeps entries 1 to 7, and first = 1
// empties the history. A number outside 1 to 12 removes nothing.
void ReWindController::DropFrom(int first, const std::vector<PlayerController*>& seats) {
    auto& entries = History().entries;
    if (first >= 1 && first <= int(entries.size())) entries.resize(size_t(first - 1));
    resume_files::DeleteBoth();
    // The newest entry left takes the hands held now, so restoring it later does not bring back
    // cards already gone. The Find test matters because indexing would add a row for a seat that
    // was never recorded.
    if (!entries.empty())
        for (const PlayerController* seat : seats)
            if (entries.back().rewindPowers.Find(seat->userId))
                entries.back().rewindPowers[seat->userId] = seat->availablePowers;
    WriteHistory();
    resume_files::SaveLvlData(LevelData::FromUserData());
}

void ReWindController::MatchOver(bool humanWon) {
    // After a loss the entries stay, since Attach turns a rewind down when the history is empty.
    if (humanWon) History().entries.clear();
}
