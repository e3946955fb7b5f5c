#pragma once
// The window in the `zonko` program. That program carries no window backend, so a headless run (every
// test script, every autoplay) never loads SDL and the libraries behind it; a command that opens a
// window goes on in `zonko-window`, the same game with the window backend, built beside it.

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace Zonko {

// The program with the window backend, a file beside `zonko`.
inline constexpr std::string_view kWindowProgram = "zonko-window";

// Whether the environment has `variable`, and not empty.
bool IsSetInEnvironment(const char* variable);

// Why no window can be opened here (e.g. "DISPLAY is not set"), or empty when a display may exist.
std::string MissingDisplayReason();

// The one line that says no window can be opened (`why`, e.g. "DISPLAY is not set") and how to play
// without one.
std::string NoDisplayLine(std::string_view why);

// Plays `options.commandLine` in zonko-window, in this process's place; returns only when there is no
// display or the program cannot be started: 1, after one line on `err`.
int HandOverToTheWindow(const AppOptions& options, std::ostream& out, std::ostream& err);

// Runs `options.commandLine` in zonko-window, in this process's place, display or not (the catalogue
// check measures texts with the window's fonts); returns only when the program cannot be started.
int HandOverToTheWindowProgram(const AppOptions& options, std::ostream& out, std::ostream& err);

// The commands that need the window backend: playing in a window, and the catalogue check.
using BackendCommand = int (*)(const AppOptions& options, std::ostream& out, std::ostream& err);
struct WindowBackend {
    BackendCommand playInWindow;
    BackendCommand checkCatalogues;
};

// The zonko program's: both go on in zonko-window.
inline constexpr WindowBackend kWindowHandOver{HandOverToTheWindow, HandOverToTheWindowProgram};

}  // namespace Zonko
