/*
 * Turns the program's arguments into AppOptions, or into an exit code when there is nothing to
 * play. The options are declared first, with their checks and the rules on which go together, then
 * parsed in one call. Values whose absence matters land in locals and are copied over only after
 * the parse, when defaults are filled in.
 */
#include "app/CommandLine.h"

#include <map>
#include <ostream>

#include <CLI/CLI.hpp>

#include "platform/services/DataFolder.h"
#include "rooms/ServiceAddress.h"

namespace Zonko {

namespace {

// A whole number from 0 up to `max`, digits only (no sign, no fraction), or the one line that says so.
CLI::Validator WholeNumberUpTo(uint64_t max) {
    return CLI::Validator(
        [max](std::string& value) -> std::string {
            // The largest 64-bit value has 20 digits, so longer text is refused before
            // std::stoull, which throws on overflow. At exactly 20 digits, comparing as text gives
            // the numeric order: 18446744073709551616 is refused there and not converted. Allowing
            // digits only also keeps out "-1", which std::stoull would wrap to a huge number.
            const bool digits = !value.empty() && value.size() <= 20 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            if (digits && (value.size() < 20 || value <= "18446744073709551615") && std::stoull(value) <= max)
                return {};
            return "takes a whole number from 0 to " + std::to_string(max) + ", not \"" + value + "\"";
        },
        "N");
}

}  // namespace

// The first argument must be the program's name, since the parser skips it.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AppOptions options;
    std::string dataDir;
    uint64_t seed = 0;

    CLI::App app("Zonko Test: a quiz of trick questions.", "zonko");
    auto* headless = app.add_flag("--headless", options.headless, "Play without a window (needs --script)");
    auto* script = app.add_option("--script", options.script, "Commands to play, one per line ('-': standard input); in the window, played before it shows");
    app.add_option("--data-dir", dataDir, "Folder of the save file (default: $XDG_DATA_HOME/zonko)");
    std::string contentDir;
    app.add_option("--content-dir", contentDir,
                   "Folder of questions/*.json and settings.json to play (default: the game's data folder)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random source")
                           ->check(WholeNumberUpTo(UINT64_MAX));
    app.add_option("--service", options.serviceAddress,
                   "ws://HOST:PORT of a running room service to use for the leaderboard and two-player matches (none is started there)")
        ->check([](const std::string& url) {
            return Zonko::Rooms::ParseServiceAddress(url) ? std::string() : "must be ws://HOST:PORT, e.g. ws://127.0.0.1:7370";
        });
    auto* screenshot = app.add_option("--screenshot", options.screenshotPath, "Save a PNG of the window and quit");
    auto* after = app.add_option("--after", options.screenshotAfterSeconds, "Seconds of play before the screenshot")
                      ->check(CLI::NonNegativeNumber);
    int32_t previewQuestion = 0;
    auto* preview = app.add_option("--preview-question", previewQuestion,
                                   "Show question N (from 0) of the single-player catalogue and judge a tap")
                        ->check(WholeNumberUpTo(INT32_MAX));
    app.add_flag("--verbose", options.verbose, "Print the game's log lines, not only its warnings and errors");
    auto* demo = app.add_flag("--demo", options.demo, "Start in the engine demo instead of the game");
    auto* game = app.add_flag("--game", options.game, "Start in the game (what every start does unless --demo)");
    // An exclusion works in both directions, so each pair is stated once; needs, used further
    // down, works one way, so --script is allowed without --headless.
    demo->excludes(game)->excludes(preview);
    game->excludes(preview);
    std::string catalogueDir;
    // The folder may be left out, which leaves catalogueDir empty, so whether the check was asked
    // for is read from the option's count and not from the text.
    auto* check = app.add_option("--check-catalogues", catalogueDir,
                                 "Validate the question catalogues in DIR (default: the game's) and exit")
                      ->expected(0, 1);
    check->excludes(headless)->excludes(screenshot);
    auto* autoplay = app.add_flag("--autoplay", options.autoplay,
                                  "A perfect player plays the single-player test headless and reports how far it got");
    auto* list = app.add_option("--list", options.autoplayList,
                                "With --autoplay: the list to play, single, test or multiplayer (every set of five)")
                     ->transform(CLI::CheckedTransformer(std::map<std::string, AutoplayList>{
                         {"single", AutoplayList::Single},
                         {"test", AutoplayList::Test},
                         {"multiplayer", AutoplayList::Multiplayer}}));
    list->needs(autoplay);
    autoplay->excludes(headless)->excludes(script)->excludes(screenshot)->excludes(check)->excludes(preview)->excludes(demo);
    headless->needs(script);
    after->needs(screenshot);
    screenshot->excludes(headless);

    // These pointers borrow the strings in args, which must stay unchanged until the parse is
    // done.
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        // --help ends well; every usage error ends with the usual code 2.
        return {std::nullopt, app.exit(error, out, err) == 0 ? 0 : 2};
    }
    // Recorded before the default replaces an empty path, because SetUpWorld gives autoplay a
    // folder in memory unless one was named.
    options.dataDirGiven = !dataDir.empty();
    options.dataDir = dataDir.empty() ? Engine::DefaultDataFolderPath("zonko") : std::filesystem::path(dataDir);
    // Tests whether the option was given, not its value, so --seed 0 and --preview-question 0
    // count as real choices.
    if (*seedOption) options.seed = seed;
    if (*preview) options.previewQuestion = previewQuestion;
    options.checkCatalogues = check->count() > 0;
    options.catalogueDir = catalogueDir;
    options.contentDir = contentDir.empty() ? std::filesystem::path(ZONKO_DATA_DIR) : std::filesystem::path(contentDir);
    options.commandLine = args;
    return {std::move(options), 0};
}

}  // namespace Zonko
