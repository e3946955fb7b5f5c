#pragma once
// The shuffle family: the panels that hide or scramble what the player has just seen (the monkey under
// the nesting boxes; pictures that appear around a clock face and swap places).
//
// Object names (below the container "QuestionPanels"):
//   UI_TestYourSight/Boxes/Box{0..4}/{Monkey,Top}, UI_TestYourSight/Overlay
//   UI_TouchOrder3/Clock/Answers/Picture{0..2}, UI_TouchOrder3/Layer
//   UI_TouchOrder5/Clock/Answers/Picture{0..4}, UI_TouchOrder5/Layer

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the shuffle panels with the world's shuffle tables and registers TestYourSight,
// TouchAppearOrder3 and TouchAppearOrder5.
void BuildShufflePanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
