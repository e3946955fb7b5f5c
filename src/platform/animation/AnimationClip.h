#pragma once
// Procedural animation clips: a pose change as a function of time. A clip never stores where its object
// stands; it says how far to move, turn and scale it from its rest pose, so the same clip works on any
// object and the rest pose comes back untouched when the clip stops.

#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace Engine {

// What a clip does to its object at one moment, relative to the object's rest pose.
struct AnimationPose {
    Vector2 offset{};         // canvas units added to the anchored position
    float rotation = 0;       // degrees added, counter-clockwise
    Vector2 scale{1, 1};      // multiplies the rest scale
    SpritePtr sprite{};       // shown by the object's Image when set; otherwise its own sprite shows

    // Both poses at once: offsets and rotations add, scales multiply, `other`'s sprite wins when set.
    AnimationPose Combine(const AnimationPose& other) const;
};

struct AnimationClip {
    float length = 1;   // seconds of one cycle, above 0
    bool loop = true;   // a clip that does not loop holds its last pose once it has ended
    std::function<AnimationPose(float seconds)> sample{};  // called with 0..length

    // The pose `seconds` after the clip started: wrapped while looping, held at the end otherwise; the
    // rest pose for a clip without a sample function.
    AnimationPose Sample(float seconds) const;
};

// The stock clips. Heights and strengths are in canvas units, periods and durations in seconds.
namespace AnimationClips {
// Floats up and down around the rest position (starts at rest, rises first).
AnimationClip Bob(float height = 20, float period = 1.2f);
// One hop along a parabola, `height` at its top, back on the ground at the end.
AnimationClip Jump(float height = 120, float duration = 0.6f, bool loop = false);
// A running cycle: a sway of `stride` either side, two bounces of `bounce` per cycle and a forward lean.
AnimationClip Run(float stride = 25, float period = 0.5f, float bounce = 18);
// Jitters around the rest position; dies away over `duration` unless looping.
AnimationClip Shake(float strength = 20, float duration = 0.5f, float frequency = 24, bool loop = false);
// One full turn per `period`.
AnimationClip Spin(float period = 1, bool clockwise = true);
// Grows by `amount` (0.1 = 10 %) and back, once per `period`.
AnimationClip Pulse(float amount = 0.1f, float period = 0.8f);
// Shows `frames` one after the other at `fps` frames per second (door openings, balloon bursts).
AnimationClip Frames(std::vector<SpritePtr> frames, float fps = 18, bool loop = false);
// A clip of your own: `sample` gets seconds in 0..length.
AnimationClip Custom(float length, bool loop, std::function<AnimationPose(float seconds)> sample);
// Several clips at once (each at its own time, combined in order); loops when all parts loop, and lasts
// as long as the longest part.
AnimationClip Compose(std::vector<AnimationClip> parts);
}  // namespace AnimationClips

}  // namespace Engine
