/*
 * Turns the command line into one run of the game and its exit code; an exception thrown by the
 * run becomes one line on the error stream and code 1.
 */
#include "app/Main.h"

#include <exception>
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"

namespace Zonko {

int RunMain(int argc, char** argv, const WindowBackend& window) {
    return RunApp(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr, window);
}

int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const WindowBackend& window) {
    const ParseResult parsed = ParseCommandLine(args, out, err);
    // No options means the run ends here, with the code the parser chose.
    if (!parsed.options) return parsed.exitCode;
    try {
        // Order matters: the catalogue check beats autoplay, and autoplay beats the headless flag,
        // so it never opens the window.
        if (parsed.options->checkCatalogues) return window.checkCatalogues(*parsed.options, out, err);
        if (parsed.options->autoplay) return RunAutoplay(*parsed.options, out, err);
        return parsed.options->headless ? RunHeadless(*parsed.options, out, err) : window.playInWindow(*parsed.options, out, err);
    } catch (const std::exception& error) {
        // The last line of defence: one readable line instead of an abort with a backtrace.
        err << "zonko: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace Zonko
