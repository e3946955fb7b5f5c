#pragma once
// A state-machine animation controller on one object. Each layer is its own state machine: one current
// state at a time, whose clip moves the object's RectTransform (and swaps its Image's sprite for frame
// clips); transitions fire on triggers, optionally only once the current state has run to an exit time.
// The layers' poses are combined and applied in LateUpdate, after tweens have moved the object.
//
//   auto* animator = monkey->AddComponent<Engine::Animator>();
//   animator->AddState("Idle", AnimationClips::Bob());
//   animator->AddState("Jump", AnimationClips::Jump());
//   animator->AddTransition({.from = "Idle", .to = "Jump", .trigger = "jump"});
//   animator->AddTransition({.from = "Jump", .to = "Idle", .hasExitTime = true});
//   animator->SetTrigger("jump");
//
// Rest pose: whatever the object's position, rotation, scale and sprite are when the animator is enabled,
// and whatever other code sets them to later (the animator notices and adopts it). Clips move the object
// relative to it; disabling the animator puts the object back at rest.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimationClip.h"

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,        // scaled game time: stands still while timeScale is 0
    UnscaledTime,  // real time (fail animations that play while the game clock is paused)
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};
    float speed = 1;  // multiplies the animator's speed for this state
};

struct AnimatorTransition {
    std::string from{};               // the state it leaves; empty: any state
    std::string to{};
    std::string trigger{};            // empty: none needed (then it needs an exit time)
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the state it leaves; 1 = the end of its first cycle
    bool canTransitionToSelf = false; // any-state transitions only: may restart the current state
};

struct AnimatorLayer {
    std::string name{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};  // checked in order, any-state ones first
    std::string defaultState{};                     // empty: the first state
};

class Animator : public Component {
public:
    std::vector<AnimatorLayer> layers;
    float speed = 1;  // 0 freezes every layer where it is; the pose stays applied
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Adds a state to `layer` (0 = the base layer), creating layers up to it as needed.
    AnimatorState& AddState(std::string name, AnimationClip clip, int layer = 0);
    // Adds a transition to `layer`; reports and ignores one with neither a trigger nor an exit time.
    void AddTransition(AnimatorTransition transition, int layer = 0);

    // Switches at once to `stateName` at `normalizedTime` (0 = its start). Layer -1: the first layer that
    // has such a state. Reports an unknown state and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    // Triggers stay set until a transition uses them or they are reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // The current state of a layer; empty when the layer has no states.
    std::string GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    // Cycles of the current state played so far: 0.5 = halfway through the first, 2.25 = a quarter into
    // the third; a state that does not loop keeps counting past 1 while it holds its last pose.
    float GetNormalizedTime(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers.size()); }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct LayerRuntime {
        int state = -1;              // index into the layer's states
        float time = 0;              // seconds in the current state
        bool resetOnEnable = true;   // go to the default state when enabled (not if Play chose one meanwhile)
    };
    // The object as this animator last left it, and the pose it animates around.
    struct Pose {
        Vector2 position{};
        float rotation = 0;
        Vector2 scale{1, 1};
        SpritePtr sprite{};
    };

    LayerRuntime& Runtime(int layer);
    int FindState(int layer, std::string_view name) const;
    int DefaultState(int layer) const;
    void EnterState(int layer, int state, float seconds);
    void Advance(int layer, float seconds);
    bool TryTransitions(int layer);
    bool Passes(int layer, const AnimatorTransition& transition) const;
    AnimationPose CurrentPose() const;
    Pose ReadObject() const;
    void AdoptOutsideChanges();
    void Write(const Pose& pose);

    std::vector<LayerRuntime> _runtime;
    std::vector<std::string> _triggers;
    Pose _rest;
    Pose _written;
    bool _driving = false;        // the object holds a pose written by this animator
    bool _drivesSprite = false;   // some clip has shown a sprite since the animator was enabled
};

}  // namespace Engine
