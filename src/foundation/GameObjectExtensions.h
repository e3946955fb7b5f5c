#pragma once
// Show and hide: almost all of the game's UI state is an object being active or not.

namespace Engine {
class GameObject;
}

namespace Tavrix::Core::Extension {

// Activates the object (nullptr: nothing happens).
void Show(Engine::GameObject* obj);
void Show(Engine::GameObject& obj);
// Deactivates the object (nullptr: nothing happens).
void Hide(Engine::GameObject* obj);
void Hide(Engine::GameObject& obj);

}  // namespace Tavrix::Core::Extension
