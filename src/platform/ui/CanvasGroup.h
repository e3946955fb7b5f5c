#pragma once
// Settings shared by a whole subtree: fade it, switch its controls off, or let taps pass through it.

#include "platform/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;              // 0..1, multiplies the alpha of everything drawn in the subtree
    bool interactable = true;     // false: buttons and input fields inside do not react (taps still land)
    bool blocksRaycasts = true;   // false: the subtree is transparent to taps
    bool ignoreParentGroups = false;  // true: groups above this one have no say in the subtree
};

// What the enabled canvas groups on an object and its parents say about it, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // `parent` with the groups on one object folded in, in component order.
    static GroupState Combine(GroupState parent, const GameObject& object);
    // Every group from `object` up to the root (or to a group that ignores its parents).
    static GroupState Of(const GameObject& object);
};

}  // namespace Engine
