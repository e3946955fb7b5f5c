#pragma once
// The one popup on screen: a shade that takes every tap, a card with the heading, the text and the
// yes/ok and no buttons. It draws what UIManager's popUp() holds, every frame, so any code that calls
// ShowPopUp or HidePopUp is seen at once.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

class PopUpView final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> shade;  // shown while the popup is
    Engine::Ref<Engine::Text> heading;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> yes;    // its first Text is the label
    Engine::Ref<Engine::GameObject> no;

protected:
    void Update() override;
};

// Builds the popup ("PopUp/Shade/Card/{Heading,Text,Buttons/{Yes,No}}") as a root drawn over the screens.
PopUpView* BuildPopUp(Engine::World& world);

}  // namespace Tavrix::Game::Scene
