#pragma once
// The prize wheel's rules, apart from its popup: the eight kinds of slot and what each pays, the slots with
// their weight rows and stop angles (checked when they load: every kind present, five rows at least, each
// row adding up to the size of the draw), the weighted draw, and the turn that brings a slot under the
// pointer.
#include <QString>
#include <optional>
#include <vector>

#include "shell/model/outside_records.h"

enum class RouletteWheelRewards { Redo = 0, coin1, coin2, coin3, Recard, Reroll, Rewind, XP };

struct RoulleteWheelRewardInfo {
    RouletteWheelRewards reward = RouletteWheelRewards::Redo;
    std::vector<float> weight;
    float stopAngle = 0;  // the wheel's rotation (counter-clockwise) that puts the slot under the pointer
};

struct RouletteWheel {
    static constexpr int DrawSize = 840;
    static constexpr int WeightRows = 5;

    std::vector<RoulleteWheelRewardInfo> rewardInfo;
    int minRotations = 3, maxRotations = 5;
    float SpinDuration = 5;  // spin time per whole turn
    float spinFactor = 1;    // spin time per second of frame time
    float afterSpinDelay = 0.5f;
    float spinClipDelay = 0;

    // Reads and checks the shipped wheel; throws naming the file and the fault.
    static const RouletteWheel& Shipped();
    static RouletteWheel FromJson(const std::string& text);

    // The weights of row r for every slot, in list order: r is the count of earlier results, 4 at most.
    std::vector<float> CurrentWeights(int spinCount) const;
    // The first slot paying `reward`, or nothing.
    std::optional<size_t> FirstSlotOf(RouletteWheelRewards reward) const;
};

// The slot where a draw d in [0, 840) falls; -1 when the weights leave it uncovered.
int GetRandomIndex(const std::vector<float>& currentWeights, int draw);
// A spin of n whole turns ends here (always turning towards negative angles).
float TargetAngle(float stopAngle, int turns);
// Brought into [0, 360).
float NormalizedAngle(float degrees);
// The spin's ease: S(S(t)) with S(x) = 3x^2 - 2x^3, each clamped to 0..1.
float SpinEase(float t);

// What a slot pays into the wallet; experience is paid apart.
BoosterCounts WalletPayout(RouletteWheelRewards reward);
int XpPayout(RouletteWheelRewards reward);
// Icons flown for a result.
int FlownIcons(RouletteWheelRewards reward);
QString RewardIcon(RouletteWheelRewards reward);
QString RewardLabel(RouletteWheelRewards reward);
