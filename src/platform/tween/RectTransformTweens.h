#pragma once
// Tween shortcuts for a RectTransform. Each returns a playing tween whose target is the RectTransform's
// GameObject, so `Tweens::Kill(object)` stops them and destroying the object ends them silently.
// Positions and sizes are canvas units, rotations degrees (counter-clockwise), durations seconds.

#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"

namespace Engine {

// Moves.
Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);
// The pivot in the parent's local space.
Tween DOLocalMove(RectTransform& rect, Vector2 endValue, float duration);
// The pivot in canvas space.
Tween DOMove(RectTransform& rect, Vector2 endValue, float duration);
// Hops to `endValue` (anchored position) in `numJumps` arcs of `jumpPower` units above the straight line.
Tween DOJumpAnchorPos(RectTransform& rect, Vector2 endValue, float jumpPower, int numJumps, float duration);

// Scale, rotation, size.
// The same factor on every axis.
Tween DOScale(RectTransform& rect, float endValue, float duration);
Tween DOScale(RectTransform& rect, Vector3 endValue, float duration);
Tween DOScaleX(RectTransform& rect, float endValue, float duration);
Tween DOScaleY(RectTransform& rect, float endValue, float duration);
Tween DORotate(RectTransform& rect, float endDegrees, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration);

// Punches: swing out by `punch` from the current value and settle back on it, `vibrato` swings in all;
// `elasticity` (0..1) is how far each swing goes back past the start (0: never).
Tween DOPunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchPosition(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(RectTransform& rect, float punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes: random swings of up to `strength` around the current value, `vibrato` swings per second, each
// turning up to `randomness` degrees (0..180) away from straight back; `fadeOut` shrinks them towards the
// end. They always end on the value they started from. Scale and position shake in the canvas plane.
Tween DOShakeScale(RectTransform& rect, float duration, float strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakePosition(RectTransform& rect, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(RectTransform& rect, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

}  // namespace Engine
