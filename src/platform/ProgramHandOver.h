#pragma once
// Handing a command over to a sibling program: the process becomes the program of that name in the
// running program's own folder, with the same standard streams, environment and process id, so whoever
// started the first one (a shell, a test, a screenshot script) waits for and hears the second.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Replaces this process with `program` (a file name beside the running program) run with `args`
// (args[0] is shown as its name). Returns only when that failed, with the reason in one line.
std::string HandOverTo(std::string_view program, const std::vector<std::string>& args);

}  // namespace Engine
