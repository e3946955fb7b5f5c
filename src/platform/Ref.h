#pragma once
// Non-owning handles to scene objects and components.
//
// The scene owns every GameObject and Component. Everything else holds a Ref<T>, which reads as empty
// once its target has been destroyed (at the end of the frame in which Destroy was called).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

// Liveness token shared by an object and the handles that point to it.
struct Anchor {};

// Common base of GameObject and Component: a name, a process-unique id and the liveness anchor.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Process-unique, never reused; 0 is never a valid id.
    uint64_t GetInstanceID() const { return _instanceID; }

    // Weak view of the anchor; expires when this object is deleted.
    std::weak_ptr<Anchor> anchor() const { return _anchor; }

private:
    uint64_t _instanceID;
    std::shared_ptr<Anchor> _anchor;
};

// A weak handle: `get()` is the target while it lives and nullptr afterwards.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _anchor = static_cast<const Object*>(target)->anchor();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.get()) {
        if (_target) _anchor = static_cast<const Object*>(_target)->anchor();
    }

    T* get() const { return _anchor.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the handle once pointed at something that has since been destroyed.
    bool IsDestroyed() const { return _target != nullptr && _anchor.expired(); }
    void Reset() { _target = nullptr; _anchor.reset(); }

    template <typename U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<Anchor> _anchor;
};

// Ref<U> from a Ref<T> when the target really is a U (dynamic check), empty otherwise.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace Engine
