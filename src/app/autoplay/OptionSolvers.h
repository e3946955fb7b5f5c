#pragma once
// The options family's player: the men in the order it memorised, and each balloon sub-question as it
// is read.

#include "app/autoplay/PatternSolver.h"

namespace Zonko::Solvers {

// Taps the men one by one in the order of the intro (their step numbers).
std::unique_ptr<PatternSolver> TapMenInOrder();
// Taps the right balloon of each sub-question once, when its text is new on screen.
std::unique_ptr<PatternSolver> TapEachSubQuestion();

}  // namespace Zonko::Solvers
