/*
 * Turns an ease kind and a progress into eased progress. Evaluate pins both ends, fills in default
 * parameters and picks one closed form; the helpers above it hold the shapes that several kinds
 * share. The in-out helpers play the in shape at double speed and half height up to 0.5, then the
 * out shape in the same way. An EaseCurve goes to its custom function if it has one and to
 * Evaluate otherwise, and one table serves name lookups in both directions.
 */
#include "engine/time/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of the same parabola, each moved to the middle of its stretch and raised so that it
// meets 1 at the joins. The second is centred on 1.5/d and reaches 0.5/d to either side, where n *
// t * t is 0.25, and 0.25 + 0.75 = 1. Changing n, d or one offset alone opens a jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic as a damped sine: the amplitude a (at least 1) and the period p as a share of the duration.
float InElastic(float t, float a, float p) {
    // At t = 0 the formula leaves a remainder of up to a/1024, so the ends are answered directly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The phase shift that makes the sine -1/a at t = 1, so that the curve lands on 1. With a = 1
    // and p = 0.3 it is 0.075, a quarter period. An amplitude below 1 would give asin an argument
    // above 1 and the result NaN; Evaluate passes no such value.
    const float s = p / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = p / (2 * kPi) * std::asin(1 / a);
    // Here the same shift makes the curve start at 0 instead. This is the exact mirror of
    // InElastic only for a = 1.
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t < 0.5f) return InElastic(2 * t, a, p) / 2;
    return 0.5f + OutElastic(2 * t - 1, a, p) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // For n = 3, t = 0.25 gives 0.5 cubed / 2 = 0.0625 and t = 0.75 gives 1 - 0.0625 = 0.9375; the
    // halves meet at 0.5.
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

struct Named {
    Ease ease;
    std::string_view name;
};

// A new Ease needs an entry here as well: without one it still compiles, but EaseFromName cannot
// find it and EaseName returns an empty view.
constexpr std::array kNames = {
    Named{Ease::Linear, "Linear"},           Named{Ease::InSine, "InSine"},
    Named{Ease::OutSine, "OutSine"},         Named{Ease::InOutSine, "InOutSine"},
    Named{Ease::InQuad, "InQuad"},           Named{Ease::OutQuad, "OutQuad"},
    Named{Ease::InOutQuad, "InOutQuad"},     Named{Ease::InCubic, "InCubic"},
    Named{Ease::OutCubic, "OutCubic"},       Named{Ease::InOutCubic, "InOutCubic"},
    Named{Ease::InQuart, "InQuart"},         Named{Ease::OutQuart, "OutQuart"},
    Named{Ease::InOutQuart, "InOutQuart"},   Named{Ease::InQuint, "InQuint"},
    Named{Ease::OutQuint, "OutQuint"},       Named{Ease::InOutQuint, "InOutQuint"},
    Named{Ease::InExpo, "InExpo"},           Named{Ease::OutExpo, "OutExpo"},
    Named{Ease::InOutExpo, "InOutExpo"},     Named{Ease::InCirc, "InCirc"},
    Named{Ease::OutCirc, "OutCirc"},         Named{Ease::InOutCirc, "InOutCirc"},
    Named{Ease::InBack, "InBack"},           Named{Ease::OutBack, "OutBack"},
    Named{Ease::InOutBack, "InOutBack"},     Named{Ease::InElastic, "InElastic"},
    Named{Ease::OutElastic, "OutElastic"},   Named{Ease::InOutElastic, "InOutElastic"},
    Named{Ease::InBounce, "InBounce"},       Named{Ease::OutBounce, "OutBounce"},
    Named{Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, 0, 0);
}

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Progress outside 0..1 is clamped here too. The exponential kinds rely on this to hit their
    // ends, as InExpo's formula gives 1/1024 at 0 rather than 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // One parameter serves two families: 0.5 is a real overshoot for Back, but leaves Elastic at
    // its default amplitude. Zero and negative values mean the default for both.
    const float s = overshootOrAmplitude > 0 ? overshootOrAmplitude : kBackOvershoot;
    const float a = overshootOrAmplitude > 1 ? overshootOrAmplitude : kElasticAmplitude;
    const float p = period > 0 ? period : kElasticPeriod;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        // Negative until t = s / (s + 1), about 0.63 with the default overshoot; the lowest point
        // is about -0.1, near t = 0.42.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to make up for it:
            // with the default s the dip is again about 0.1.
            const float k = s * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(t, a, p);
        case Ease::OutElastic: return OutElastic(t, a, p);
        // Tests the raw period because p already has the ordinary default filled in; the default
        // here is longer, 0.45 instead of 0.3.
        case Ease::InOutElastic: return InOutElastic(t, a, period > 0 ? period : kElasticPeriod * 1.5f);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then acts as Linear.
    return t;
}

float EaseCurve::operator()(float t) const {
    // A custom curve bypasses Evaluate, so its input is not clamped and its ends are not pinned to
    // 0 and 1.
    if (custom) return custom(t);
    return Evaluate(kind, t, overshootOrAmplitude, period);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Named& entry : kNames) {
        if (entry.name == name) return entry.ease;
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const Named& entry : kNames) {
        if (entry.ease == ease) return entry.name;
    }
    return {};
}

}  // namespace engine
