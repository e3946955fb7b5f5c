#pragma once
// The desktop window: the game shown through the SDL backend (the zonko-window program, and the tests
// that open a window in their own process).

#include <iosfwd>

#include "app/CommandLine.h"

namespace Zonko {

// Plays `options.script` first when given (its dumps on `out`), then in a window until it is closed;
// the script's exit code when it fails; non-zero, after one line on `err`, when no window can be opened.
int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Zonko
