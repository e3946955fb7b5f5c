#pragma once
// The singleton registry: every manager is one component on a scene object, reached as `GameManager::Me()`.
//
// A manager derives from one of the three variants with its own class as T, and declares its dotted full
// name and, when it lives for the whole run, its attributes:
//
//   class GameManager final : public Tavrix::Core::Singleton<GameManager> {
//   public:
//       static constexpr std::string_view FullName = "Tavrix.Game.GameManager";
//       static constexpr auto Attributes =
//           Tavrix::Core::DeclaredOn<GameManager>(Tavrix::Core::PersistentSingleton(true, true));
//   protected:
//       void OnSingletonAwake() override;  // the manager's own creation work, after it registered
//   };
//
// The variants differ only in what `Me()` does while no instance is registered: `Singleton` raises
// NullReferenceError, `SingletonAuto` finds one in the scene or creates one on a new object,
// `SingletonPrefeb` finds one or copies the template named by its `SingletonPrefab` attribute (templates
// are the world's registered template builders).
//
// The per-class state (`type`, `applicationIsQuitting`, `locked`, `_me`, `myPersitantInfo`) belongs to the
// current Engine::World, so a new world — a test, a fresh run — starts with nothing registered.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "platform/World.h"

namespace Tavrix::Core {

// How a missing instance is obtained.
enum class SingletonTypes : int32_t {
    Precreated = 0,            // the instance must have registered itself; a missing one is an error
    AutoCraete = 1,            // find one in the scene, else create a new object carrying a new instance
    AutoCreateWithPrefab = 2,  // find one in the scene, else copy the template named by SingletonPrefab
};

// The persistence settings of a managed class, worked out once from its PersistentSingleton attribute.
struct PersitantInfo {
    bool isDontDestroy = false;
    bool changeHierarchy = false;
};

// Attribute: the instance survives scene loads (isPersistent) and is filed under the object hierarchy
// named after its namespace (isChangeHierarchy; the hierarchy's root survives scene loads by itself).
struct PersistentSingleton {
    constexpr PersistentSingleton() : PersistentSingleton(true, false) {}
    constexpr explicit PersistentSingleton(bool persistent) : PersistentSingleton(persistent, false) {}
    constexpr PersistentSingleton(bool persistent, bool changeHierarchy)
        : isPersistent(persistent), isChangeHierarchy(changeHierarchy) {}

    bool isPersistent;
    bool isChangeHierarchy;
};

// Attribute: the name of the template a SingletonPrefeb class is copied from. Being a different type, it
// does not count as a PersistentSingleton attribute when persistence is looked up.
struct SingletonPrefab : PersistentSingleton {
    constexpr explicit SingletonPrefab(std::string_view templateName) : PersistentSingleton(), name(templateName) {}
    constexpr SingletonPrefab(std::string_view templateName, bool isPersistant)
        : PersistentSingleton(isPersistant), name(templateName) {}

    std::string_view name;
};

// The attributes declared on one class. Owner records the declaring class: a static member is visible
// through derived classes in C++, but attributes are not inherited.
template <typename OwnerClass, typename... A>
struct AttributeSet {
    using Owner = OwnerClass;
    std::tuple<A...> attributes;

    // The first attribute whose type is exactly Wanted (a derived attribute type does not match).
    template <typename Wanted>
    constexpr std::optional<Wanted> Find() const;
};

// `static constexpr auto Attributes = DeclaredOn<MyClass>(attribute, …);` inside MyClass.
template <typename Owner, typename... A>
constexpr AttributeSet<Owner, A...> DeclaredOn(A... attributes) {
    return {std::tuple<A...>(attributes...)};
}

// Among the attributes declared directly on Class, the first of exactly type A; nothing when none.
template <typename A, typename Class>
constexpr std::optional<A> GetParticularAttribute();

// `Me()` of a class whose instance must already be in the scene, asked before it registered.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A template-made singleton that cannot be made: no SingletonPrefab attribute, an empty name, or no
// template of that name.
class SingletonPrefabError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The registry's state for one managed class T in one world.
struct SingletonClassState {
    virtual ~SingletonClassState() = default;

