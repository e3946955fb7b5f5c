#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Zonko {

// The `zonko` command: parses the command line and runs the game in a window or headless.
int RunMain(int argc, char** argv);

// The same with the arguments (args[0] is the program's name) and the output streams given.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Zonko
