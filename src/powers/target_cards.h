#pragma once
// The cards that act on the board themselves once played: they pick a target (a bot by its evaluation, a
// human by a tap on an arrow) and play their effect; each ends the holder's card step so that its roll
// follows. Shared definitions: what a play keeps lives only until the match ends (`ForgetMatch`).
#include <QString>
#include <map>
#include <vector>

#include "powers/look_ahead.h"
#include "powers/power_base.h"

class CellHandler;

// The warriors a threat scan found: enemy movers that could land on one of the holder's warriors, each
// with the steps it needs minus one.
struct CaptureThreats {
    std::vector<WarriorController*> capturingPawns;
    std::vector<int> captureSteps;
    void Clear();
    void Add(WarriorController* w, int steps);
    // One of the nearest threats, drawn uniformly; null when none.
    WarriorController* Nearest() const;
    // Looks up to six cells ahead of each mover (behind while the holder moves backwards); a locked castle
    // ends the look along a route (with the lock flag, every later route of that mover at its first castle).
    bool Scan(const std::vector<WarriorController*>& movers, const PlayerController& holder,
              bool keepLockFlag);
};

class CrushPower : public PowerBase {
public:
    int moveBackSteps = 6;  // authored; the knock-back is always six cells
    std::vector<WarriorController*> selectedWarriors;
    CaptureThreats threats;

    void UsePower() override;
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    void ForgetMatch() override;
    void CrushWarrior(WarriorController* warrior, bool isSelected);
    // The mace falls on the warrior in slow motion, then the knock-back.
    void StrikeWithMace(WarriorController* warrior);
    // The candidates of a play: enemy warriors in play off base and castle cells, unshielded.
    std::vector<WarriorController*> Candidates() const;

private:
    WarriorController* GetBPSPawn() const;
    void Land(WarriorController* w, CellHandler* from, const std::vector<CellHandler*>& route,
              CellHandler* to);
};

class FreezePower : public PowerBase {
public:
    std::vector<WarriorController*> movablePawns;
    WarriorController* trigg1Warrior = nullptr;
    CaptureThreats threats;
    int choosenTrigg = 0;
    float freezeAlpha = 0;  // the forming ice's shared material alpha
    QString freezeAudioClip = "sound/cards/freeze";

    void UsePower() override;
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    WarriorController* GetChosenPawn() override;
    void ForgetMatch() override;
    void FreezeWarrior(WarriorController* warrior, bool isSelected);
    void UnfreezeWarrior(WarriorController* warrior);
    std::vector<WarriorController*> Candidates() const;

private:
    WarriorController* GetBPSPawn() const;
    bool LockedAhead(const WarriorController& w) const;
};

class BackwardsPower : public PowerBase {
public:
    QString lightningClip = "sound/cards/lightning";
    float hypnotizefadeDuration = 0.6f, hypnotizeMoveDuration = 0.8f, hypnotizeMoveAmt = 0.25f;
    std::vector<PlayerController*> selectedPlayers;
    CaptureThreats threats;

    void UsePower() override;
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    void ForgetMatch() override;
    void Startbackwards(PlayerController* player, bool isSelected);
    void StopBackwards(PlayerController* player);
    PlayerController* GetChoosenPlayer(const std::vector<PlayerController*>& seats) const;
    std::vector<PlayerController*> Candidates() const;

private:
    void Record(int trigger, const std::vector<PlayerController*>& seats);
};

class BulldozePower : public PowerBase {
public:
    QString bullClip = "sound/cards/bull";
    float rotateAnimDuration = 0.3f, rotateAnimDelay = 0.2f, moveAnimDelay = 0.15f,
          moveAnimDurationPerCell = 0.22f;
    std::vector<WarriorController*> movablePawns;
    std::map<WarriorController*, int> captureWarriorsDict1;
    std::map<WarriorController*, std::vector<WarriorController*>> captureWarriorsDict2;
    std::vector<WarriorController*> captureOrder;  // the keys of the maps in the order they were filled
    WarriorController* trigg1warrior = nullptr;
    // Set by the card handler's test mode: a bot charges with its first warrior in play.
    bool isActivate = false;

    void UsePower() override;
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    WarriorController* GetChosenPawn() override;
    void ForgetMatch() override;
    void BulldozeWarriors(WarriorController* warrior, bool isSelected, bool dirSelected);
    // The enemies the charge strikes along the run, each with its step number (run position minus one).
    void GetWarriorsToCapture(WarriorController* warrior, const std::vector<CellHandler*>& run, int steps,
                              std::vector<WarriorController*>& victims, std::vector<int>& stepNumbers) const;

private:
    void CountCaptures();
    bool LandsWell(WarriorController* w, bool singleVictim) const;
    void GetDirection(WarriorController* warrior, const std::vector<CellHandler*>& forwardPath);
    void Charge(WarriorController* warrior);
    void FinishCharge(WarriorController* w, CellHandler* last, CellHandler* springCell, bool endsSafe);
    void Celebrate(WarriorController* w, CellHandler* castle);
};

class CheatdicePower : public PowerBase {
public:
    std::vector<int> captureRolls;
    QString shimmerClip = "sound/ui/shimmer";

    void UsePower() override;
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
    int GetNumberToRoll(int trigNum) const;
    int GetHighestNumber(bool checkObstacles) const;
    bool CheckNegativeObstacles(const WarriorController* war, int diceVal) const;
    // The human's choice of face from the panel; the panel's owner calls it.
    void FaceChosen(int faceIndex);
};
