#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps to progress of its value (0 at 0, 1 at 1;
// Back and Elastic overshoot in between).

#include <cstdint>
#include <functional>

namespace Engine {

enum class Ease : int32_t {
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

// A hand-made curve: time progress 0..1 in, value progress out (should give 0 at 0 and 1 at 1).
using EaseFunction = std::function<float(float)>;

// A named ease with its shape parameters, or a custom curve (which wins when set).
struct EaseCurve {
    Ease ease = Ease::OutQuad;
    // Back: how far it overshoots (1.70158 ≈ 10 %). Elastic: the amplitude (at least 1).
    float overshootOrAmplitude = kDefaultOvershoot;
    // Elastic: the length of one oscillation as a fraction of the tween (0.3 is lively, 1 is lazy).
    float period = kDefaultPeriod;
    EaseFunction custom;

    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.3f;

    // The named ease with its usual parameters.
    static EaseCurve Of(Ease ease);
    // Value progress at time progress `t` (clamped to 0..1).
    float operator()(float t) const;
};

// Value progress of `ease` at time progress `t` in 0..1.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = EaseCurve::kDefaultOvershoot,
               float period = EaseCurve::kDefaultPeriod);

}  // namespace Engine