    std::string_view type;               // T's full name, stored on every lookup
    bool applicationIsQuitting = false;  // set by the quit hook; from then on Me() yields nothing
    std::recursive_mutex locked;         // taken around every lookup (recursive: a lookup may create)
    std::optional<PersitantInfo> myPersitantInfo;
};

template <typename T>
struct SingletonState final : SingletonClassState {
    Engine::Ref<T> _me;  // the registered instance; reads empty once it is destroyed
};

// The table of per-class states of one world (created on first use).
class SingletonRegistry final : public Engine::WorldSystem {
public:
    explicit SingletonRegistry(Engine::World&) {}

    // The state of T, made fresh (nothing registered, not quitting) the first time T is used.
    template <typename T>
    SingletonState<T>& StateOf();

private:
    std::map<std::type_index, std::unique_ptr<SingletonClassState>> _states;
};

// The base of every manager. T is the managed class; it declares `static constexpr std::string_view
// FullName` and optionally `static constexpr auto Attributes`, and is default-constructible.
template <typename T>
class Singleton : public Engine::Component {
public:
    // The registered instance (Get with Precreated): raises NullReferenceError when none is registered,
    // nullptr once the app is quitting. Valid for this frame; hold an Engine::Ref<T> across frames.
    static T* Me() { return Get(SingletonTypes::Precreated); }
    // Registers `value` (nullptr: destroys the registered instance's object and clears the registration).
    static void Me(T* value) { Set(value, SingletonTypes::Precreated); }
    // The registered instance, or nullptr when none is registered or the app is quitting; never raises
    // and never creates (for code that also runs where the manager is absent, e.g. a panel under test).
    static T* Existing();
    // The registered instance, else the active one in `world`'s scene: a manager registers when its
    // scene wakes, so the code that builds a scene and binds its objects to the managers finds it here.
    static T* RegisteredOrInScene(Engine::World& world) {
        if (T* registered = Existing()) return registered;
        return world.FindObjectOfType<T>();
    }

    // The lookup: the registered instance, or one found or made as `sType` says.
    static T* Get(SingletonTypes sType = SingletonTypes::Precreated);
    // The registration. When the scene holds more than one active T, `value` destroys its own object
    // instead and the registration stands; nullptr destroys the registered object and clears it. `sType`
    // makes no difference.
    static void Set(T* value, SingletonTypes sType);
    // The active instance of T in the scene; when there are several, keeps the first and destroys the
    // others' objects (with a warning). nullptr when there is none.
    static T* FindSingleton();
    // Creates an object named after T, adds a new T and registers it.
    static void AutoCreateMe();
    // Copies the template named by T's SingletonPrefab attribute; raises SingletonPrefabError when it
    // cannot.
    static void AutoCreateFromPrefab();
    // Among the attributes declared on T itself, the first of exactly type A.
    template <typename A>
    static std::optional<A> GetParticularAttribute() { return Core::GetParticularAttribute<A, T>(); }
    // Works out myPersitantInfo from T's PersistentSingleton attribute, once per world.
    static void IsPersitant();
    // Applies myPersitantInfo to the registered instance's object.
    static void SetPersitantState();
    // Keeps `go` across scene loads when `isDontDestroy`; otherwise does nothing.
    static void SetPersitant(Engine::GameObject* go, bool isDontDestroy);
    // Renames `go` to T's short name and files it under one object per namespace level of T's full name
    // ("Tavrix.Game.AI.AIManager" → Tavrix/Game/AI/AIManager); the root survives scene loads.
    static void SetParentHierarchy(Engine::GameObject* go);
    // Destroys every object that carries a component (persistent ones too) and loads `sceneName` at the
    // end of the frame.
    static void RemoveAllSingletoneNReloadScene(const std::string& sceneName);

protected:
    Singleton() = default;

    // The manager's own creation work; runs right after the instance registered itself — also on a
    // duplicate that has just destroyed its own object (gameObject().pendingDestroy() tells).
    virtual void OnSingletonAwake() {}
    // The manager's own work when the app quits; Me() of T already yields nothing.
    virtual void OnSingletonApplicationQuit() {}

