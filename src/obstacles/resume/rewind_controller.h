#pragma once
// The match's turn snapshots: it records the seats into the history (`TurnHistory`) when the match driver
// asks, writes the resume files, and on a rewind or a resume gives each seat its hand, counts and warriors
// back from the snapshot to restore, then its shields, freezes, castle lock, Backwards effect and jail
// terms. A restore moves nobody: the cells' hazards stand still while the warriors are placed.
#include <QString>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "match/match_links.h"
#include "obstacles/resume/rewind_data.h"

class GameController;
class PlayerController;

class ReWindController : public engine::Behaviour, public TurnSnapshots {
public:
    // Takes the hub's rewind and resume flags into the driver and installs itself; a resume whose history
    // cannot be read turns into a new match.
    void Attach(GameController& match);

    void StartHistory(const std::vector<PlayerController*>& seats) override;
    void WriteHistoryStart() override;
    void SaveTurn(const std::vector<PlayerController*>& seats) override;
    int count() const override;
    bool FitsBoard(const std::vector<PlayerController*>& seats) override;
    void RestoreSeat(PlayerController& seat) override;
    std::vector<WarriorPlace> Places(const PlayerController& seat) const override;
    void RestoreWarriors(PlayerController& seat) override;
    void DropFrom(int first, const std::vector<PlayerController*>& seats) override;
    void MatchOver(bool humanWon) override;

    // The snapshot a rewind or resume restores, and the reference turn of its Fence and jail terms.
    const ReWindData* Restored() const;
    int ReferenceTurn() const;

    // Builds one snapshot of the seats, as the history stores it.
    static ReWindData Record(const std::vector<PlayerController*>& seats);

protected:
    // After the driver's set-up: a resumed bonus level takes back what its pick-ups had given.
    void Start() override;

private:
    static void RecordSeat(ReWindData& data, const PlayerController& seat);
    static bool IsGoldRival(const QString& id) { return id == "Gold1" || id == "Gold2"; }
    bool Fits(const ReWindData& snapshot, const std::vector<PlayerController*>& seats) const;
    void WriteHistory() const;
    GameController* match = nullptr;
    bool resumedBonus = false;
};
