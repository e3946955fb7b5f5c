#pragma once

namespace Zonko {
// The `zonko` command: parses the command line and runs the game in a window or headless.
int RunMain(int argc, char** argv);
}  // namespace Zonko
