/*
 * Drives the frame and the life cycle of objects and components. RunFrame runs the phases in a
 * fixed order; a component takes part while it holds a slot in _behaviours, which
 * ComponentActivated gives and ComponentDeactivated clears. Destroy only queues, and
 * FlushDestroyed does the work late in the frame, before a requested scene is loaded. Build holds
 * back Awake until a whole scene or template exists.
 */
#include "platform/World.h"

#include <cassert>
#include <cstdio>

#include "platform/RoutineScheduler.h"

namespace Engine {

namespace {
World* g_current = nullptr;  // the engine context the static facades reach; set by World's lifetime
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void Report(Severity severity, std::string_view message) {
    if (g_current && g_current->diagnosticSink()) {
        g_current->diagnosticSink()(severity, message);
        return;
    }
    const char* letter = severity == Severity::Error ? "e" : severity == Severity::Warning ? "w" : "i";
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s: %.*s\n", letter, static_cast<int>(message.size()), message.data());
}

World::World()
    : _previous(g_current),
      _routines(std::make_unique<RoutineScheduler>(_time)),
      _sceneRoot(std::make_unique<GameObject>(*this, "<scene>")),
      _persistentRoot(std::make_unique<GameObject>(*this, "<persistent>")) {
    // The two holders have no parent to pass activity down to them, so it is set by hand;
    // CreateGameObject hands the holder's flag on to new root objects.
    _sceneRoot->_isSceneRoot = _persistentRoot->_isSceneRoot = true;
    _sceneRoot->_activeInHierarchy = _persistentRoot->_activeInHierarchy = true;
    g_current = this;
}

World::~World() {
    // Systems hear of the shutdown while the objects still exist. The scheduler has to outlive the
    // flush, because NotifyDestroyed stops routines through it.
    ForEachSystem(&WorldSystem::OnShutdown);
    for (auto* root : RootObjects()) Destroy(root);
    FlushDestroyed();
    _sceneRoot.reset();
    _persistentRoot.reset();
    _routines.reset();
    _systems.clear();
    _systemsByType.clear();
    // Worlds must be destroyed in the reverse order of their creation, since each one restores the
    // world that was current when it was made.
    g_current = _previous;
}

World& World::Current() {
    assert(g_current && "no engine World exists");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- the frame -------------------------------------------------------------------------------------

void World::RunFrame(float realSeconds) {
    _time.BeginFrame(realSeconds);
    ForEachSystem(&WorldSystem::OnInput);

    // Scaled time feeds the accumulator, so no time is added for fixed steps while timeScale is 0.
    _fixedAccumulator += _time.deltaTime();
    for (int step = 0; _fixedAccumulator >= _time.fixedDeltaTime() && step < kMaxFixedStepsPerFrame; ++step) {
        RunBehaviours(&Component::FixedUpdate);
        _fixedAccumulator -= _time.fixedDeltaTime();
    }
    // With the default settings a frame of 1/3 s holds 16 steps of 0.02 s; eight of them run, and
    // the remaining 0.17 s or so is discarded here.
    if (_fixedAccumulator > _time.fixedDeltaTime()) _fixedAccumulator = 0;  // too far behind: drop the backlog

    RunBehaviours(&Component::Update);
    _routines->RunUpdatePhase();
    ForEachSystem(&WorldSystem::OnAnimate);
    RunBehaviours(&Component::LateUpdate);
    _routines->RunEndOfFramePhase();
    ForEachSystem(&WorldSystem::OnRender);
    _input.EndFrame();
    FlushDestroyed();
    LoadPendingScene();
}

void World::Advance(double seconds, float step) {
    // Rounds up to whole frames: 1 s in steps of 0.3 s takes 4. The tiny subtraction keeps a
    // rounding error just above a whole number from adding a frame.
    const int64_t frames = static_cast<int64_t>(std::ceil(seconds / step - 1e-9));
    for (int64_t i = 0; i < frames; ++i) RunFrame(step);
}

void World::RunBehaviours(void (Component::*hook)()) {
    // Components enabled during the walk join next frame; disabled ones leave a gap and are skipped.
    const size_t count = _behaviours.size();
    // Only the Update walk calls Start, so a component first enabled during that walk also misses
    // this frame's LateUpdate.
    const bool isUpdate = hook == &Component::Update;
    for (size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (!c || !c->_onEnableCalled) continue;
        if (!c->_started) {
            if (!isUpdate) continue;  // Start comes before the first Update, not before FixedUpdate
            c->_started = true;
            c->Start();
            // Start may have disabled the component or hidden its object.
            if (!c->_onEnableCalled) continue;
        }
        (c->*hook)();
    }
    // Closes the gaps once the walk is over, keeping the order. Slots are rewritten because
    // ComponentDeactivated finds a component by its slot: [A, null, B] becomes [A, B], and B moves
    // from slot 2 to 1.
    if (_behavioursHaveGaps) {
        size_t out = 0;
        for (size_t i = 0; i < _behaviours.size(); ++i) {
            if (!_behaviours[i]) continue;
            _behaviours[i]->_behaviourSlot = out;
            _behaviours[out++] = _behaviours[i];
        }
        _behaviours.resize(out);
        _behavioursHaveGaps = false;
    }
}

// ---- life cycle ------------------------------------------------------------------------------------

void World::ComponentActivated(Component& c) {
    ++_structureVersion;
    if (_buildDepth > 0) {
        _built.emplace_back(&c);
        return;
    }
    if (c._pendingDestroy || !c._gameObject->activeInHierarchy()) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        if (!c._gameObject->activeInHierarchy()) return;  // Awake hid its own object
    }
    if (c._enabled && !c._onEnableCalled) {
        c._onEnableCalled = true;
        // The slot is recorded before OnEnable, so that a component which disables itself there
        // can be taken out again.
        c._behaviourSlot = _behaviours.size();
        _behaviours.push_back(&c);
        c.OnEnable();
    }
}

void World::ComponentDeactivated(Component& c) {
    ++_structureVersion;
    if (c._onEnableCalled) {
        c._onEnableCalled = false;
        if (c._behaviourSlot < _behaviours.size() && _behaviours[c._behaviourSlot] == &c) {
            // Cleared rather than erased, because a RunBehaviours walk may be in progress and
            // relies on its indices.
            _behaviours[c._behaviourSlot] = nullptr;
            _behavioursHaveGaps = true;
        }
        c._behaviourSlot = SIZE_MAX;
        c.OnDisable();
    }
    // Routines stop with the object, not with the component's own switch.
    if (!c._gameObject->activeInHierarchy()) _routines->StopAll(c);
}

void World::Build(const std::function<void()>& build) {
    ++_buildDepth;
    build();
    // Only the outermost build wakes objects: when a scene builder instantiates a template, the
    // depth falls from 2 to 1 and the template's components wait for the scene to be complete.
    if (--_buildDepth == 0) AwakeBuilt();
}

void World::AwakeBuilt() {
    // The list is moved out first, because an Awake may instantiate a template, whose own Build
    // fills and empties _built again.
    auto built = std::move(_built);
    _built.clear();
    for (auto& ref : built)
        if (auto* c = ref.get()) ComponentActivated(*c);
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    GameObject* holder = parent ? parent : _sceneRoot.get();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->_parent = holder;
    ++_structureVersion;
    holder->_children.push_back(std::move(object));
    raw->PropagateActive(holder->_activeInHierarchy);
    return raw;
}

// Ignores null, the scene holders and repeated requests. The object stays in the hierarchy, and
// its components keep running, until the queue is flushed.
void World::Destroy(GameObject* object) {
    if (!object || object->_isSceneRoot || object->_pendingDestroy) return;
    object->_pendingDestroy = true;
    _destroyQueue.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->_pendingDestroy) return;
    component->_pendingDestroy = true;
    _componentDestroyQueue.push_back(component);
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        // Components go first, as destroying an object also frees the components it owns, which
        // may be queued here. Moving each queue out lets requests made by OnDestroy collect for
        // the next round.
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (auto* c : components) DestroyNow(*c);
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        // Queue entries are raw pointers; an entry inside an object destroyed earlier in this batch is gone,
        // so take only the outermost ones and let them take their descendants.
        std::vector<Ref<GameObject>> outermost;
        // With A, its child B and an unrelated C queued, only A and C are kept.
        for (auto* o : objects) {
            bool inside = false;
            for (auto* other : objects)
                if (other != o && o->IsChildOf(*other)) inside = true;
            if (!inside) outermost.emplace_back(o);
        }
        for (auto& ref : outermost)
            if (auto* o = ref.get()) DestroyNow(*o);
    }
}

