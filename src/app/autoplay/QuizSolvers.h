#pragma once
// The quiz family's player: it reads the question and taps the right card once the panel takes taps.

#include "app/autoplay/PatternSolver.h"

namespace Zonko::Solvers {

// Taps the first right option as soon as it takes taps, and again if the tap did not count (it came a
// moment too early, say). Serves every pattern whose answer is a fixed card.
std::unique_ptr<PatternSolver> TapRightOption();

}  // namespace Zonko::Solvers