    // Creation hook: registers this instance, then OnSingletonAwake. Final, so no manager can skip it.
    void Awake() final;
    // Quit hook: marks T as quitting, then OnSingletonApplicationQuit.
    void OnApplicationQuit() final;

private:
    static SingletonState<T>& State();
};

// Finds an instance in the scene, or creates one on a new object named after the class.
template <typename T>
class SingletonAuto : public Singleton<T> {
public:
    // Get with AutoCraete: never raises; nullptr once the app is quitting.
    static T* Me() { return Singleton<T>::Get(SingletonTypes::AutoCraete); }
    static void Me(T* value) { Singleton<T>::Set(value, SingletonTypes::AutoCraete); }
};

// Finds an instance in the scene, or copies the template named by the class's SingletonPrefab attribute.
template <typename T>
class SingletonPrefeb : public Singleton<T> {
public:
    // Get with AutoCreateWithPrefab: raises SingletonPrefabError when the template cannot be copied.
    static T* Me() { return Singleton<T>::Get(SingletonTypes::AutoCreateWithPrefab); }
    static void Me(T* value) { Singleton<T>::Set(value, SingletonTypes::AutoCreateWithPrefab); }
};

namespace detail {
// The parts of the registry that do not depend on the managed class.
void FileUnderNamespace(Engine::GameObject& go, std::string_view fullName);
std::string_view ShortName(std::string_view fullName);
void RemoveAllAndLoad(const std::string& sceneName);
}  // namespace detail

// ---- implementation --------------------------------------------------------------------------------

template <typename OwnerClass, typename... A>
template <typename Wanted>
constexpr std::optional<Wanted> AttributeSet<OwnerClass, A...>::Find() const {
    std::optional<Wanted> found;
    std::apply(
        [&found](const auto&... attribute) {
            auto take = [&found](const auto& candidate) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(candidate)>, Wanted>)
                    if (!found) found = candidate;
            };
            (take(attribute), ...);
        },
        attributes);
    return found;
}

template <typename A, typename Class>
constexpr std::optional<A> GetParticularAttribute() {
    if constexpr (requires { Class::Attributes; }) {
        using Declared = std::remove_cvref_t<decltype(Class::Attributes)>;
        if constexpr (std::is_same_v<typename Declared::Owner, Class>) return Class::Attributes.template Find<A>();
    }
    return std::nullopt;
}