void World::NotifyDestroyed(GameObject& object) {
    // Descendants were not necessarily queued themselves; marking them makes a Destroy call on
    // them from an OnDestroy hook do nothing.
    object._pendingDestroy = true;
    // OnDestroy may add components or children to the dying object; walk what was there.
    std::vector<Component*> components;
    for (auto& c : object._components) components.push_back(c.get());
    for (auto* c : components) {
        ComponentDeactivated(*c);
        _routines->StopAll(*c);
    }
    // OnDestroy starts only after all components of this object have been deactivated, and
    // components that never woke are passed over. Children follow their parent.
    for (auto* c : components) {
        if (!c->_awoken) continue;
        c->_awoken = false;
        c->OnDestroy();
    }
    std::vector<GameObject*> children;
    for (auto& child : object._children) children.push_back(child.get());
    for (auto* child : children) NotifyDestroyed(*child);
}

void World::DestroyNow(GameObject& object) {
    // Deactivate first so the whole subtree sees OnDisable before anything is torn down.
    object._activeSelf = false;
    object.PropagateActive(false);
    NotifyDestroyed(object);
    if (object._parent) object.Detach();  // the returned owner deletes the subtree here
}

void World::DestroyNow(Component& c) {
    GameObject& owner = *c._gameObject;
    ComponentDeactivated(c);
    // Needed as well as ComponentDeactivated, which leaves routines running while the object is
    // still active.
    _routines->StopAll(c);
    if (c._awoken) {
        c._awoken = false;
        c.OnDestroy();
    }
    // Erasing the entry frees the component, so `c` must not be used after this.
    std::erase_if(owner._components, [&](const auto& p) { return p.get() == &c; });
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || IsPersistent(*object)) return;
    if (object->parent()) {
        Report(Severity::Warning, "DontDestroyOnLoad only works for root objects: \"" + object->path() + "\"");
        return;
    }
    // Detach hands over ownership, which has to end up in the persistent holder's list, or the
    // object would be deleted along with `self`.
    auto self = object->Detach();
    object->_parent = _persistentRoot.get();
    _persistentRoot->_children.push_back(std::move(self));
}

