#pragma once
// The popup's look: a shade that takes every tap and a card with the heading, the text and the yes, no
// and ok buttons ("PopUp/Shade/Card/{Heading,Text,Buttons/{Yes,No,Ok}}"). The shade carries the popup
// component; it is the object shown and hidden.

#include "platform/World.h"
#include "presentation/UI_Popup_Updated.h"

namespace Tavrix::Game::Scene {

// Builds the popup as a root drawn over every other layer of the game, hidden.
UI_Popup_Updated* BuildPopUp(Engine::World& world);

}  // namespace Tavrix::Game::Scene
