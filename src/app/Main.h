#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/WindowHandOver.h"

namespace Zonko {

// The `zonko` command: parses the command line and runs the game in a window or headless; `window` runs
// the commands that need the window backend (kWindowBackend in a program that carries it, else
// kWindowHandOver).
int RunMain(int argc, char** argv, const WindowBackend& window);

// The same with the arguments (args[0] is the program's name) and the output streams given.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const WindowBackend& window = kWindowHandOver);

}  // namespace Zonko
