#pragma once
// The `zonko` command line.
//
//   zonko                                   play in a window (the game; --demo: the engine demo)
//   zonko --screenshot FILE [--after S]     play in a window, save a PNG after S seconds (default 3), quit
//   zonko --script FILE [--screenshot …]    play the script on the fixed clock, then go on in the window
//   zonko --headless --script FILE          play a script of commands with no window ("-": standard input);
//                                           it starts in the game, as the window does, unless --demo
//   zonko --preview-question N              show question N (from 0) of the single-player catalogue
//   zonko --autoplay [--list single|test|multiplayer]
//                                           a perfect player plays the single-player run, the test list or
//                                           every set of the two-player list headless
//   zonko --check-catalogues [DIR]          validate the question catalogues in DIR (default: the game's)
//   common: --data-dir DIR (the save folder; default $XDG_DATA_HOME/zonko or ~/.local/share/zonko)
//           --seed N       (the random source; headless play uses a fixed seed unless given one)
//           --content-dir DIR (the question catalogues and settings.json; default the game's data folder)
//           --verbose      (every log line on standard error; without it only warnings and errors)
//           --service URL  (a running room service for the leaderboard, instead of the settings' or,
//                           headless, the run's own)

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"

namespace Zonko {

struct AppOptions {
    bool headless = false;
    std::string script;                   // headless: the script file, "-" for standard input
    std::filesystem::path dataDir;        // never empty after parsing
    bool dataDirGiven = false;            // --data-dir was on the command line
    std::optional<uint64_t> seed;
    std::string screenshotPath;           // window: empty for none
    double screenshotAfterSeconds = 3;
    std::optional<int32_t> previewQuestion;  // show this question of the single-player list instead of the demo
    bool demo = false;                    // start in the demo scene instead of the game
    bool game = false;                    // start in the game scene (the default; kept for old scripts)
    bool autoplay = false;                // a perfect player plays the test headless
    AutoplayList autoplayList = AutoplayList::Single;  // with autoplay: the list it takes
    bool verbose = false;                 // every log line reaches standard error, not only w and e
    bool checkCatalogues = false;         // validate catalogues and exit
    std::filesystem::path catalogueDir;   // with checkCatalogues: empty for the game's own data folder
    std::filesystem::path contentDir;     // questions/*.json and settings.json; never empty after parsing
    std::string serviceAddress;           // "ws://HOST:PORT" of a running room service; empty: as configured
    std::vector<std::string> commandLine;  // the arguments parsed, args[0] the program's name
};

struct ParseResult {
    std::optional<AppOptions> options;  // empty: the program ends with `exitCode` (0 after --help, 2 bad usage)
    int exitCode = 0;
};

// Parses `args` (args[0] is the program's name); help and usage errors are printed to `out` / `err`.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Zonko
