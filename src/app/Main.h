#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/WindowHandOver.h"

namespace Zonko {

// How a command that opens a window is played: RunWindow in a program that carries the window backend,
// else HandOverToTheWindow.
using WindowPlayer = int (*)(const AppOptions& options, std::ostream& out, std::ostream& err);

// The `zonko` command: parses the command line and runs the game in a window or headless.
int RunMain(int argc, char** argv, WindowPlayer playInWindow);

// The same with the arguments (args[0] is the program's name) and the output streams given.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           WindowPlayer playInWindow = HandOverToTheWindow);

}  // namespace Zonko
