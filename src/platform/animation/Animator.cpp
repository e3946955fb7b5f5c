/*
 * Runs one state machine per layer and lays the combined clip poses over the object's rest pose.
 * In LateUpdate each layer advances its time and may take a transition; then the poses are
 * combined, outside changes are folded into the rest pose, and the sum is written to the object.
 * The authored layers and the per-layer runtime are separate vectors matched by index, and the
 * runtime one grows on demand, so readers check both sizes. Triggers are shared by all layers.
 * OnEnable captures the rest pose and OnDisable writes it back.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/Diagnostics.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace Engine {

AnimatorState& Animator::AddState(std::string name, AnimationClip clip, int layer) {
    layer = std::max(layer, 0);
    // Layer 2 on an animator without layers creates layers 0, 1 and 2; a negative layer has
    // already become 0.
    if (static_cast<int>(layers.size()) <= layer) layers.resize(layer + 1);
    auto& states = layers[layer].states;
    states.push_back({.name = std::move(name), .clip = std::move(clip)});
    // The reference points into the layer's vector, so adding another state to that layer can
    // invalidate it.
    return states.back();
}

void Animator::AddTransition(AnimatorTransition transition, int layer) {
    if (transition.trigger.empty() && !transition.hasExitTime) {
        Warn("animator on \"{}\": transition to \"{}\" ignored: it needs a trigger or an exit time",
             gameObject().path(), transition.to);
        return;
    }
    layer = std::max(layer, 0);
    if (static_cast<int>(layers.size()) <= layer) layers.resize(layer + 1);
    layers[layer].transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int found = -1;
    if (layer < 0) {
        // The search stops as soon as `layer` is set to a match. If nothing matches, `layer` stays
        // negative and the warning below names no layer.
        for (int i = 0; i < layerCount() && layer < 0; ++i)
            if ((found = FindState(i, stateName)) >= 0) layer = i;
    } else if (layer < layerCount()) {
        found = FindState(layer, stateName);
    }
    if (found < 0) {
        Warn("animator on \"{}\" has no state \"{}\"{}", gameObject().path(), stateName,
             layer >= 0 ? fmt::format(" on layer {}", layer) : std::string{});
        return;
    }
    const float length = layers[layer].states[found].clip.length;
    // Converts cycles to seconds: 0.5 on a 1.2 s clip starts at 0.6 s. Entering also clears the
    // layer's reset flag, so a state chosen while disabled survives the next OnEnable.
    EnterState(layer, found, std::max(normalizedTime, 0.0f) * length);
}

void Animator::SetTrigger(std::string_view name) {
    const bool used = std::any_of(layers.begin(), layers.end(), [&](const AnimatorLayer& l) {
        return std::any_of(l.transitions.begin(), l.transitions.end(),
                           [&](const AnimatorTransition& t) { return t.trigger == name; });
    });
    if (!used) Warn("animator on \"{}\": no transition uses the trigger \"{}\"", gameObject().path(), name);
    // The trigger is stored even after the warning, but only once: setting it twice before it is
    // used still fires one transition.
    if (!IsTriggerSet(name)) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_triggers, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || layer >= static_cast<int>(_runtime.size())) return {};
    const int state = _runtime[layer].state;
    return state >= 0 && state < static_cast<int>(layers[layer].states.size()) ? layers[layer].states[state].name
                                                                               : std::string{};
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    return !stateName.empty() && GetCurrentStateName(layer) == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
    // A non-empty name also proves that the layer and state indexes used below are in range.
    if (GetCurrentStateName(layer).empty()) return 0;
    const auto& runtime = _runtime[layer];
    return runtime.time / layers[layer].states[runtime.state].clip.length;
}

// ---- frame -----------------------------------------------------------------------------------------

void Animator::OnEnable() {
    _rest = ReadObject();
    _written = _rest;
    // Until the first Write there is nothing to compare the object with, so AdoptOutsideChanges
    // must stay idle.
    _driving = false;
    _drivesSprite = false;
    for (int layer = 0; layer < layerCount(); ++layer) {
        auto& runtime = Runtime(layer);
        if (runtime.resetOnEnable) EnterState(layer, DefaultState(layer), 0);
        runtime.resetOnEnable = false;
    }
}

void Animator::LateUpdate() {
    const auto& clock = world().time();
    const float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) * speed;
    for (int layer = 0; layer < layerCount(); ++layer) {
        auto& runtime = Runtime(layer);
        // Covers layers added after enabling, whose state is still -1, and indexes left stale when
        // states were removed.
        if (runtime.state < 0 || runtime.state >= static_cast<int>(layers[layer].states.size()))
            runtime.state = DefaultState(layer);
        if (runtime.state < 0) continue;
        Advance(layer, dt);
        // Runs after Advance so that exit times see this frame's time. A state entered here shows
        // its start pose in this same frame.
        TryTransitions(layer);
    }

    const AnimationPose pose = CurrentPose();
    // Must come before Write, which overwrites both the object and `_written` and would lose the
    // outside change. `next` is built afterwards so that it starts from the updated rest pose.
    AdoptOutsideChanges();
    Pose next = _rest;
    next.position = _rest.position + pose.offset;
    next.rotation = _rest.rotation + pose.rotation;
    next.scale = _rest.scale.Scale(pose.scale);
    // Without a clip sprite `next` keeps the rest sprite. As `_drivesSprite` stays true, Write
    // then puts that sprite back after a frame clip's state has been left.
    if (pose.sprite) {
        next.sprite = pose.sprite;
        _drivesSprite = true;
    }
    Write(next);
}

void Animator::OnDisable() {
    if (_driving) {
        // Picks up values set since the last write, so that restoring the rest pose does not undo
        // them.
        AdoptOutsideChanges();
        Write(_rest);
    }
    _driving = false;
    for (auto& runtime : _runtime) runtime.resetOnEnable = true;
}

// ---- state machine ---------------------------------------------------------------------------------

Animator::LayerRuntime& Animator::Runtime(int layer) {
    // Growing the vector invalidates references to its entries. LateUpdate can hold one across
    // EnterState because its layer's entry already exists by then.
    if (static_cast<int>(_runtime.size()) <= layer) _runtime.resize(layer + 1);
    return _runtime[layer];
}

int Animator::FindState(int layer, std::string_view name) const {
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::DefaultState(int layer) const {
    const auto& l = layers[layer];
    if (l.states.empty()) return -1;
    if (l.defaultState.empty()) return 0;
    const int state = FindState(layer, l.defaultState);
    // A default name that matches no state falls back to the first one.
    return state >= 0 ? state : 0;
}

void Animator::EnterState(int layer, int state, float seconds) {
    auto& runtime = Runtime(layer);
    runtime.state = state;
    runtime.time = seconds;
    runtime.resetOnEnable = false;
}

void Animator::Advance(int layer, float seconds) {
    auto& runtime = _runtime[layer];
    // Time is not wrapped here, so GetNormalizedTime can count whole cycles; the clip's Sample
    // does the wrapping. With a negative speed it stops at 0.
    runtime.time = std::max(0.0f, runtime.time + seconds * layers[layer].states[runtime.state].speed);
}

bool Animator::TryTransitions(int layer) {
    const auto& transitions = layers[layer].transitions;
    const std::string current = GetCurrentStateName(layer);
    // Any-state transitions take precedence, as a hit or a fail must interrupt whatever is playing.
    for (bool anyState : {true, false}) {
        for (const auto& transition : transitions) {
            if (transition.from.empty() != anyState) continue;
            if (!anyState && transition.from != current) continue;
            if (anyState && transition.to == current && !transition.canTransitionToSelf) continue;
            if (!Passes(layer, transition)) continue;
            const int target = FindState(layer, transition.to);
            if (target < 0) {
                Warn("animator on \"{}\": transition to unknown state \"{}\" skipped", gameObject().path(), transition.to);
                continue;
            }
            // The trigger is used up only once the target is known to exist. Layers are updated in
            // ascending order, so a higher layer waiting for the same trigger no longer sees it.
            if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
            EnterState(layer, target, 0);
            // At most one transition per layer and frame; the state just entered is not checked
            // until the next LateUpdate.
            return true;
        }
    }
    return false;
}

bool Animator::Passes(int layer, const AnimatorTransition& transition) const {
    if (transition.trigger.empty() && !transition.hasExitTime) return false;
    if (!transition.trigger.empty() && !IsTriggerSet(transition.trigger)) return false;
    // When a transition has both a trigger and an exit time, both must hold. An exit time of 1 on
    // a 0.6 s clip passes once the state has run 0.6 s.
    return !transition.hasExitTime || GetNormalizedTime(layer) >= transition.exitTime;
}

AnimationPose Animator::CurrentPose() const {
    AnimationPose pose;
    for (int layer = 0; layer < layerCount() && layer < static_cast<int>(_runtime.size()); ++layer) {
        const auto& runtime = _runtime[layer];
        if (runtime.state < 0 || runtime.state >= static_cast<int>(layers[layer].states.size())) continue;
        // Layers combine in ascending order, so the highest layer that shows a sprite wins.
        pose = pose.Combine(layers[layer].states[runtime.state].clip.Sample(runtime.time));
    }
    return pose;
}

// ---- the object ------------------------------------------------------------------------------------

Animator::Pose Animator::ReadObject() const {
    const auto& rect = rectTransform();
    Pose pose{.position = rect.anchoredPosition, .rotation = rect.localRotation,
              .scale = {rect.localScale.x, rect.localScale.y}};
    if (auto* image = GetComponent<Image>()) pose.sprite = image->sprite;
    return pose;
}

void Animator::AdoptOutsideChanges() {
    if (!_driving) return;
    // A value that differs from what we wrote was set by someone else (a tween, the game): it is the new
    // rest, axis by axis, so a tween of x alone keeps our bob on y.
    const Pose now = ReadObject();
    // The new value becomes the rest as it stands, with no clip offset taken out: if y was written
    // as 112 and a tween sets 300, the rest y is 300 and the next offset is added to that.
    if (now.position.x != _written.position.x) _rest.position.x = now.position.x;
    if (now.position.y != _written.position.y) _rest.position.y = now.position.y;
    if (now.rotation != _written.rotation) _rest.rotation = now.rotation;
    if (now.scale.x != _written.scale.x) _rest.scale.x = now.scale.x;
    if (now.scale.y != _written.scale.y) _rest.scale.y = now.scale.y;
    if (now.sprite != _written.sprite) _rest.sprite = now.sprite;
}

void Animator::Write(const Pose& pose) {
    auto& rect = rectTransform();
    rect.anchoredPosition = pose.position;
    rect.localRotation = pose.rotation;
    rect.localScale.x = pose.scale.x;
    rect.localScale.y = pose.scale.y;
    // Until a clip has shown a sprite, the Image is left alone.
    if (_drivesSprite)
        if (auto* image = GetComponent<Image>()) image->sprite = pose.sprite;
    _written = pose;
    _driving = true;
}

}  // namespace Engine
