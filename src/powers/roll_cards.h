#pragma once
// The cards that shape the holder's next roll. They act through the seat and the dice; the classes hold
// the bots' side: when a bot may consider the card, the situations that speak for it and their weights.
#include <vector>

#include "powers/power_base.h"

class DoublerPower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;
};

// Even, Odd and Low: the distances differ, the shape is shared.
class FaceSetPower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

protected:
    struct Shape {
        std::vector<int> fenceDistances;     // a fenced castle here holds the warrior (none for Low)
        std::vector<int> boxedDistances;     // negative cells at all of these box the warrior in
        std::vector<int> positiveDistances;  // trigger 2
        std::vector<int> contactDistances;   // trigger 3
        bool followsBackwards = false;       // Low looks the way the seat travels and has its own rules
    };
    virtual const Shape& shape() const = 0;

private:
    int Direction() const;
    bool Free(const WarriorController& w, int end) const;
    bool PositiveAhead() const;
    bool EnemyAhead() const;
};

class EvenPower : public FaceSetPower {
    const Shape& shape() const override;
};
class OddPower : public FaceSetPower {
    const Shape& shape() const override;
};
class LowPower : public FaceSetPower {
public:
    bool IsPowerUsable() override;

private:
    const Shape& shape() const override;
};

class HighPower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

private:
    void WalkForPositiveAndNegative();
};

// PlusThree and PlusSix: one shape, other distances.
class PlusPower : public PowerBase {
public:
    struct Constants {
        int added;
        std::vector<int> block, wall, contact, negativeRun;
        int ownFinish;
        float negativeRunWeight;
    };
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

protected:
    virtual const Constants& constants() const = 0;

private:
    bool NegativeRun() const;
};

class PlusThreePower : public PlusPower {
    const Constants& constants() const override;
};
class PlusSixPower : public PlusPower {
    const Constants& constants() const override;
};

// Twice and Thrice: extra rolls after the next one. One set of rules; they differ in the seat's use-turn
// field and in Twice's Sprint weight of trigger 3.
class ExtraRollPower : public PowerBase {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

protected:
    virtual int UseTurn(const PlayerController& t) const = 0;
    // Whether some movable warrior is not held by a locked castle within six cells.
    bool AnyFreeMover() const;
    // The triggers from "early game" to "an opponent close to home", numbered from `turnA` for the turn
    // triggers; Tripler slots its hazard trigger in before them.
    void RaceTriggers(int turnA);
};

class TwicePower : public ExtraRollPower {
    int UseTurn(const PlayerController& t) const override;
};
class ThricePower : public ExtraRollPower {
    int UseTurn(const PlayerController& t) const override;
};

// The next roll counts three times its face.
class TriplerPower : public ExtraRollPower {
public:
    bool IsPowerUsable() override;
    void CheckPowerTriggers() override;
    void SetBotWeights() override;

private:
    int UseTurn(const PlayerController&) const override { return -1; }
    bool HazardAhead() const;
};
