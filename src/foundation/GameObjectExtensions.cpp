/*
 * Forwards each call to SetActive; the pointer overloads test for null first, while the reference
 * overloads need no test.
 */
#include "foundation/GameObjectExtensions.h"

#include "platform/GameObject.h"

namespace Tavrix::Core::Extension {

void Show(Engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
}

void Show(Engine::GameObject& obj) { obj.SetActive(true); }

void Hide(Engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void Hide(Engine::GameObject& obj) { obj.SetActive(false); }

}  // namespace Tavrix::Core::Extension
