#pragma once
// The shuffle family's player: it watches the monkey go into its box and follows that box with its
// eyes; it notes the order in which pictures appear and taps them in that order once they take taps.

#include "app/autoplay/PatternSolver.h"

namespace Zonko::Solvers {

// Remembers the box whose lid showed the monkey and taps it once the shuffle has stopped.
std::unique_ptr<PatternSolver> FollowTheBox();
// Notes each picture as it appears and, after the swap, taps them in that order.
std::unique_ptr<PatternSolver> TapInAppearanceOrder();

}  // namespace Zonko::Solvers
