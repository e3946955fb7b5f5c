#pragma once
// The timed family: the panels whose answers appear over time (one after another, at clock seconds, or
// after a screen of pictures to remember).
//
// Object names (below the container "QuestionPanels"):
//   UI_IfElse/Slot{0,1,2}/Answer                  three cards, filled in the varied order
//   UI_Giraffe/Slot{0,1}/Answer                   the two animals
//   UI_ObjectsInPrevious/Pictures/Slot{0..3}/Picture, UI_ObjectsInPrevious/Answers/Slot{0,1}/Answer
//   UI_Ballons/Balloon{0..5}                      balloons rising from the bottom of the sky
//   UI_BurstBaloon/Balloon{0..4}                  slots of five different sizes (Balloon2 the smallest)

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the timed panels and registers IfElse, Giraffe, ObjectInPrevious, NextFiveBalloons,
// NextThreeBalloons, TouchExceptYellowBall (UI_Ballons), ThirdBalloon and SmallestBlueBall
// (UI_BurstBaloon).
void BuildTimedPanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
