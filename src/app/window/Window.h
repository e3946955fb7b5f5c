#pragma once
// The desktop window: the game shown through the SDL backend, and the catalogue check that measures texts
// with its fonts (the zonko-window program, and the tests that run them in their own process).

#include <iosfwd>

#include "app/CommandLine.h"
#include "app/WindowHandOver.h"

namespace Zonko {

// Plays `options.script` first when given (its dumps on `out`), then in a window until it is closed;
// the script's exit code when it fails; non-zero, after one line on `err`, when no window can be opened.
int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err);

// Validates the question catalogues (options.catalogueDir, else the game's data folder), texts measured
// with the window's fonts: one line per problem and a summary on `out`; 0 when all are sound.
int CheckGameCatalogues(const AppOptions& options, std::ostream& out, std::ostream& err);

// The window backend in this process.
inline constexpr WindowBackend kWindowBackend{RunWindow, CheckGameCatalogues};

}  // namespace Zonko
