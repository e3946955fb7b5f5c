/*
 * Works out how opaque, interactable and tappable an object is by folding the enabled groups along
 * its whole parent chain, root first, into one GroupState.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

namespace Engine {

GroupState GroupState::Combine(GroupState parent, const GameObject& object) {
    GroupState state = parent;
    for (const auto& component : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->enabled()) continue;
        // The reset comes before this group's own values are applied, and it also drops groups
        // listed earlier on the same object. Without it, alpha 0.5 inside 0.5 gives 0.25.
        if (group->ignoreParentGroups) state = {};
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

GroupState GroupState::Of(const GameObject& object) {
    // Walk down from the top so that a group ignoring its parents resets what lies above it.
    std::vector<const GameObject*> chain;
    for (const GameObject* go = &object; go; go = go->parent()) chain.push_back(go);
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Combine(state, **it);
    return state;
}

}  // namespace Engine
