/*
 * Maintains the object tree: ownership, sibling order and the cached active state that decides
 * when components are reported to the world. Moves go through Detach, which hands ownership to the
 * caller, who inserts the object elsewhere and restores its parent pointer. SetActive and
 * SetParent then let PropagateActive carry a change down the tree, components before children.
 * Root objects hang under a hidden holder, which parent() conceals but the internal walks still
 * pass through.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Diagnostics.h"
#include "platform/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _rectTransform(*this) {}

// Clearing in the body matters: left to member destruction, _rectTransform would go first and the
// children last.
GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still sees its object whole.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    // With no holder the parent counts as inactive, so an unattached object stays inactive
    // whatever its own switch says.
    PropagateActive(_parent ? _parent->_activeInHierarchy : false);
}

void GameObject::PropagateActive(bool parentActiveInHierarchy) {
    const bool now = parentActiveInHierarchy && _activeSelf;
    // An unchanged result ends the walk here: a child switched off itself stays inactive when its
    // parent turns on, and its whole subtree is skipped.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Hooks may add components or children; walk what was there when the change began.
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.push_back(c.get());
    for (auto* c : components) {
        if (_activeInHierarchy != now) return;  // a hook flipped us back; that call finished the job
        if (now)
            _world->ComponentActivated(*c);
        else
            _world->ComponentDeactivated(*c);
    }
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.push_back(child.get());
    // A hook may have moved a child away, and SetParent has then already updated it under its new
    // parent.
    for (auto* child : children)
        if (child->_parent == this) child->PropagateActive(_activeInHierarchy);
}

bool GameObject::SetParent(GameObject* newParent, int siblingIndex) {
    // A null parent means the root level, and a persistent object stays under the persistent root.
    GameObject* target = newParent ? newParent : _world->IsPersistent(*this) ? _world->_persistentRoot.get()
                                                                              : _world->_sceneRoot.get();
    // Must run before Detach: inserting an object below itself would cut the subtree off from the
    // tree in an ownership loop.
    if (target == this || target->IsChildOf(*this)) {
        Warn("cannot put \"{}\" under its own descendant \"{}\"", path(), target->path());
        return false;
    }
    auto self = Detach();
    auto& siblings = target->_children;
    // The index counts siblings after this object was taken out. With A, B, C under one parent,
    // moving A to index 1 gives B, A, C.
    const auto at = siblingIndex < 0 || siblingIndex > static_cast<int>(siblings.size())
                        ? siblings.end()
                        : siblings.begin() + siblingIndex;
    siblings.insert(at, std::move(self));
    _parent = target;
    // Runs once the object is in place, so hooks see the new parent; a move between two active
    // parents triggers none.
    PropagateActive(target->_activeInHierarchy);
    return true;
}

// Needs a non-null _parent. The caller must store the result, since dropping it destroys the
// object and its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    ++_world->_structureVersion;
    return self;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent->_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The holder stays the same, so the active state cannot change and no propagation is needed.
void GameObject::SetSiblingIndex(int index) {
    GameObject* holder = _parent;
    auto self = Detach();
    auto& siblings = holder->_children;
    const auto at = index < 0 || index > static_cast<int>(siblings.size()) ? siblings.end() : siblings.begin() + index;
    siblings.insert(at, std::move(self));
    _parent = holder;
}

// Takes the first child matching each part and never backtracks: if two children are named "A" and
// only the second has "B", "A/B" gives nullptr. An empty path returns this object, and "A/" finds
// the same as "A".
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    if (auto* p = parent()) return p->path() + "/" + _name;
    return _name;
}

// Strict: an object is not its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

bool GameObject::pendingDestroy() const {
    for (const GameObject* go = this; go; go = go->_parent)
        if (go->_pendingDestroy) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer and ownership are set before activation, because hooks may already use the
    // object or look up its components.
    c._gameObject = this;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) _world->ComponentActivated(c);
}

}  // namespace Engine