template <typename T>
SingletonState<T>& SingletonRegistry::StateOf() {
    auto& slot = _states[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<SingletonState<T>>();
    return static_cast<SingletonState<T>&>(*slot);
}

template <typename T>
SingletonState<T>& Singleton<T>::State() {
    return Engine::World::Current().System<SingletonRegistry>().template StateOf<T>();
}

template <typename T>
T* Singleton<T>::Get(SingletonTypes sType) {
    SingletonState<T>& state = State();
    if (state.applicationIsQuitting) return nullptr;
    std::lock_guard guard(state.locked);
    state.type = T::FullName;
    if (!state._me) {
        switch (sType) {
            case SingletonTypes::AutoCraete:
                if (T* found = FindSingleton())
                    state._me = found;
                else
                    AutoCreateMe();
                break;
            case SingletonTypes::AutoCreateWithPrefab:
                if (T* found = FindSingleton())
                    state._me = found;
                else
                    AutoCreateFromPrefab();
                break;
            case SingletonTypes::Precreated:
                throw NullReferenceError("[Singleton] " + std::string(T::FullName) + " not present in scene");
        }
    }
    return state._me.get();
}

template <typename T>
T* Singleton<T>::Existing() {
    SingletonState<T>& state = State();
    return state.applicationIsQuitting ? nullptr : state._me.get();
}

template <typename T>
void Singleton<T>::Set(T* value, SingletonTypes /*sType*/) {
    SingletonState<T>& state = State();
    Engine::World& world = Engine::World::Current();
    if (value && world.FindObjectsOfType<T>().size() > 1) {
        world.Destroy(&value->gameObject());
        return;
    }
    if (!value) {
        if (T* current = state._me.get()) world.Destroy(&current->gameObject());
        state._me.Reset();
        return;
    }
    state._me = value;
    SetPersitantState();
}

template <typename T>
T* Singleton<T>::FindSingleton() {
    Engine::World& world = Engine::World::Current();
    const auto found = world.FindObjectsOfType<T>();
    if (found.empty()) return nullptr;
    if (found.size() > 1) {
        Utility::Log::w("There is more than one instance for [Singleton] of type '" + std::string(T::FullName) +
                        "'. Keeping the first named " + found.front()->name() + ". Destroying the others.");
        for (size_t i = 1; i < found.size(); ++i) world.Destroy(&found[i]->gameObject());
    }
    return found.front();
}

template <typename T>
void Singleton<T>::AutoCreateMe() {
    Engine::GameObject* go = Engine::World::Current().CreateGameObject(std::string(detail::ShortName(T::FullName)));
    Me(go->AddComponent<T>());
}

template <typename T>
void Singleton<T>::AutoCreateFromPrefab() {
    const std::string fullName(T::FullName);
    const std::optional<SingletonPrefab> attribute = GetParticularAttribute<SingletonPrefab>();
    if (!attribute)
        throw SingletonPrefabError("There is no Prefab Atrribute for Singleton of type '" + fullName + "'.");
    if (attribute->name.empty())
        throw SingletonPrefabError("Prefab name is empty for Singleton of type '" + fullName + "'.");
    const std::string name(attribute->name);
    Engine::GameObject* copy = Engine::World::Current().Instantiate(name);
    if (!copy)
        throw SingletonPrefabError("Could not find Prefab '" + name + "' on Resources for Singleton of type \"" +
                                   fullName + "\".");
    copy->name(name);
    if (copy->GetComponent<T>()) return;  // it registered itself when it awoke
    Utility::Log::w("There wasn't a component of type '" + fullName + "' on prefab '" + name + "'. Adding new one.");
    Me(copy->AddComponent<T>());
}

template <typename T>
void Singleton<T>::IsPersitant() {
    SingletonState<T>& state = State();
    if (state.myPersitantInfo) return;
    PersitantInfo info;
    if (const auto attribute = GetParticularAttribute<PersistentSingleton>()) {
        info.isDontDestroy = attribute->isPersistent;
        info.changeHierarchy = attribute->isChangeHierarchy;
    }
    state.myPersitantInfo = info;
}

template <typename T>
void Singleton<T>::SetPersitantState() {
    IsPersitant();
    SingletonState<T>& state = State();
    T* me = state._me.get();
    if (!me) return;
    const PersitantInfo info = *state.myPersitantInfo;
    if (info.isDontDestroy && !info.changeHierarchy) SetPersitant(&me->gameObject(), true);
    if (info.changeHierarchy) SetParentHierarchy(&me->gameObject());
}

template <typename T>
void Singleton<T>::SetPersitant(Engine::GameObject* go, bool isDontDestroy) {
    if (go && isDontDestroy) go->world().DontDestroyOnLoad(go);
}

template <typename T>
void Singleton<T>::SetParentHierarchy(Engine::GameObject* go) {
    if (go) detail::FileUnderNamespace(*go, T::FullName);
}

template <typename T>
void Singleton<T>::RemoveAllSingletoneNReloadScene(const std::string& sceneName) {
    detail::RemoveAllAndLoad(sceneName);
}

template <typename T>
void Singleton<T>::Awake() {
    static_assert(std::is_base_of_v<Singleton<T>, T>, "a manager derives from Singleton of its own class");
    Me(static_cast<T*>(this));
    OnSingletonAwake();
}

template <typename T>
void Singleton<T>::OnApplicationQuit() {
    State().applicationIsQuitting = true;
    OnSingletonApplicationQuit();
}

}  // namespace Tavrix::Core

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Core::SingletonTypes> {
    static constexpr auto entries = std::to_array<EnumEntry<Tavrix::Core::SingletonTypes>>({
        {Tavrix::Core::SingletonTypes::Precreated, "Precreated"},
        {Tavrix::Core::SingletonTypes::AutoCraete, "AutoCraete"},
        {Tavrix::Core::SingletonTypes::AutoCreateWithPrefab, "AutoCreateWithPrefab"},
    });
};
