/*
 * Builds time-driven pose functions and evaluates them. The stock builders replace a non-positive
 * period, duration or frame rate with a default, capture the result in a lambda and hand it to
 * Custom, which makes the clip. Sample first maps a running time into the clip's own range, so the
 * lambdas can assume it. Compose nests clips by sampling its parts inside its own lambda and
 * folding their poses together with Combine.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Diagnostics.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 2 * Mathf::PI;

// A usable duration: a clip of length 0 would divide by zero everywhere.
float Positive(float seconds, float fallback) { return seconds > 0 ? seconds : fallback; }

}  // namespace

AnimationPose AnimationPose::Combine(const AnimationPose& other) const {
    AnimationPose both;
    both.offset = offset + other.offset;
    both.rotation = rotation + other.rotation;
    both.scale = scale.Scale(other.scale);
    both.sprite = other.sprite ? other.sprite : sprite;
    return both;
}

AnimationPose AnimationClip::Sample(float seconds) const {
    if (!sample || length <= 0) return {};
    float t = std::max(seconds, 0.0f);
    if (loop) {
        // A time equal to the length wraps to 0 here, whereas a clip that does not loop still gets
        // the full length and so holds its end pose.
        t = std::fmod(t, length);
    } else {
        t = std::min(t, length);
    }
    return sample(t);
}

namespace AnimationClips {

AnimationClip Bob(float height, float period) {
    period = Positive(period, 1.2f);
    return Custom(period, true, [=](float t) {
        return AnimationPose{.offset = {0, height * std::sin(kTwoPi * t / period)}};
    });
}

AnimationClip Jump(float height, float duration, bool loop) {
    duration = Positive(duration, 0.6f);
    return Custom(duration, loop, [=](float t) {
        const float u = t / duration;
        // The factor 4 makes u * (1 - u) peak at 1: with height 120 and duration 0.6, t = 0.3
        // gives u = 0.5 and an offset of 120.
        return AnimationPose{.offset = {0, 4 * height * u * (1 - u)}};
    });
}

AnimationClip Run(float stride, float period, float bounce) {
    period = Positive(period, 0.5f);
    return Custom(period, true, [=](float t) {
        const float phase = kTwoPi * t / period;
        // The absolute sine peaks twice per cycle, giving two bounces. The rotation stays between
        // -7 and -1 degrees, reaching -7 at the top of each bounce.
        return AnimationPose{.offset = {stride * std::sin(phase), bounce * std::fabs(std::sin(phase))},
                             .rotation = -4.0f + 3.0f * std::cos(2 * phase)};
    });
}

AnimationClip Shake(float strength, float duration, float frequency, bool loop) {
    duration = Positive(duration, 0.5f);
    return Custom(duration, loop, [=](float t) {
        const float fade = loop ? 1.0f : 1.0f - t / duration;
        // Two unrelated frequencies so the path never settles into a line or a circle.
        const float x = std::sin(kTwoPi * frequency * t);
        const float y = std::sin(kTwoPi * frequency * 1.37f * t + 1.1f);
        return AnimationPose{.offset = Vector2{x, y} * (strength * fade)};
    });
}

AnimationClip Spin(float period, bool clockwise) {
    period = Positive(period, 1.0f);
    const float turn = clockwise ? -360.0f : 360.0f;
    return Custom(period, true, [=](float t) { return AnimationPose{.rotation = turn * t / period}; });
}

AnimationClip Pulse(float amount, float period) {
    period = Positive(period, 0.8f);
    return Custom(period, true, [=](float t) {
        const float grow = 1 + amount * (0.5f - 0.5f * std::cos(kTwoPi * t / period));
        return AnimationPose{.scale = {grow, grow}};
    });
}

AnimationClip Frames(std::vector<SpritePtr> frames, float fps, bool loop) {
    if (fps <= 0) {
        Warn("frame clip: {} frames per second is not a rate; using 18", fps);
        fps = 18;
    }
    const size_t count = frames.size();
    const float length = count > 0 ? static_cast<float>(count) / fps : 1.0f / fps;
    return Custom(length, loop, [frames = std::move(frames), fps](float t) {
        if (frames.empty()) return AnimationPose{};
        // At t == length the product reaches the frame count, so it is capped: 9 frames at 18 fps
        // last 0.5 s, and 0.5 * 18 = 9 becomes index 8.
        const auto index = std::min(frames.size() - 1, static_cast<size_t>(t * fps));
        return AnimationPose{.sprite = frames[index]};
    });
}

AnimationClip Custom(float length, bool loop, std::function<AnimationPose(float)> sample) {
    return AnimationClip{.length = Positive(length, 1.0f), .loop = loop, .sample = std::move(sample)};
}

AnimationClip Compose(std::vector<AnimationClip> parts) {
    float length = 0;
    // With no parts the clip does not loop, and its length of 0 becomes 1 s in Custom.
    bool loop = !parts.empty();
    for (const auto& part : parts) {
        length = std::max(length, part.length);
        loop = loop && part.loop;
    }
    return Custom(length, loop, [parts = std::move(parts)](float t) {
        AnimationPose pose;
        // Each part applies its own wrap or hold. With a 1.2 s Bob and a 0.6 s Jump, at t = 0.9
        // the Jump rests at its end while the Bob is at its lowest.
        for (const auto& part : parts) pose = pose.Combine(part.Sample(t));
        return pose;
    });
}

}  // namespace AnimationClips

}  // namespace Engine
