#pragma once
// The trick family's player: it sits out the scare, and in the scenes judged by name it taps the object
// that is the answer (the play button among the media keys, the raised hand, the lady's right thumb, the
// lock, house or door without the thing the others have).

#include "app/autoplay/PatternSolver.h"
#include "questions/QuestionEnums.h"

namespace Zonko::Solvers {

// Taps nothing; answers (returns true once) when the scare is over and its card is on screen.
std::unique_ptr<PatternSolver> WaitOutTheScare();
// Taps the scene object that answers `pattern` once the question takes taps, and again if that tap did
// not count.
std::unique_ptr<PatternSolver> TapNamedObject(QPattern pattern);

}  // namespace Zonko::Solvers
