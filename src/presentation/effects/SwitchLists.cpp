/*
 * Both enable hooks run one shared loop and differ only in the flag they pass; neither class
 * undoes its change when disabled.
 */
#include "presentation/effects/SwitchLists.h"

#include "platform/GameObject.h"

namespace Tavrix::Game {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void ActivateListOnShow::OnEnable() { SetAll(objects, true); }

void DeactivateListOnShow::OnEnable() { SetAll(objects, false); }

}  // namespace Tavrix::Game
