#pragma once
// The timed family's player: it waits for what must appear before it may answer (all three if/else
// objects, the giraffe's second animal), and taps sequence answers step by step as the balloons come,
// counting its own taps.

#include "app/autoplay/PatternSolver.h"

namespace Zonko::Solvers {

// Waits until every option of the panel is on screen, then taps the right one (IfElse, Giraffe).
std::unique_ptr<PatternSolver> TapRightOptionOnceAllShown();
// For a record with steps: taps, one tap a look, the shown option that completes the next step (in step
// order, or any step not yet done when the order is free), as often as the step asks by its own count;
// for a record without steps: the right option. Serves the balloons, the wrong count and the memorise
// balls.
std::unique_ptr<PatternSolver> TapSteps();

}  // namespace Zonko::Solvers
