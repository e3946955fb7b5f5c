#pragma once
// A scene object: a name, an active switch, ordered children, a RectTransform and components.
//
// The World owns root objects, every object owns its children and components. Hold Ref<GameObject>
// (never a raw pointer) across frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

namespace Engine {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    World& world() const { return *_world; }
    RectTransform& rectTransform() { return _rectTransform; }
    const RectTransform& rectTransform() const { return _rectTransform; }

    // Activation. activeInHierarchy is true when this object and all its parents are active.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy. A root object has no parent.
    GameObject* parent() const;
    // Moves this object under `newParent` (nullptr: to the root of its scene) at `siblingIndex`
    // (-1: last). Refuses (returns false) to parent an object under itself or its own descendants.
    bool SetParent(GameObject* newParent, int siblingIndex = -1);
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by relative path "A/B/C" (inactive ones too), or nullptr.
    GameObject* FindChild(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string path() const;
    bool IsChildOf(const GameObject& ancestor) const;
    // True after Destroy was called on this object or an ancestor (it still exists until frame end).
    bool pendingDestroy() const;

    // Components.
    template <typename T, typename... Args> T* AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool parentActiveInHierarchy);
    std::unique_ptr<GameObject> Detach();
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* _world;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _pendingDestroy = false;
    bool _isSceneRoot = false;  // the invisible holder of a scene's root objects
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rectTransform;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent())
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace Engine
