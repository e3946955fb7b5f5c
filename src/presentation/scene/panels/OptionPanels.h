#pragma once
// The options family: the panels that lay their options out themselves (the five men in shuffled places,
// the men who pop up at once, the row of balls by size, the four balloons of a sub-question).
//
// Object names (below the container "QuestionPanels"):
//   UI_TouchFiveMen/Men/Man{0..4}
//   UI_TouchOneMan/Man{0..4}
//   UI_SmallestAndBiggest/Row/Ball{0..5}
//   UI_SpeedTouch/Balloon{0..3}                 0 top left, 1 top right, 2 bottom left, 3 bottom right

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the option panels and registers TouchFiveMen, TouchOneManQuickly, SmallestAndBiggest,
// SpeedTouch and ConfusionTouch.
void BuildOptionPanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
