/*
 * Loads the prize wheel from JSON, checks it, and answers the questions of a spin: which slot a
 * draw hits, where the wheel stops, how it eases, and what the slot pays and shows. CurrentWeights
 * picks one weight from each slot according to the spin count, and GetRandomIndex walks that list
 * with a drawn number. Check makes each weight row add up to DrawSize, so that a draw from 0 up to
 * that total finds a slot. Payouts are fixed in the code, while odds and angles come from the
 * data.
 */
#include "liveops/roulette/roulette_wheel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/data/record.h"
#include "liveops/shipped_json.h"

namespace {

// The position in this list is cast straight to RouletteWheelRewards, so names and enum values
// must stay in the same order.
constexpr const char* kindNames[] = {"Redo", "coin1", "coin2", "coin3", "Recard", "Reroll", "Rewind", "XP"};
constexpr int kindCount = int(std::size(kindNames));

RouletteWheelRewards KindOf(const std::string& name) {
    for (int i = 0; i < kindCount; ++i)
        if (name == kindNames[i]) return RouletteWheelRewards(i);
    throw std::runtime_error("unknown slot kind \"" + name + "\"");
}

void Check(const RouletteWheel& wheel) {
    if (wheel.rewardInfo.empty()) throw std::runtime_error("the wheel has no slots");
    std::set<RouletteWheelRewards> kinds;
    for (size_t i = 0; i < wheel.rewardInfo.size(); ++i) {
        const auto& slot = wheel.rewardInfo[i];
        kinds.insert(slot.reward);
        // Weights beyond WeightRows are accepted but not used.
        if (int(slot.weight.size()) < RouletteWheel::WeightRows)
            throw std::runtime_error("slot " + std::to_string(i) + " has fewer than five weights");
        if (std::ranges::any_of(slot.weight, [](float w) { return w < 0; }))
            throw std::runtime_error("slot " + std::to_string(i) + " has a negative weight");
    }
    // Several slots may share a kind; the set counts distinct ones, so this asks for each of the
    // eight names at least once.
    if (int(kinds.size()) != kindCount) throw std::runtime_error("the wheel needs every kind of slot");
    for (int row = 0; row < RouletteWheel::WeightRows; ++row) {
        float sum = 0;
        for (const auto& slot : wheel.rewardInfo) sum += slot.weight[size_t(row)];
        // The small tolerance allows for rounding when fractional weights are summed as floats.
        // The message cuts the sum to a whole number, so 839.6 is reported as 839.
        if (std::abs(sum - RouletteWheel::DrawSize) > 0.001f)
            throw std::runtime_error("weight row " + std::to_string(row) + " adds up to " +
                                     std::to_string(int(sum)) + ", not 840");
    }
    if (wheel.minRotations < 1 || wheel.maxRotations < wheel.minRotations)
        throw std::runtime_error("the turns run from minRotations (1 at least) to maxRotations");
    if (wheel.SpinDuration <= 0 || wheel.spinFactor <= 0)
        throw std::runtime_error("SpinDuration and spinFactor must be above 0");
}

}  // namespace

// A missing key throws, except spinClipDelay, which falls back to 0. The wheel is returned only
// after Check has accepted it.
RouletteWheel RouletteWheel::FromJson(const std::string& text) {
    const engine::Json json = engine::ParseJson(text);
    RouletteWheel wheel;
    wheel.minRotations = json.at("minRotations").get<int>();
    wheel.maxRotations = json.at("maxRotations").get<int>();
    wheel.SpinDuration = json.at("SpinDuration").get<float>();
    wheel.spinFactor = json.at("spinFactor").get<float>();
    wheel.afterSpinDelay = json.at("afterSpinDelay").get<float>();
    wheel.spinClipDelay = json.value("spinClipDelay", 0.0f);
    for (const auto& slot : json.at("rewardInfo"))
        wheel.rewardInfo.push_back({KindOf(slot.at("reward").get<std::string>()),
                                    slot.at("weight").get<std::vector<float>>(),
                                    slot.at("stopAngle").get<float>()});
    Check(wheel);
    return wheel;
}

const RouletteWheel& RouletteWheel::Shipped() {
    // Built on the first call and shared afterwards. The catch passes any parsing or checking
    // error on together with the data file's name.
    static const RouletteWheel wheel = [] {
        const QString name = QStringLiteral("liveops/roulette.json");
        try {
            return FromJson(ReadShippedData(name).toStdString());
        } catch (const std::exception& error) {
            FailShippedData(name, error.what());
        }
    }();
    return wheel;
}

std::vector<float> RouletteWheel::CurrentWeights(int spinCount) const {
    // Counts past the last row keep using it: with five rows, spin count 7 reads row 4, and a
    // negative count reads row 0.
    const size_t row = size_t(std::clamp(spinCount, 0, WeightRows - 1));
    std::vector<float> weights;
    for (const auto& slot : rewardInfo) weights.push_back(slot.weight[row]);
    return weights;
}

