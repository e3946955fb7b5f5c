#pragma once
// Inside the tween engine: the nodes behind the handles. Game code uses Tween.h and TweenSystem.h; this
// header is for the engine's own shortcut files.
//
// Every tween is a node on a timeline of its own: [delay][loop 1][loop 2]…, measured in seconds from its
// start. A root node is stepped by the frame's delta time (`Step`); a sequence moves each child to the
// point of the child's own timeline that its playhead has reached (`Goto`), so a child that ends part
// way through a frame leaves the rest of that frame to the children after it.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Engine::detail {

// Where a node's playhead rests before it has ever been reached (and after a rewind).
inline constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();

// What a tweener animates: reads its start when the tween begins, writes the value for a progress.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Called once, when the tween's delay is over: capture the start (and the end, when relative).
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress `eased` of loop `loopOffset` (non-zero only for incremental loops).
    virtual void Apply(float eased, int loopOffset, bool snapping) = 0;
};

class TweenNode {
public:
    explicit TweenNode(TweenId nodeId) : id(nodeId) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Moves the playhead by `dt` seconds (≥ 0) from where it is; returns the part of `dt` beyond the end.
    double Step(double dt);
    // Moves the playhead to `to` (seconds on this node's timeline, may go backwards or before the start),
    // firing the callbacks it passes. Returns false when `root` died in one of them.
    bool Goto(double to, TweenNode& root);
    // Back to before the start without firing anything; shows the start values if the node has begun.
    virtual void Rewind();
    // The playhead is at the end of the last loop.
    bool IsComplete() const { return EffectiveLoops() >= 0 && _loopsDone >= EffectiveLoops(); }
    // Ends an endless node after its current loop (so completing it has an end to jump to).
    void EndAfterCurrentLoop();

    // Seconds of one loop.
    virtual double LoopDuration() const = 0;
    // Loops to play; -1 (endless) only for a root with a positive loop length.
    int EffectiveLoops() const;
    // Delay plus every loop; infinity for an endless node.
    double FullDuration() const;
    // Seconds played after the delay: in all loops, or in the current one.
    double Elapsed(bool includeLoops) const;
    double position() const { return _position; }
    // The delay is over (OnStart has fired); stays true through rewinds.
    bool started() const { return _started; }

    // True when the node had a target and the target has been destroyed.
    bool TargetLost() const { return targetId != 0 && targetAnchor.expired(); }
    void SetTarget(const Object& target);
    bool HasTarget(const Object& target) const { return targetId == target.GetInstanceID() && !TargetLost(); }
    // This node and every node nested in it, parents first.
    virtual void ForEachNode(const std::function<void(TweenNode&)>& visit);

    // Options.
    const TweenId id;
    EaseCurve ease;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool snapping = false;
    bool ignoreTimeScale = false;
    std::string stringId;
    uint64_t targetId = 0;
    std::weak_ptr<Anchor> targetAnchor;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State the system keeps.
    enum class Request { None, Complete, Restart };
    TweenNode* parent = nullptr;  // the sequence this node is nested in
    bool dead = false;
    bool paused = false;
    bool busy = false;                  // a step or jump of this root is running
    Request pending = Request::None;    // asked for from inside its own callbacks; done after the step
    bool everPlayed = false;            // stepped at least once as a root (too late to nest it)

protected:
    // Called once when the delay first ends.
    virtual void Begin() {}
    // Shows loop `loop` at `local` seconds into it (negative: before the start). False when `root` died.
    virtual bool Show(int loop, double local, TweenNode& root) = 0;
    // A loop ended and the next one starts from the beginning (not called for yoyo turns).
    virtual void LoopRestarted() {}

private:
    bool Fire(const TweenCallback& callback, const TweenNode& root);
    bool GoForward(double to, TweenNode& root);
    bool GoBackward(double to, TweenNode& root);
    bool FinishLoop(int loop, TweenNode& root);
    // Where loop `count` ends on this node's timeline (the end of the delay for 0).
    double LoopEnd(int count) const { return delay + LoopDuration() * count; }

