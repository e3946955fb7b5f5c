#pragma once
// Behaviour attached to a GameObject, with the engine's life-cycle hooks.
//
// The hooks are protected and called only by the engine:
//   Awake      once, the first time the object is active in the hierarchy (at once when the component is
//              added to an active object; after the whole scene or template is built when it is built).
//   OnEnable   every time the component becomes enabled while its object is active in the hierarchy.
//   Start      once, before the component's first Update.
//   Update, LateUpdate, FixedUpdate   every frame / fixed step while enabled and active.
//   OnDisable  every time it stops being enabled-and-active (also just before destruction).
//   OnDestroy  once, when the component or its object is destroyed (only if Awake ran).
//   OnApplicationPause(bool)  the app went to the background (true) or came back (false).
//   OnApplicationQuit         the app is about to quit; every object still exists.
// A hook may create, activate and destroy objects freely: destruction waits for the end of the frame.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {

class GameObject;
class RectTransform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    RectTransform& rectTransform() const;
    World& world() const;
    const std::string& name() const;

    // The component's own switch; an inactive object keeps its components' switches as they are.
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    // Enabled and its object active in the hierarchy: the state in which hooks and routines run.
    bool isActiveAndEnabled() const { return _onEnableCalled; }

    template <typename T> T* GetComponent() const;

    // Routines: run at once up to their first wait; stop with this component's object.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed calls by registered name (scaled time, like routines); stop with this component's object.
    void DefineInvokable(std::string name, std::function<void()> method);
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    // Calls a registered method now; false when there is none of that name.
    bool CallInvokable(const std::string& name);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _pendingDestroy = false;
    size_t _behaviourSlot = SIZE_MAX;  // index in the world's list of running behaviours
    std::vector<std::pair<std::string, std::function<void()>>> _invokables;
};

}  // namespace Engine

// Component::GetComponent needs the whole GameObject; both headers are always seen together.
#include "platform/GameObject.h"
