#pragma once
// The motion family's player: it times its taps by what it sees move (the monkey inside the zone, the
// monkey in the air, the clock's seconds for the Santas).

#include "app/autoplay/PatternSolver.h"

namespace Zonko::Solvers {

// Taps the tape while the running monkey is well inside the zone.
std::unique_ptr<PatternSolver> CatchInTheZone();
// Taps the monkey while it flies (the panel lights up then).
std::unique_ptr<PatternSolver> CatchInTheAir();
// Taps each Santa when the clock shows its second, in the order of the steps.
std::unique_ptr<PatternSolver> TapAtTheSeconds();

}  // namespace Zonko::Solvers
