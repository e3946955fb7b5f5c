#pragma once
// The motion family: the panels whose monkeys move and must be caught at the right moment (the run along
// the tape, the bounce, the luggage race, the three Santas and their seconds).
//
// Object names (below the container "QuestionPanels"):
//   UI_CatchMonkey/Tape/{Zone,Monkey/Figure,Pencil}       the tape is the answer
//   UI_BounceMonkey/TapArea, UI_BounceMonkey/Monkey/Figure
//   UI_SlowFast/Lane{0..3}, UI_SlowFast/Runner{0..3}/Figure
//   UI_XYZseconds/Santa{0..2}/Figure, UI_XYZseconds/GoNow
// A figure answer is an invisible tap area whose first child "Figure" shows the option's picture and
// carries the animator.

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the motion panels and registers CatchMonkey, BouncingMonkey, SlowFast and XYZSeconds.
void BuildMotionPanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
