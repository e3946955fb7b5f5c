#pragma once
// What a component implements to hear taps. The UI system finds the handler on the object that was hit
// or on the nearest parent that has one, so a handler on a panel hears taps on everything inside it.

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace Engine {

struct PointerEventData {
    Vector2 position;            // canvas units, where the pointer is now
    Vector2 pressPosition;       // canvas units, where it went down
    int pointerId = 0;           // 0 for the mouse, the finger's id for touches
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer now (may be empty)
    Ref<GameObject> pointerPress;           // the object whose handler took the press
};

// The pointer went down over this object or one of its children.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// The pointer that went down over this object came up again, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// A tap: press and release both landed on this handler (on this object or its children).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// The first active and enabled component implementing `Handler` on `object` or up its parents, or nullptr.
// It is returned as the Component so that it can be held by a Ref; cast it to `Handler` to call it.
template <typename Handler>
Component* FindPointerHandler(GameObject* object) {
    for (GameObject* go = object; go; go = go->parent()) {
        for (const auto& component : go->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
