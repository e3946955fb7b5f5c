/*
 * Builds the tweens that animate a RectTransform's position, scale, rotation and size. Plain moves
 * wrap a getter and a setter in a value track, punches and shakes give an offset track a function
 * of progress, and jumps have a track of their own; all of them pass through Start, which
 * registers the track with the tween system. Tracks and accessors hold the rect by reference, so
 * it must live as long as a tween can still touch it. Shakes draw their random path when the tween
 * is created, not while it plays.
 */
#include "platform/tween/RectTransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenSystem.h"

namespace Engine {

namespace {

// The one way into the tween system here, so every tween in these functions has its rect's game
// object as target.
Tween Start(RectTransform& rect, std::unique_ptr<detail::TweenTrack> track, float duration) {
    return Tweens::System().Create(std::move(track), duration).SetTarget(rect.gameObject());
}

// Callers spell out T, since it cannot be deduced from a lambda passed as a std::function.
template <typename T>
Tween Value(RectTransform& rect, std::function<T()> getter, std::function<void(T)> setter, T endValue,
            float duration) {
    return Start(rect, std::make_unique<detail::ValueTrack<T>>(std::move(getter), std::move(setter), endValue),
                 duration);
}

// Punches and shakes shape their own time; the tween's ease stays linear unless the caller changes it.
template <typename T>
Tween Path(RectTransform& rect, std::function<T()> getter, std::function<void(T)> setter,
           std::function<T(float)> offset, float duration) {
    auto track = std::make_unique<detail::OffsetTrack<T>>(std::move(getter), std::move(setter), std::move(offset));
    return Start(rect, std::move(track), duration).SetEase(Ease::Linear);
}

// Straight from the start to the end, plus hops: each a parabola from the line up `power` and back.
class JumpTrack final : public detail::TweenTrack {
public:
    // A jump count of zero or less becomes one hop.
    JumpTrack(RectTransform& rect, Vector2 endValue, float power, int jumps)
        : _rect(rect), _end(endValue), _power(power), _jumps(std::max(jumps, 1)) {}

    // The start is read when the track begins, not when it is built, so movement in between is
    // taken into account. For a relative jump `_end` arrives as an offset and is overwritten with
    // the goal.
    void Begin(bool relative) override {
        _start = _rect.anchoredPosition;
        if (relative) _end = _start + _end;
    }
    void Apply(float eased, int /*loopOffset*/, bool snapping) override {
        // The whole part counts finished hops and the fraction is the place within the current
        // one. With two jumps, progress 0.25 gives within = 0.5 and 4 * 0.5 * 0.5 = 1, the full
        // power; progress 0.5 gives within = 0, back on the line. Progress 1 also gives 0, so the
        // last hop lands on the end.
        const float hop = eased * static_cast<float>(_jumps);
        const float within = hop - std::floor(hop);
        Vector2 value = Vector2::Lerp(_start, _end, eased) + Vector2{0, _power * 4 * within * (1 - within)};
        _rect.anchoredPosition = snapping ? detail::SnapValue(value) : value;
    }

private:
    RectTransform& _rect;
    Vector2 _end;
    float _power;
    int _jumps;
    Vector2 _start{};
};

// A damped swing: out towards `punch` and back, `vibrato` half-swings, dying away linearly.
float PunchWave(float t, int vibrato, float elasticity) {
    // With vibrato 4, t = 0.125 is the first peak: 1 * 0.875. At t = 0.375 the wave is -1, and
    // elasticity 0.5 makes it -0.5 * 0.625 = -0.3125. Elasticity scales only the swings away from
    // `punch`: 0 removes them, 1 keeps them whole.
    const float wave = std::sin(Mathf::PI * static_cast<float>(std::max(vibrato, 1)) * t);
    return (wave < 0 ? wave * Mathf::Clamp01(elasticity) : wave) * (1 - t);
}

// Offsets at equal steps of time, at rest at both ends; played with a smooth step between keys.
template <typename T>
class KeyPath {
public:
    // At least two keys are needed, or the segment arithmetic in At wraps below zero. The shake
    // builders give three or more: rest, one or more swings, rest.
    explicit KeyPath(std::vector<T> keys) : _keys(std::move(keys)) {}

