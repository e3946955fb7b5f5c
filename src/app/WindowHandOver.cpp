#include "app/WindowHandOver.h"

#include <cstdlib>
#include <ostream>

#include "platform/ProgramHandOver.h"

namespace Zonko {

bool IsSetInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string MissingDisplayReason() {
    if (IsSetInEnvironment("DISPLAY") || IsSetInEnvironment("WAYLAND_DISPLAY") || IsSetInEnvironment("SDL_VIDEODRIVER"))
        return {};
    return "DISPLAY is not set";
}

std::string NoDisplayLine(std::string_view why) {
    return "zonko: no display found (" + std::string(why) +
           "); to play without a window run: zonko --headless --script FILE";
}

int HandOverToTheWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        err << NoDisplayLine(reason) << '\n';
        return 1;
    }
    return HandOverToTheWindowProgram(options, out, err);
}

int HandOverToTheWindowProgram(const AppOptions& options, std::ostream& out, std::ostream& err) {
    // Whatever this process has buffered goes out before the window program takes its streams over.
    out.flush();
    err.flush();
    // Only a failed hand-over comes back, with its reason; nothing may be written before it is known.
    const std::string failure = Engine::HandOverTo(kWindowProgram, options.commandLine);
    err << "zonko: " << failure << '\n';
    return 1;
}

}  // namespace Zonko
