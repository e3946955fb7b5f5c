#pragma once
// Handles to tweens: small values holding an id. Options chain on the handle right after creation:
//
//   Engine::DOAnchorPosY(rect, 400, 0.5f).SetEase(Engine::Ease::OutBack).SetDelay(0.2f)
//       .OnComplete([this] { ShowButtons(); });
//
// A tween runs on scaled game time unless SetUpdate(true), eases OutQuad and plays once. It is removed
// when it completes or is killed; from then on its handle is inert (every call does nothing, queries
// answer "not active"). A tween placed in a sequence is played and controlled through the sequence.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/tween/Ease.h"

namespace Engine {

// Identifies a tween of the current world; 0 is none.
using TweenId = uint64_t;
using TweenCallback = std::function<void()>;

// What happens at the end of each loop but the last.
enum class LoopType : int32_t {
    Restart,      // jump back to the start value and play again
    Yoyo,         // play backwards to the start, then forwards again …
    Incremental,  // carry on from the end value by the same change again
};

template <typename Self>
class BasicTween {
public:
    TweenId id() const { return _id; }

    // Options (each returns the handle to chain the next).
    Self& SetEase(Ease ease);
    // Back: overshoot (1.70158 by default); Elastic: amplitude (≥ 1) and period (fraction of the tween).
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = EaseCurve::kDefaultPeriod);
    Self& SetEase(EaseFunction curve);
    // Seconds to wait before the first loop (once, not before every loop); only before the tween starts.
    Self& SetDelay(float seconds);
    // Number of loops (-1: endless) and how each one follows the last.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value is an offset from the start value (read when the tween starts).
    Self& SetRelative(bool relative = true);
    // Rounds every written value to whole units (colours are written as they are).
    Self& SetSnapping(bool snapping = true);
    // true: real time (unscaledDeltaTime), running on while timeScale is 0; false: scaled game time.
    Self& SetUpdate(bool ignoreTimeScale);
    // Ties the tween to an object: killed, completed or paused with it, and dies silently (no callbacks)
    // when the object is destroyed.
    Self& SetTarget(const Object& target);
    // A name to control a group of tweens by (Tweens::Kill("lid")…).
    Self& SetId(std::string id);

    // Callbacks (one of each; setting one again replaces it). Order: OnStart when the delay is over,
    // OnUpdate after every step, OnStepComplete at the end of each loop, OnComplete at the end, OnKill
    // when it is removed for any reason but a destroyed target.
    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // Control.
    // Removes the tween; `complete` first jumps to the end (firing OnComplete). An endless tween ends
    // after its current loop when completed.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;
    // Back to the start (the delay too) and playing.
    void Restart() const;

    // Queries.
    // Not yet completed or killed, and its target (if any) alive.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds played, without the delay: in all loops, or in the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of all loops (infinity when endless) or of one loop, without the delay.
    float Duration(bool includeLoops = true) const;

protected:
    BasicTween() = default;
    explicit BasicTween(TweenId id) : _id(id) {}
    Self& self() { return static_cast<Self&>(*this); }

    TweenId _id = 0;
};

class Tween final : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : BasicTween(id) {}
};

// Tweens, intervals and callbacks on one timeline, played as one tween. Build it before it first plays;
// the tweens placed in it must be new (not yet played) and are then driven by the sequence alone (an
// endless tween plays once in it). The sequence's own ease (linear unless set) bends its whole timeline;
// it loops Restart or Yoyo (Incremental acts as Restart). Without a target of its own it takes the
// target of the first tween placed in it that has one.
class Sequence final : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : BasicTween(id) {}
    operator Tween() const { return Tween(_id); }

    // After everything placed so far.
    Sequence& Append(Tween tween);
    // At the same time as the item placed last.
    Sequence& Join(Tween tween);
    // At `atPosition` seconds from the sequence's start (parallel to whatever else is there).
    Sequence& Insert(float atPosition, Tween tween);
    // Before everything placed so far (which moves later by the tween's length).
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atPosition, TweenCallback callback);
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

}  // namespace Engine
