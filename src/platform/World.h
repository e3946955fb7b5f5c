#pragma once
// The engine instance: the scenes and their objects, the frame loop, time, routines, input and the
// systems (UI events, tweens, rendering …) that hook into the frame.
//
// One frame, in order:
//   input → fixed steps → Update → routines and delayed calls → tweens → LateUpdate
//   → end-of-frame routines → render → deferred destruction → a requested scene load
//
// There is one current World (the app's, or a test's); `World::Current()` reaches it from the static
// facades (`Random`, the registry). Creating a World makes it current; destroying it restores the one
// before.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace Engine {

class RoutineScheduler;
class World;

// A part of the engine that takes part in the frame (the UI event system, tweens, a renderer …).
// Systems are created on first use by World::System<T>() and live as long as the world.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After the input for this frame is in, before FixedUpdate.
    virtual void OnInput() {}
    // After routines and delayed calls, before LateUpdate: tweens move here.
    virtual void OnAnimate() {}
    // After the end-of-frame routines: draw.
    virtual void OnRender() {}
    // The world is about to destroy every object (quit or teardown).
    virtual void OnShutdown() {}
};

// Builds the objects of a scene or of a template; called with object awakening held back until it
// returns, so every object of the build exists before the first Awake runs.
using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<GameObject*(World&, GameObject* parent)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world. Calling it with none alive is a programmer error (asserts).
    static World& Current();
    static bool HasCurrent();

    Time& time() { return _time; }
    Input& input() { return _input; }
    RandomSource& random() { return _random; }
    RoutineScheduler& routines() { return *_routines; }
    // The calendar clock (the system's unless a test set another).
    const WallClock& wallClock() const { return *_wallClock; }
    void SetWallClock(std::unique_ptr<WallClock> clock) { _wallClock = std::move(clock); }

    // Runs one frame that lasted `realSeconds` of real time.
    void RunFrame(float realSeconds);
    // Runs frames of `step` real seconds until `seconds` have passed.
    void Advance(double seconds, float step = 1.0f / 60.0f);

    // Objects.
    // A new active root object of the loaded scene.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object (with its children) or the component at the end of this frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps a root object (and its children) alive when another scene is loaded.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject& object) const;
    // The active object at a root-relative path "A/B/C" in any scene, or nullptr.
    GameObject* Find(std::string_view path) const;
    // Every component of type T on objects active in the hierarchy, in hierarchy order.
    template <typename T> std::vector<T*> FindObjectsOfType() const;
    template <typename T> T* FindObjectOfType() const;
    // Root objects, the loaded scene's first and then the persistent ones.
    std::vector<GameObject*> RootObjects() const;
    // Walks every object, parents before children, in drawing order.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = false) const;
    // Grows whenever an object is made, moved or taken out, or a component starts or stops running: what
    // a system found by walking the hierarchy holds until it grows.
    uint64_t structureVersion() const { return _structureVersion; }

    // Scenes and templates: builders registered by name.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces the loaded scene at the end of this frame (all its non-persistent objects are destroyed).
    void LoadScene(const std::string& name);
    // Loads a scene at once; for start-up and tests, outside a frame.
    void LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return _sceneName; }
    bool HasScene(const std::string& name) const { return _scenes.count(name) > 0; }
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return _templates.count(name) > 0; }
    // A new copy of a registered template under `parent`; nullptr when no template has that name.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    // Builds objects with awakening held back until `build` returns (what scenes and templates do).
    void Build(const std::function<void()>& build);

    // App life.
    // The app went to the background (true) or came back (false): OnApplicationPause on every component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return _applicationPaused; }
    // OnApplicationQuit on every component, then marks the world as quitting.
    void Quit();
    bool quitRequested() const { return _quitRequested; }

    // Where the engine's soft failures are reported (standard error until set).
    void SetDiagnosticSink(DiagnosticSink sink) { _diagnosticSink = std::move(sink); }
    const DiagnosticSink& diagnosticSink() const { return _diagnosticSink; }

    // Systems.
    template <typename T> T& System();
    template <typename T> T* FindSystem() const;

private:
    friend class GameObject;
    friend class Component;

    void ComponentActivated(Component& component);
    void ComponentDeactivated(Component& component);
    void AwakeBuilt();
    void RunBehaviours(void (Component::*hook)());
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void NotifyDestroyed(GameObject& object);
    void UnloadScene();
    void LoadPendingScene();
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void ForEachSystem(void (WorldSystem::*phase)());

    World* _previous;
    Time _time;
    Input _input;
    RandomSource _random;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<WallClock> _wallClock = std::make_unique<SystemWallClock>();
    std::unique_ptr<GameObject> _sceneRoot;
    std::unique_ptr<GameObject> _persistentRoot;
    std::string _sceneName;
    std::string _pendingScene;
    std::map<std::string, SceneBuilder, std::less<>> _scenes;
    std::map<std::string, TemplateBuilder, std::less<>> _templates;
    std::vector<Component*> _behaviours;  // enabled and active components, nulls compacted each frame
    bool _behavioursHaveGaps = false;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    int _buildDepth = 0;
    uint64_t _structureVersion = 0;
    std::vector<Ref<Component>> _built;
    double _fixedAccumulator = 0;
    bool _applicationPaused = false;
    bool _quitRequested = false;
    std::map<std::type_index, std::unique_ptr<WorldSystem>> _systemsByType;
    std::vector<WorldSystem*> _systems;  // in creation order
    DiagnosticSink _diagnosticSink;
};

template <typename T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    for (auto* root : RootObjects()) {
        auto part = root->GetComponentsInChildren<T>(false);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

template <typename T>
T* World::FindObjectOfType() const {
    for (auto* root : RootObjects())
        if (auto* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
}

template <typename T>
T& World::System() {
    static_assert(std::is_base_of_v<WorldSystem, T>, "a world system derives from WorldSystem");
    if (auto* existing = FindSystem<T>()) return *existing;
    auto created = std::make_unique<T>(*this);
    T& ref = *created;
    AddSystem(typeid(T), std::move(created));
    return ref;
}

template <typename T>
T* World::FindSystem() const {
    auto it = _systemsByType.find(typeid(T));
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace Engine
