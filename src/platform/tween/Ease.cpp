/*
 * Turns time progress into value progress for the named eases and for custom curves. EaseCurve's
 * call operator runs its custom function if set and otherwise goes to Evaluate, which clamps the
 * time, settles both ends and picks the family's "in" curve. Family then plays that curve as it
 * is, mirrored, or half and half. Bounce is the exception in how it is written: its "out" curve
 * comes first and the "in" curve mirrors it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Engine {

namespace {

constexpr float kHalfPi = Mathf::PI / 2;
constexpr float kTwoPi = Mathf::PI * 2;

// The three shapes of every family come from its "in" curve: "out" is the "in" curve mirrored, and
// "in-out" runs "in" over the first half and "out" over the second.
template <typename In>
float Out(In in, float t) { return 1 - in(1 - t); }

// With a square as `in`, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The halves
// meet at 0.5 because in(1) is 1.
template <typename In>
float InOut(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

// The bare formula gives 2^-10, not 0, at the start, hence the check.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
// Negative until t passes overshoot / (overshoot + 1), about 0.63 for 1.70158; that dip is the
// pull back.
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float InElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period <= 0) period = EaseCurve::kDefaultPeriod;
    // An amplitude below 1 could not reach the end value; the phase shift keeps the curve continuous.
    const float a = std::max(amplitude, 1.0f);
    // asin needs 1/a to be at most 1. The shift makes the curve land on 1 at t = 1, as a *
    // sin(asin(1/a)) = 1; for a = 1 and period 0.3 it is 0.075.
    const float shift = period / kTwoPi * std::asin(1 / a);
    return -(a * std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * kTwoPi / period));
}

// Four parabolas that meet at height 1; the later three dip to 0.75, 0.9375 and 0.984375 at their
// middles.
float OutBounce(float t) {
    constexpr float kSpring = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan) return kSpring * t * t;
    if (t < 2 / kSpan) { t -= 1.5f / kSpan; return kSpring * t * t + 0.75f; }
    if (t < 2.5f / kSpan) { t -= 2.25f / kSpan; return kSpring * t * t + 0.9375f; }
    t -= 2.625f / kSpan;
    return kSpring * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

template <typename In>
float Family(Ease first, Ease ease, In in, float t) {
    // Relies on the enum listing each family as In, Out, InOut: OutQuad minus InQuad is 1, the
    // mirrored shape.
    const int shape = static_cast<int>(ease) - static_cast<int>(first);
    if (shape == 0) return in(t);
    if (shape == 1) return Out(in, t);
    return InOut(in, t);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = Mathf::Clamp01(t);
    // Endpoints are exact for every curve, whatever rounding the formulas do.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: case Ease::OutSine: case Ease::InOutSine:
        return Family(Ease::InSine, ease, InSine, t);
    case Ease::InQuad: case Ease::OutQuad: case Ease::InOutQuad:
        return Family(Ease::InQuad, ease, [](float x) { return Power(x, 2); }, t);
    case Ease::InCubic: case Ease::OutCubic: case Ease::InOutCubic:
        return Family(Ease::InCubic, ease, [](float x) { return Power(x, 3); }, t);
    case Ease::InQuart: case Ease::OutQuart: case Ease::InOutQuart:
        return Family(Ease::InQuart, ease, [](float x) { return Power(x, 4); }, t);
    case Ease::InQuint: case Ease::OutQuint: case Ease::InOutQuint:
        return Family(Ease::InQuint, ease, [](float x) { return Power(x, 5); }, t);
    case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo:
        return Family(Ease::InExpo, ease, InExpo, t);
    case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc:
        return Family(Ease::InCirc, ease, InCirc, t);
    case Ease::InBack: case Ease::OutBack: case Ease::InOutBack:
        return Family(Ease::InBack, ease, [&](float x) { return InBack(x, overshootOrAmplitude); }, t);
    // The amplitude shares its field with Back's overshoot, so a curve left at its defaults swings
    // with 1.70158.
    case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic:
        return Family(Ease::InElastic, ease, [&](float x) { return InElastic(x, overshootOrAmplitude, period); }, t);
    case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce:
        return Family(Ease::InBounce, ease, InBounce, t);
    }
    return t;
}

EaseCurve EaseCurve::Of(Ease ease) {
    EaseCurve curve;
    curve.ease = ease;
    return curve;
}

float EaseCurve::operator()(float t) const {
    // A custom curve gets clamped time, but its result is returned as is: the exact ends that
    // Evaluate ensures are up to the function.
    if (custom) return custom(Mathf::Clamp01(t));
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

}  // namespace Engine