    T At(float t) const {
        const size_t segments = _keys.size() - 1;
        const float scaled = Mathf::Clamp01(t) * static_cast<float>(segments);
        // At t = 1 the scaled time equals the segment count; the cap keeps index + 1 inside the
        // list and plays the last segment to its end. With four keys, t = 0.5 scales to 1.5,
        // halfway between keys 1 and 2.
        const size_t index = std::min(static_cast<size_t>(scaled), segments - 1);
        const float within = Evaluate(Ease::InOutSine, scaled - static_cast<float>(index));
        return _keys[index] + (_keys[index + 1] - _keys[index]) * within;
    }

private:
    std::vector<T> _keys;
};

// The settings both shake builders share, already brought into range by Of.
struct ShakeShape {
    int swings;
    float randomness;  // degrees
    bool fadeOut;

    static ShakeShape Of(float duration, int vibrato, float randomness, bool fadeOut) {
        // `vibrato` is a rate, so 10 over a duration of 0.5 makes 5 swings. The minimum of one
        // gives the path a key between its rests and keeps Fade from dividing by zero.
        const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
        return {swings, std::clamp(randomness, 0.0f, 180.0f), fadeOut};
    }
    // Four swings get 1, 0.75, 0.5 and 0.25. The last is not zero, so the builders' closing rest
    // key is what ends the motion.
    float Fade(int swing) const {
        return fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
    }
};

// Each swing heads roughly back the way the last came, turned by up to the randomness.
KeyPath<Vector2> PlaneShake(RandomSource& random, Vector2 strength, ShakeShape shape) {
    std::vector<Vector2> keys{Vector2::zero()};
    float angle = random.Range(0.0f, 360.0f);
    for (int swing = 0; swing < shape.swings; ++swing) {
        // Randomness 0 reverses the heading exactly, a shake along one line; 180 allows any
        // heading. The first swing keeps the angle drawn above.
        if (swing > 0) angle += 180 + random.Range(-shape.randomness, shape.randomness);
        const float radians = angle * Mathf::Deg2Rad;
        // Each axis has its own strength, so the swings reach an ellipse, and a zero strength on
        // one axis keeps the shake on the other.
        keys.push_back(Vector2{std::cos(radians) * strength.x, std::sin(radians) * strength.y} * shape.Fade(swing));
    }
    keys.push_back(Vector2::zero());
    return KeyPath<Vector2>(std::move(keys));
}

// To and fro along one axis; the randomness shortens swings as a turned swing would look shorter.
KeyPath<float> LineShake(RandomSource& random, float strength, ShakeShape shape) {
    std::vector<float> keys{0};
    for (int swing = 0; swing < shape.swings; ++swing) {
        const float turn = random.Range(-shape.randomness, shape.randomness) * Mathf::Deg2Rad;
        const float direction = swing % 2 == 0 ? 1.0f : -1.0f;
        // A turn of 60 degrees halves the swing. Past 90 degrees the cosine is negative and the
        // swing falls on the other side, so strict to and fro holds only for randomness up to 90.
        keys.push_back(direction * std::cos(turn) * strength * shape.Fade(swing));
    }
    keys.push_back(0);
    return KeyPath<float>(std::move(keys));
}

// Lets a plane shake drive a three-part scale with no offset in z.
Vector3 InPlane(Vector2 v) { return {v.x, v.y, 0}; }

}  // namespace

// ---- moves -------------------------------------------------------------------------------------------

Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    return Value<Vector2>(rect, [&rect] { return rect.anchoredPosition; },
                          [&rect](Vector2 v) { rect.anchoredPosition = v; }, endValue, duration);
}

// Reads and writes x alone, so a tween on y can run beside it without either overwriting the
// other.
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration) {
    return Value<float>(rect, [&rect] { return rect.anchoredPosition.x; },
                        [&rect](float v) { rect.anchoredPosition.x = v; }, endValue, duration);
}

Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration) {
    return Value<float>(rect, [&rect] { return rect.anchoredPosition.y; },
                        [&rect](float v) { rect.anchoredPosition.y = v; }, endValue, duration);
}

// Goes through the rect's position accessors, where the anchored moves write the field directly.
Tween DOLocalMove(RectTransform& rect, Vector2 endValue, float duration) {
    return Value<Vector2>(rect, [&rect] { return rect.localPosition(); },
                          [&rect](Vector2 v) { rect.localPosition(v); }, endValue, duration);
}

Tween DOMove(RectTransform& rect, Vector2 endValue, float duration) {
    return Value<Vector2>(rect, [&rect] { return rect.position(); }, [&rect](Vector2 v) { rect.position(v); },
                          endValue, duration);
}

