#pragma once
// The tween engine of a world: owns every tween and steps them once per frame, after routines and before
// LateUpdate. Game code reaches it through the static facade `Tweens`, like `Random`:
//
//   Engine::Tweens::Float(0, 100, 2, [this](float v) { ShowScore(v); }).SetUpdate(true);
//   Engine::Tweens::DelayedCall(0.5f, [this] { OpenLid(); });
//   Engine::Tweens::Kill(monkey.gameObject());
//
// Callbacks may start, kill and complete tweens, their own included: a tween killed from a callback
// stops at once, one completed from its own callback jumps to its end when its step returns, and tweens
// started during the tween phase first move in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/tween/Tween.h"

namespace Engine {

namespace detail {
class SequenceNode;
class TweenNode;
class TweenTrack;
}  // namespace detail

class TweenSystem;

// Static facade over the current world's tween system.
struct Tweens {
    // Tweens a value read by `getter` and written by `setter` to `endValue` in `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    // A value of its own from `from` to `to`, handed to `onUpdate` after every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls `callback` once after `seconds` (scaled time unless `ignoreTimeScale`).
    static Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);
    // An empty sequence to fill with Append, Join, Insert …
    static Engine::Sequence Sequence();

    // Every tween whose target is `target` (tweens nested in sequences are reached through the sequence).
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target) { return Kill(target, true); }
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static bool IsTweening(const Object& target);
    // Every tween with the id given to SetId.
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(std::string_view id) { return Kill(id, true); }
    static int Pause(std::string_view id);
    static int Play(std::string_view id);
    static int KillAll(bool complete = false);
    // Tweens alive and not paused.
    static int TotalPlayingTweens();

    static TweenSystem& System();
};

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The services behind the handles, the facade and the shortcut files.
    // A new playing tween of `track` over `duration` seconds (no track: a timer).
    Tween Create(std::unique_ptr<detail::TweenTrack> track, float duration);
    Sequence CreateSequence();

    // The live node behind an id, or nullptr (also once its target has been destroyed).
    detail::TweenNode* Find(TweenId id);
    void Kill(TweenId id, bool complete);
    void Pause(TweenId id);
    void Play(TweenId id);
    void Restart(TweenId id);
    // Building sequences: moves a new root tween into a sequence that has not played yet.
    enum class Placement { Append, Join, Insert, Prepend };
    void Place(TweenId sequence, TweenId tween, Placement where, double atPosition = 0);
    void PlaceCallback(TweenId sequence, TweenCallback callback, Placement where, double atPosition = 0);
    void PlaceInterval(TweenId sequence, double seconds, Placement where);

    // Every root tween that matches; each returns how many it touched.
    int KillWhere(const std::function<bool(const detail::TweenNode&)>& match, bool complete);
    int PauseWhere(const std::function<bool(const detail::TweenNode&)>& match, bool paused);
    int CountWhere(const std::function<bool(const detail::TweenNode&)>& match) const;

    // The shakes' own random source, so effects never disturb the game's seeded shuffles.
    RandomSource& random() { return _random; }

    void OnAnimate() override;
    void OnShutdown() override;

private:
    class Busy;
    detail::TweenNode* FindRoot(TweenId id, const char* action);
    detail::SequenceNode* FindOpenSequence(TweenId id);
    void PlaceNode(detail::SequenceNode& sequence, std::unique_ptr<detail::TweenNode> node, Placement where,
                   double atPosition);
    TweenId NextId() { return ++_lastId; }
    void StepRoot(detail::TweenNode& root, float dt);
    // Runs `action` on a root with its step guard up, then whatever it asked for meanwhile.
    void Drive(detail::TweenNode& root, const std::function<void()>& action);
    void CompleteNow(detail::TweenNode& root);
    // Removes a root with the nodes nested in it; `notify` fires their OnKill.
    void Retire(detail::TweenNode& root, bool notify);
    std::unique_ptr<detail::TweenNode> TakeRoot(detail::TweenNode& root);
    void Compact();

    World& _world;
    std::vector<std::unique_ptr<detail::TweenNode>> _roots;  // dead and moved-out slots until compaction
    std::unordered_map<TweenId, detail::TweenNode*> _live;    // every live node, nested ones included
    TweenId _lastId = 0;
    int _depth = 0;  // nesting of calls that may run callbacks; nodes are freed only outside them
    RandomSource _random;
};

}  // namespace Engine
