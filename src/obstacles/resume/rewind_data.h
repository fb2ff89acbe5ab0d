#pragma once
// One turn snapshot of a running match: per seat (by seat id, in the order the seats were recorded) where
// each warrior stands and on which path, its state, capture record and running powers, the seat's hand,
// castle lock, Backwards effect and capture totals; and, match-wide, the human's card-use counts, the bonus
// level's pick-ups and the opponents' shown identities.
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "core/shared_enums.h"
#include "match/user_data.h"

// A table in insertion order, keyed by seat id (or by card kind's name).
template <class T>
class SeatTable {
public:
    T& operator[](const QString& id) {
        for (auto& [key, value] : rows)
            if (key == id) return value;
        rows.emplace_back(id, T());
        return rows.back().second;
    }
    const T* Find(const QString& id) const {
        for (const auto& [key, value] : rows)
            if (key == id) return &value;
        return nullptr;
    }
    const std::vector<std::pair<QString, T>>& entries() const { return rows; }
    bool empty() const { return rows.empty(); }

private:
    std::vector<std::pair<QString, T>> rows;
};

struct ReWindData {
    SeatTable<std::vector<int>> rewindWarrirorPos;
    SeatTable<std::vector<QString>> rewindWarrirorCells;
    SeatTable<std::vector<int>> dirSelected;
    SeatTable<std::vector<QString>> targetPlayerId;
    SeatTable<std::vector<WarriorState>> rewindWarrirorState;
    SeatTable<std::vector<bool>> warCapture;
    SeatTable<std::vector<QString>> warCaptureTarget;
    SeatTable<std::vector<QString>> warCaptureCellId;
    SeatTable<std::vector<PowerType>> rewindPowers;
    // Per card slot, the warrior kind of the seat whose face the card shows; NA for the seat's own cards.
    SeatTable<std::vector<WarriorType>> rewindCardVar;
    SeatTable<std::vector<bool>> warriorsShielded;
    SeatTable<std::vector<int>> warriorsShieldTurn;
    SeatTable<bool> isFenced;
    SeatTable<int> fenceTurn;
    SeatTable<std::vector<bool>> warriorsFrozen;
    SeatTable<std::vector<int>> warriorsFreezeTurn;
    SeatTable<std::vector<int>> imprisonTurn;
    SeatTable<std::vector<int>> backwardsTurn;
    SeatTable<int> warriorsCaptured;
    SeatTable<int> warriorsLost;
    // The human seat's cards played per kind when the snapshot was taken.
    std::vector<std::pair<PowerType, int>> powData;
    std::vector<int> collectedRewardIndex;
    std::vector<int> rewardIndexes;
    int totalCollectedCoin = 0;
    int rerollCollected = 0;
    int rewindCollected = 0;
    int recardCollected = 0;
    int turnCount = 0;  // the turn count of the seat recorded last; 0 when read from the file
    EnemyProfile fakeEnemyProfile1, fakeEnemyProfile2;

    // The seat ids the snapshot holds, in recording order.
    std::vector<QString> SeatIds() const;
};

// The snapshot history of the match, entry 1 first; it outlives the level scene so that a rewind, which
// reloads the scene, finds it. Entry n is stored under "TurnNo_n".
class TurnHistory {
public:
    static TurnHistory& Instance();
    std::vector<ReWindData> entries;
    // The snapshot a resume restores; the last entry read from the file.
    ReWindData reloadData;
    static QString Key(int number) { return QStringLiteral("TurnNo_%1").arg(number); }
};
