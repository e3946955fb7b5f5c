#pragma once
// The perfect player: plays the single-player test headless from the main menu to the passed
// certificate, answering every question right, reading every explanation, claiming every reward and
// walking on through every level clear. It is the game's end-to-end check: a question nobody can answer
// right, a screen with no way on, or a right answer judged wrong stops it with the reason.

#include <iosfwd>
#include <string>

#include "platform/headless/HeadlessBackend.h"

namespace Zonko {

// The list the perfect player takes: the single-player run, the test mode's list as the test mode
// plays it, or the two-player list, each set of five a level of its own through the same question flow
// (a match is a race on that flow; the player needs no opponent to answer right).
enum class AutoplayList { Single, Test, Multiplayer };

struct AutoplayResult {
    bool passed = false;        // the passed certificate was reached
    int questionsAnswered = 0;  // right answers given
    int levelsCleared = 0;
    int setsPlayed = 0;         // the two-player list: sets of five played through
    std::string stoppedBecause;  // why it stopped short, empty when it passed
};

// Plays the game scene loaded in `backend`'s world until the test is passed, something stops it, or
// `longestSeconds` of play go by; one line per cleared level (per set for the two-player list) on `out`.
AutoplayResult Autoplay(Engine::HeadlessBackend& backend, std::ostream& out, AutoplayList list = AutoplayList::Single,
                        double longestSeconds = 7200);

}  // namespace Zonko
