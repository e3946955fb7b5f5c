#pragma once
// Assembling the game: a world with its services, sprites, sounds and scenes, run in a window or
// headless under a script.

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "platform/World.h"

namespace Zonko {

// Prepares `world` for play: the log, the seed, the real services over the data folder and every
// scene. False and a one-line `error` when the data folder cannot be used.
bool SetUpWorld(Engine::World& world, const AppOptions& options, std::string& error);

// SetUpWorld without the services: the log, the seed, the content and every scene, for a backend that
// has put its own services in place already. False and a one-line `error` when the content is bad.
bool SetUpGame(Engine::World& world, const AppOptions& options, std::string& error);

// The scene play starts in: the question preview when one was asked for, else the demo or the game
// (--demo / --game; without either the window plays the game and headless play the demo).
std::string FirstScene(const AppOptions& options);

// Plays `options.script` headless; the script's exit code (see ScriptRunner.h), 1 when set-up failed.
int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);

// A perfect player plays the single-player test headless (see Autoplay.h): one line per cleared level
// and a summary on `out`; 0 when the test was passed, 1 (with the reason on `err`) when it stopped short.
int RunAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Zonko