std::optional<size_t> RouletteWheel::FirstSlotOf(RouletteWheelRewards reward) const {
    for (size_t i = 0; i < rewardInfo.size(); ++i)
        if (rewardInfo[i].reward == reward) return i;
    return std::nullopt;
}

// Subtracts weights until the draw drops below zero. With weights 100, 0, 740, draw 99 gives slot
// 0 and draw 100 gives slot 2, as a slot of weight 0 cannot be hit by a draw of 0 or more. Draw
// 840 uses up the list and gives -1.
int GetRandomIndex(const std::vector<float>& currentWeights, int draw) {
    float d = float(draw);
    for (size_t i = 0; i < currentWeights.size(); ++i) {
        d -= currentWeights[i];
        if (d < 0) return int(i);
    }
    return -1;
}

// The result is negative, and the whole turns do not change the resting place. Stop angle 90 with
// 3 turns gives -1350, which NormalizedAngle brings back to 90 by adding 360 four times.
float TargetAngle(float stopAngle, int turns) {
    return -(360 - stopAngle + 360.0f * float(turns));
}

float NormalizedAngle(float degrees) {
    while (degrees >= 360) degrees -= 360;
    while (degrees < 0) degrees += 360;
    return degrees;
}

// Applies the smoothstep curve twice, for a gentler start and stop than one pass. 0, 0.5 and 1 map
// to themselves, while 0.25 becomes about 0.156 and then about 0.066.
float SpinEase(float t) {
    const auto s = [](float x) { return std::clamp(3 * x * x - 2 * x * x * x, 0.0f, 1.0f); };
    return s(s(std::clamp(t, 0.0f, 1.0f)));
}

// The fields run re-roll, re-card, re-wind, coins, so {0, 2, 0, 0} is two re-cards.
BoosterCounts WalletPayout(RouletteWheelRewards reward) {
    switch (reward) {
        case RouletteWheelRewards::coin1: return {0, 0, 0, 250};
        case RouletteWheelRewards::coin2: return {0, 0, 0, 500};
        case RouletteWheelRewards::coin3: return {0, 0, 0, 1000};
        case RouletteWheelRewards::Recard: return {0, 2, 0, 0};
        case RouletteWheelRewards::Reroll: return {4, 0, 0, 0};
        case RouletteWheelRewards::Rewind: return {0, 0, 2, 0};
        // Neither touches the wallet: XP is paid through XpPayout, and Redo has no payout in
        // either function.
        case RouletteWheelRewards::Redo:
        case RouletteWheelRewards::XP: return {};
    }
    return {};
}

int XpPayout(RouletteWheelRewards reward) {
    return reward == RouletteWheelRewards::XP ? 500 : 0;
}

// For the boosters the number of icons equals the amount in WalletPayout, so change both together.
// Coins and XP use 3 whatever their amount.
int FlownIcons(RouletteWheelRewards reward) {
    switch (reward) {
        case RouletteWheelRewards::Redo: return 0;
        case RouletteWheelRewards::Recard:
        case RouletteWheelRewards::Rewind: return 2;
        case RouletteWheelRewards::Reroll: return 4;
        default: return 3;
    }
}

QString RewardIcon(RouletteWheelRewards reward) {
    switch (reward) {
        case RouletteWheelRewards::Redo: return "art/liveops/redo";
        case RouletteWheelRewards::coin1: return "art/liveops/coin_heap_1";
        case RouletteWheelRewards::coin2: return "art/liveops/coin_heap_2";
        case RouletteWheelRewards::coin3: return "art/liveops/coin_heap_3";
        case RouletteWheelRewards::Recard: return "art/liveops/recard";
        case RouletteWheelRewards::Reroll: return "art/liveops/reroll";
        case RouletteWheelRewards::Rewind: return "art/liveops/rewind";
        case RouletteWheelRewards::XP: return "art/liveops/xp";
    }
    return {};
}

QString RewardLabel(RouletteWheelRewards reward) {
    // Booster and coin labels take their numbers from the payout and follow it when it changes.
    // The "500 XP" text is written out and must be kept equal to XpPayout by hand.
    const BoosterCounts pay = WalletPayout(reward);
    switch (reward) {
        case RouletteWheelRewards::Redo: return "Again!";
        case RouletteWheelRewards::XP: return "500 XP";
        case RouletteWheelRewards::Recard: return "x" + QString::number(pay.reCardCount);
        case RouletteWheelRewards::Reroll: return "x" + QString::number(pay.reRollCount);
        case RouletteWheelRewards::Rewind: return "x" + QString::number(pay.reWindCount);
        default: return QString::number(pay.coinCount);
    }
}
