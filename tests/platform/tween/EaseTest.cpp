/*
 * Checks the easing curves that turn a time from 0 to 1 into progress. One test runs the whole
 * list of curves through rules they share at both ends, and the others pin single values, the
 * overshoot of the back and elastic curves, and the choice between a named curve and a custom
 * function. Evaluate is called directly, except in the last test, which goes through EaseCurve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace {

using Engine::Ease;

// Nothing ties this list to the enum, so a new curve is covered by the shared checks only once it
// is added here.
constexpr Ease kEveryEase[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,      Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,      Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,      Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease ease : kEveryEase) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Engine::Evaluate(ease, 0), 0);
        EXPECT_EQ(Engine::Evaluate(ease, 1), 1);
        // No jump just inside the ends (a wrong phase or offset shows here).
        EXPECT_NEAR(Engine::Evaluate(ease, 1e-6f), 0, 0.01);
        // The tolerance leaves room for steep curves: a quarter circle is already about 0.0014
        // away from its end at a distance of 1e-6.
        EXPECT_NEAR(Engine::Evaluate(ease, 1 - 1e-6f), 1, 0.01);
        // Outside 0..1 the time is clamped.
        EXPECT_EQ(Engine::Evaluate(ease, -0.5f), 0);
        EXPECT_EQ(Engine::Evaluate(ease, 1.5f), 1);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values that can be worked out by hand. InOutQuad at 0.25 is 2 * 0.25² = 0.125, and at 0.75
    // it is the mirror image, 0.875. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. OutBounce reaches
    // 1 for the first time at 1 / 2.75, where its first arc ends.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::InSine, 1.0f / 3, 1 - std::cos(3.14159265f / 6)},
        {Ease::OutSine, 1.0f / 3, 0.5f},     {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(Ease, BackAndElasticOvershootByTheirParameters) {
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.8f), 1);
    // A bigger overshoot goes further.
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.2f, 4), Engine::Evaluate(Ease::InBack, 0.2f));
    EXPECT_NEAR(Engine::Evaluate(Ease::InBack, 0.2f, 0), 0.008f, 1e-6);  // no overshoot: a plain cubic

    float highest = 0;
    // The peak's exact place does not matter, so the curve is sampled at steps of 0.01 and the
    // highest value is kept.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, Engine::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.1f);
}

TEST(Ease, CustomCurveWinsOverTheNamedEase) {
    Engine::EaseCurve curve = Engine::EaseCurve::Of(Ease::InQuad);
    EXPECT_FLOAT_EQ(curve(0.5f), 0.25f);
    curve.custom = [](float t) { return std::sqrt(t); };
    // The square root of 0.25 is 0.5, while InQuad, still set by Of, would give 0.0625.
    EXPECT_FLOAT_EQ(curve(0.25f), 0.5f);
    // Without the clamp the square root of 4 would give 2.
    EXPECT_FLOAT_EQ(curve(4), 1);  // clamped before the curve sees it
}

}  // namespace
