#pragma once
// Easing curves written out by hand from their closed forms, so that a tween gives the same values on every
// machine and in every build. Each maps progress 0..1 to eased progress; 0 gives 0 and 1 gives 1, while Back
// and Elastic overshoot in between.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far Back overshoots, and the amplitude and period of Elastic, unless a tween says otherwise.
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1.0f;
inline constexpr float kElasticPeriod = 0.3f;

// One curve: a standard ease with its parameters, or a hand-made function of progress.
struct EaseCurve {
    EaseCurve(Ease kind = Ease::OutQuad) : kind(kind) {}  // NOLINT: an Ease is a curve
    EaseCurve(Ease kind, float overshootOrAmplitude, float period = 0)
        : kind(kind), overshootOrAmplitude(overshootOrAmplitude), period(period) {}
    explicit EaseCurve(std::function<float(float)> custom) : kind(Ease::Linear), custom(std::move(custom)) {}

    float operator()(float t) const;

    Ease kind;
    // Back: the overshoot (0 means the default). Elastic: the amplitude (below 1 counts as 1).
    float overshootOrAmplitude = 0;
    // Elastic: the period as a share of the duration (0 means the default).
    float period = 0;
    std::function<float(float)> custom;
};

// The eased progress for progress t in 0..1.
float Evaluate(Ease ease, float t);
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

// The curve of a name as authored in a template ("OutBack", "Linear"); empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