// The ease is left alone, unlike for punches and shakes. Hops are spaced by eased progress, so a
// curve that is not linear makes them differ in length.
Tween DOJumpAnchorPos(RectTransform& rect, Vector2 endValue, float jumpPower, int numJumps, float duration) {
    return Start(rect, std::make_unique<JumpTrack>(rect, endValue, jumpPower, numJumps), duration);
}

// ---- scale, rotation, size ---------------------------------------------------------------------------

Tween DOScale(RectTransform& rect, float endValue, float duration) {
    // Sets z as well as x and y.
    return DOScale(rect, Vector3{endValue, endValue, endValue}, duration);
}

Tween DOScale(RectTransform& rect, Vector3 endValue, float duration) {
    return Value<Vector3>(rect, [&rect] { return rect.localScale; }, [&rect](Vector3 v) { rect.localScale = v; },
                          endValue, duration);
}

Tween DOScaleX(RectTransform& rect, float endValue, float duration) {
    return Value<float>(rect, [&rect] { return rect.localScale.x; }, [&rect](float v) { rect.localScale.x = v; },
                        endValue, duration);
}

Tween DOScaleY(RectTransform& rect, float endValue, float duration) {
    return Value<float>(rect, [&rect] { return rect.localScale.y; }, [&rect](float v) { rect.localScale.y = v; },
                        endValue, duration);
}

// The angle is passed on as a plain number, with no step here that picks the shorter way round.
Tween DORotate(RectTransform& rect, float endDegrees, float duration) {
    return Value<float>(rect, [&rect] { return rect.localRotation; },
                        [&rect](float v) { rect.localRotation = v; }, endDegrees, duration);
}

Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    return Value<Vector2>(rect, [&rect] { return rect.sizeDelta; }, [&rect](Vector2 v) { rect.sizeDelta = v; },
                          endValue, duration);
}

// ---- punches -----------------------------------------------------------------------------------------

Tween DOPunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The offset lambda copies its parameters because it is called after this function has
    // returned; only the rect is held by reference.
    return Path<Vector3>(
        rect, [&rect] { return rect.localScale; }, [&rect](Vector3 v) { rect.localScale = v; },
        [=](float t) { return punch * PunchWave(t, vibrato, elasticity); }, duration);
}

Tween DOPunchPosition(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Path<Vector2>(
        rect, [&rect] { return rect.anchoredPosition; }, [&rect](Vector2 v) { rect.anchoredPosition = v; },
        [=](float t) { return punch * PunchWave(t, vibrato, elasticity); }, duration);
}

Tween DOPunchRotation(RectTransform& rect, float punch, float duration, int vibrato, float elasticity) {
    return Path<float>(
        rect, [&rect] { return rect.localRotation; }, [&rect](float v) { rect.localRotation = v; },
        [=](float t) { return punch * PunchWave(t, vibrato, elasticity); }, duration);
}

// ---- shakes ------------------------------------------------------------------------------------------

Tween DOShakeScale(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    // Equal strength goes to x and y only; z is not shaken, though the uniform DOScale does set
    // it.
    return DOShakeScale(rect, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakeScale(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                   bool fadeOut) {
    // Drawing the path uses up random numbers at once, even if the tween never plays. The lambda
    // keeps its own copy of the keys, so replaying the offsets gives the same shake.
    auto path = PlaneShake(Tweens::System().random(), strength, ShakeShape::Of(duration, vibrato, randomness, fadeOut));
    return Path<Vector3>(
        rect, [&rect] { return rect.localScale; }, [&rect](Vector3 v) { rect.localScale = v; },
        [path](float t) { return InPlane(path.At(t)); }, duration);
}

Tween DOShakePosition(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(rect, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakePosition(RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                      bool fadeOut) {
    auto path = PlaneShake(Tweens::System().random(), strength, ShakeShape::Of(duration, vibrato, randomness, fadeOut));
    return Path<Vector2>(
        rect, [&rect] { return rect.anchoredPosition; }, [&rect](Vector2 v) { rect.anchoredPosition = v; },
        [path](float t) { return path.At(t); }, duration);
}

Tween DOShakeRotation(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    // Rotation has a single axis, so it takes the line shake, and `strength` is in the units of
    // localRotation.
    auto path = LineShake(Tweens::System().random(), strength, ShakeShape::Of(duration, vibrato, randomness, fadeOut));
    return Path<float>(
        rect, [&rect] { return rect.localRotation; }, [&rect](float v) { rect.localRotation = v; },
        [path](float t) { return path.At(t); }, duration);
}

}  // namespace Engine
