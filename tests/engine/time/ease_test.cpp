/*
 * Checks the easing functions by the relations between them and by values worked out from their
 * formulas. A table of in, out and in-out triples drives the symmetry checks, while single cases
 * cover the forms that take parameters. The rest covers the lookup between eases and names, and
 * the wrapper that lets a caller supply a curve of its own.
 */
#include <gtest/gtest.h>

#include "engine/time/ease.h"

namespace {

using engine::Ease;
using engine::Evaluate;

struct Family {
    Ease in, out, inOut;
};

constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Out mirrors In, and InOut is In over the first half and Out over the second, for every family whose
// in-out form is built that way (Elastic widens its period for in-out, so it is checked on its own).
TEST(Ease, OutMirrorsInAndInOutJoinsThem) {
    // The ends are compared exactly, so a formula that only comes close to 0 or 1 there, as a bare
    // power of two does for Expo, would fail.
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(std::string(engine::EaseName(f.in)));
        EXPECT_EQ(Evaluate(f.in, 0), 0);
        EXPECT_EQ(Evaluate(f.in, 1), 1);
        EXPECT_EQ(Evaluate(f.out, 0), 0);
        EXPECT_EQ(Evaluate(f.out, 1), 1);
        for (float t = 0.05f; t < 1; t += 0.05f) {
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 2e-3) << t;
            if (f.in == Ease::InBack) continue;  // in-out Back uses a larger overshoot
            // Each half runs a whole curve at double speed and half height. For Quad, t = 0.25
            // gives In(0.5) / 2 = 0.125, and t = 0.75 gives 0.5 + Out(0.5) / 2 = 0.875.
            const float inOut = t < 0.5f ? Evaluate(f.in, 2 * t) / 2 : 0.5f + Evaluate(f.out, 2 * t - 1) / 2;
            EXPECT_NEAR(Evaluate(f.inOut, t), inOut, 2e-3) << t;
        }
    }
}

TEST(Ease, KnownValuesOfTheClosedForms) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected numbers follow from the formulas: OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and
    // InCirc at 0.5 is 1 - sqrt(0.75). OutElastic first crosses 1 at 0.075, a quarter of its 0.3
    // period, and at 0.15 stands 2^-1.5 above it.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.075f, 1.0f},
        {Ease::OutElastic, 0.15f, 1.3535534f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 1.0f / 3, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6) << engine::EaseName(c.ease);
    }
}

TEST(Ease, ElasticAndBackTakeTheirParameters) {
    // For Back the third argument is the overshoot: 3 gives 0.25 * (4 * 0.5 - 3) = -0.25, a deeper
    // dip than the default's -0.0877.
    EXPECT_LT(Evaluate(Ease::InBack, 0.5f, 3, 0), Evaluate(Ease::InBack, 0.5f));
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f, 2, 0.5f), Evaluate(Ease::OutElastic, 0.3f));
    EXPECT_EQ(Evaluate(Ease::InOutElastic, 0), 0);
    EXPECT_EQ(Evaluate(Ease::InOutElastic, 1), 1);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.5f), 0.5f, 1e-6);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreEmpty) {
    // Walks the enum by value, so an ease declared outside this range would go untested.
    for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i) {
        const auto ease = Ease(i);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    }
    // The name begins with a real one, OutQuad, so matching a prefix is not enough.
    EXPECT_FALSE(engine::EaseFromName("OutQuadratic"));
}

TEST(Ease, ACustomCurveIsUsedAsGiven) {
    const engine::EaseCurve curve([](float t) { return t * t * t; });
    EXPECT_FLOAT_EQ(curve(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(engine::EaseCurve()(0.5f), 0.75f);  // the default is out-quad
}

}  // namespace