// Climbs to the root object and compares its holder. A holder itself has no parent and gives
// false.
bool World::IsPersistent(const GameObject& object) const {
    const GameObject* top = &object;
    while (top->_parent && !top->_parent->_isSceneRoot) top = top->_parent;
    return top->_parent == _persistentRoot.get();
}

// ---- finding -------------------------------------------------------------------------------------

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto* holder : {_sceneRoot.get(), _persistentRoot.get()})
        if (holder)
            for (auto& child : holder->_children) roots.push_back(child.get());
    return roots;
}

// Several roots may share a name: for "Menu/Play", an active "Menu" without an active "Play" is
// passed over and the next one is tried.
GameObject* World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto* root : RootObjects()) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        GameObject* found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

// An inactive object hides its whole subtree unless includeInactive is set. Child lists are walked
// in place, so `visit` must not add or remove children in a list being walked.
void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        visit(go);
        for (auto& child : go._children) walk(*child);
    };
    for (auto* root : RootObjects()) walk(*root);
}

void World::ForEachComponent(const std::function<void(Component&)>& visit) const {
    ForEachObject([&](GameObject& go) {
        // A copy, so that a hook can add components to its own object during the walk.
        std::vector<Component*> components;
        for (auto& c : go._components) components.push_back(c.get());
        for (auto* c : components) visit(*c);
    });
}

// ---- scenes and templates ------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { _scenes[std::move(name)] = std::move(builder); }

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
    _templates[std::move(name)] = std::move(builder);
}

// A later request in the same frame replaces an earlier one; an empty name means that nothing is
// pending.
void World::LoadScene(const std::string& name) { _pendingScene = name; }

void World::UnloadScene() {
    for (auto& child : _sceneRoot->_children) Destroy(child.get());
    FlushDestroyed();
}

void World::LoadSceneNow(const std::string& name) {
    auto it = _scenes.find(name);
    // Checked before unloading, so an unknown name leaves the loaded scene as it is.
    if (it == _scenes.end()) {
        Report(Severity::Error, "no scene named \"" + name + "\"");
        return;
    }
    UnloadScene();
    // Set after the old scene's OnDestroy hooks and before the build, so the new scene's Awake
    // already sees its own name.
    _sceneName = name;
    auto builder = it->second;  // the builder may register more scenes
    Build([&] { builder(*this); });
}

void World::LoadPendingScene() {
    if (_pendingScene.empty()) return;
    // Emptied before loading, so a LoadScene call from the new scene's Awake survives until the
    // end of the next frame.
    const std::string name = std::exchange(_pendingScene, {});
    LoadSceneNow(name);
}

GameObject* World::Instantiate(const std::string& templateName, GameObject* parent) {
    auto it = _templates.find(templateName);
    if (it == _templates.end()) return nullptr;
    auto builder = it->second;
    GameObject* made = nullptr;
    // Outside any other build, Awake has already run when this returns; inside one, it is still to
    // come.
    Build([&] { made = builder(*this, parent); });
    return made;
}

// ---- app life ------------------------------------------------------------------------------------

void World::SetApplicationPaused(bool paused) {
    if (_applicationPaused == paused) return;
    _applicationPaused = paused;
    ForEachComponent([paused](Component& c) {
        if (c._awoken) c.OnApplicationPause(paused);
    });
}

void World::Quit() {
    if (_quitRequested) return;
    // Set before the hooks, so they already see quitRequested() as true and a nested Quit returns
    // at once.
    _quitRequested = true;
    ForEachComponent([](Component& c) {
        if (c._awoken) c.OnApplicationQuit();
    });
}

// The size is read again on each pass, so a system added during a phase still receives that phase.
void World::ForEachSystem(void (WorldSystem::*phase)()) {
    // By index: a hook may create a system on first use, which grows the list.
    for (size_t i = 0; i < _systems.size(); ++i) (_systems[i]->*phase)();
}

// `type` must be new, which System<T> checks first: the map would refuse a duplicate and free it,
// while the list kept its pointer.
void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    _systems.push_back(system.get());
    _systemsByType.emplace(type, std::move(system));
}

}  // namespace Engine