    double _position = kBeforeStart;
    int _loopsDone = 0;
    bool _started = false;
};

// A tween of one value (or none: a plain timer) over a fixed time.
class Tweener final : public TweenNode {
public:
    Tweener(TweenId nodeId, std::unique_ptr<TweenTrack> track, double duration)
        : TweenNode(nodeId), _track(std::move(track)), _duration(duration > 0 ? duration : 0) {}

    double LoopDuration() const override { return _duration; }
    void Rewind() override;

protected:
    void Begin() override;
    bool Show(int loop, double local, TweenNode& root) override;

private:
    void Render(int loop, double local);

    std::unique_ptr<TweenTrack> _track;  // empty for timers and delayed calls
    double _duration;
};

// Tweens, intervals and callbacks placed on a timeline and played as one tween.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(TweenId nodeId);

    // Places `child` (which this sequence takes over) at `start` seconds; Join places it at the start of
    // the item added last.
    void Insert(double start, std::unique_ptr<TweenNode> child);
    void Append(std::unique_ptr<TweenNode> child) { Insert(LoopDuration(), std::move(child)); }
    void Join(std::unique_ptr<TweenNode> child) { Insert(_lastStart, std::move(child)); }
    // At the start, moving everything already placed later by the child's length.
    void Prepend(std::unique_ptr<TweenNode> child);
    // Empty time at the end / at the start (which moves everything already placed).
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    double LoopDuration() const override;
    void Rewind() override;
    void ForEachNode(const std::function<void(TweenNode&)>& visit) override;

protected:
    bool Show(int loop, double local, TweenNode& root) override;
    void LoopRestarted() override;

private:
    struct Item {
        double start;
        std::unique_ptr<TweenNode> node;
    };
    bool MoveChildren(double to, TweenNode& root);
    void RewindChildren();

    std::vector<Item> _items;   // ordered by start; equal starts keep the order they were added in
    double _minDuration = 0;    // the end of the last interval
    double _lastStart = 0;
    double _playhead = kBeforeStart;
};

// Typed value tracks for the generic tweens and the shortcuts.
template <typename T>
T SnapValue(T value);
template <> inline float SnapValue(float v) { return std::round(v); }
template <> inline Vector2 SnapValue(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
template <> inline Vector3 SnapValue(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
template <> inline Color SnapValue(Color c) { return c; }  // whole units mean nothing for a colour

template <typename T>
T Plus(T a, T b) { return a + b; }
template <> inline Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <typename T>
T Minus(T a, T b) { return a - b; }
template <> inline Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <typename T>
T Times(T a, float s) { return a * s; }
template <> inline Color Times(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// start + change × progress, with the start read from `getter` when the tween begins.
template <typename T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {}

    void Begin(bool relative) override {
        _start = _getter();
        _change = relative ? _end : Minus(_end, _start);
    }
    void Apply(float eased, int loopOffset, bool snapping) override {
        const T value = Plus(_start, Times(_change, static_cast<float>(loopOffset) + eased));
        _setter(snapping ? SnapValue(value) : value);
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _change{};
};

// start + offset(progress): a path around the start that the shortcuts compute (jumps, punches, shakes).
template <typename T>
class OffsetTrack final : public TweenTrack {
public:
    OffsetTrack(std::function<T()> getter, std::function<void(T)> setter, std::function<T(float)> offset)
        : _getter(std::move(getter)), _setter(std::move(setter)), _offset(std::move(offset)) {}

    void Begin(bool /*relative*/) override { _start = _getter(); }
    void Apply(float eased, int /*loopOffset*/, bool snapping) override {
        const T value = Plus(_start, _offset(eased));
        _setter(snapping ? SnapValue(value) : value);
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    std::function<T(float)> _offset;
    T _start{};
};

}  // namespace Engine::detail
