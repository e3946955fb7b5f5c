#pragma once
// The perfect player: plays the single-player test headless from the main menu to the passed
// certificate, answering every question right, claiming every reward and walking on through every level
// clear. It is the game's end-to-end check: a question nobody can answer right, a screen with no way
// on, or a right answer judged wrong stops it with the reason.

#include <iosfwd>
#include <string>

#include "platform/headless/HeadlessBackend.h"

namespace Zonko {

// The list the perfect player takes: the single-player run, or the test mode's list as the test mode
// plays it.
enum class AutoplayList { Single, Test };

struct AutoplayResult {
    bool passed = false;        // the passed certificate was reached
    int questionsAnswered = 0;  // right answers given
    int levelsCleared = 0;
    std::string stoppedBecause;  // why it stopped short, empty when it passed
};

// Plays the game scene loaded in `backend`'s world until the test is passed, something stops it, or
// `longestSeconds` of play go by; one line per cleared level on `out`.
AutoplayResult Autoplay(Engine::HeadlessBackend& backend, std::ostream& out, AutoplayList list = AutoplayList::Single,
                        double longestSeconds = 7200);

}  // namespace Zonko
