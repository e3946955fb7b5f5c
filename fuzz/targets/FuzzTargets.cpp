/*
 * Feeds arbitrary bytes to the parsers of the game's save, catalogue and data files and to its
 * script runner, and throws FuzzFailure when a result breaks a rule. The parser checks start
 * afresh on each call, whereas ScriptLineFuzzer keeps one headless game running from line to line
 * and rebuilds it after a quit. The seed functions supply well-formed starting inputs.
 * SetSourceRoot has to come before a ScriptLineFuzzer is made and before seeds are read from
 * files, unless the working directory is already the source root.
 */
#include "fuzz/targets/FuzzTargets.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/App.h"
#include "platform/World.h"
#include "gameflow/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"
#include "playerdata/SaveFile.h"
#include "progression/AchievementData.h"
#include "questions/CatalogueLoader.h"
#include "services/AdsConfig.h"

namespace Zonko::Fuzz {

namespace fs = std::filesystem;
using namespace Tavrix::Game;

namespace {

// Returns a reference to a local static, so SetSourceRoot can assign through it and later callers
// see the new root.
fs::path& SourceRoot() {
    static fs::path root = ".";
    return root;
}

// The libFuzzer entry points do not catch the exception, so a broken rule ends the process and is
// reported as a crash on that input.
void Require(bool holds, std::string_view rule) {
    if (!holds) throw FuzzFailure(std::string(rule));
}

// A file that cannot be opened gives an empty string rather than an error, so a wrong source root
// shows up as empty seeds.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WithinBounds(const GameData& d) {
    const int32_t counters[] = {d.TotalLives,           d.WinStreak_Regular,         d.WinStreak_Multiplayer,
                                d.LoseStreak_Multiplayer, d.CurrentlevelProgress,    d.NumberOfAttemptsInThisLevel,
                                d.QuestionAttempt,      d.currentTestQuestion,       d.RightAnswersForLevel,
                                d.WrongAnswersForLevel, d.currentQuestion,           d.currentLevel,
                                d.LivesEarned,          d.QuestionsLeft,             d.QuestionsAnsweredCorrectly,
                                d.TotalQuestionsAnsweredCorrectly, d.OverallAttemptsTaken, d.LevelFallBackQuestion,
                                d.LastFallBackQuestion, d.Score,                     d.TotalLevels,
                                d.RemainingLevels,      d.QuestionPassed,            d.highScore};
    // lastFailedQuestion is left out of this list because it may be -1, which the shared lower
    // bound of 0 would refuse.
    const bool counted = std::all_of(std::begin(counters), std::end(counters),
                                     [](int32_t n) { return n >= 0 && n <= SaveFileLimits::kMostCount; });
    // size() counts bytes while the limit counts characters, and a UTF-8 character takes up to
    // four bytes.
    return counted && d.lastFailedQuestion >= -1 && d.playerName.size() <= 4 * SaveFileLimits::kLongestName;
}

// The number after `wait` or `frames`, when the line is one of those.
std::optional<double> TimedAmount(std::string_view line) {
    // await runs in real time until another process answers, which nothing does here.
    if (line.starts_with("await")) return std::numeric_limits<double>::infinity();
    // The trailing space is part of the match, so a bare `wait` is not timed here and goes on to
    // the runner.
    for (std::string_view command : {"wait ", "frames "}) {
        if (!line.starts_with(command)) continue;
        std::string_view number = line.substr(command.size());
        while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
        // Stays 0 when no number follows, so `wait abc` counts as no wait and still reaches the
        // runner, which has to refuse it.
        double amount = 0;
        std::from_chars(number.data(), number.data() + number.size(), amount);
        // Frames are turned into seconds at 60 a second: `frames 120` gives 2, as `wait 2` does.
        return command == "wait " ? amount : amount / 60;
    }
    return std::nullopt;
}

}  // namespace

void SetSourceRoot(std::string root) { SourceRoot() = std::move(root); }

// Bytes that cannot be read must give a reason and leave the record as new. Bytes that can be read
// must give a record within its bounds that survives being written and parsed again. The second
// parse has to report Loaded, a stricter demand than on the first, which only must not be
// Unreadable.
void FuzzSaveFile(std::string_view bytes) {
    const Engine::World calendar;  // a record is stamped with the time
    GameData record;
    const auto reading = ParseGameData(bytes, record);
    if (reading.outcome == SaveFileReading::Outcome::Unreadable) {
        Require(!reading.error.empty(), "an unreadable save says why");
        GameData fresh;
        fresh.lastGoBackTime = record.lastGoBackTime;  // both stamped now, perhaps a second apart
        Require(record == fresh, "an unreadable save leaves the record new");
        return;
    }
    // Runs before the checks, so the bounds and the round trip are judged on the adjusted record.
    KeepPositionsInLists(record, 250, 40);
    Require(WithinBounds(record), "every number of a loaded record is within its range");
    const std::string text = SerializeGameData(record);
    GameData again;
    Require(ParseGameData(text, again).outcome == SaveFileReading::Outcome::Loaded, "the game's own text loads");
    Require(again == record, "a loaded record round-trips through its text");
}

void FuzzCatalogue(std::string_view bytes) {
    const auto result = ParseCatalogue("fuzz.json", bytes);
    // Fails both when a catalogue comes with problems and when there is neither a catalogue nor a
    // problem.
    Require(result.catalogue.has_value() == result.problems.empty(), "a catalogue is accepted or has problems");
    for (const auto& problem : result.problems)
        Require(FormatProblem(problem).starts_with("fuzz.json: "), "every problem names the file");
}

// Gives the same bytes to three parsers, whichever file they resemble. Each must return either a
// value or a problem, never both or neither, and a problem must start with the file name passed
// in.
void FuzzDataFiles(std::string_view bytes) {
    const auto settings = ParseGameSettings("settings.json", bytes);
    Require(settings.settings.has_value() == settings.problem.empty(), "settings are accepted or refused");
    Require(settings.problem.empty() || settings.problem.starts_with("settings.json: "), "the problem names the file");
    const auto ads = Utility::Ad::ParseAdsConfig("ads.json", bytes);
    Require(ads.config.has_value() == ads.problem.empty(), "ads are accepted or refused");
    Require(ads.problem.empty() || ads.problem.starts_with("ads.json: "), "the problem names the file");
    const auto achievements = ParseAchievements("achievements.json", bytes);
    Require(achievements.achievements.has_value() == achievements.problem.empty(),
            "achievements are accepted or refused");
    Require(achievements.problem.empty() || achievements.problem.starts_with("achievements.json: "),
            "the problem names the file");
}

// One game scene headless over the test-sized content, in a data folder of its own.
struct ScriptLineFuzzer::Game {
    fs::path dataDir;
    std::unique_ptr<Engine::World> world;
    // Works on the world it was built with, so it is made after that world and reset before it.
    std::unique_ptr<Engine::HeadlessBackend> backend;

    Game() {
        std::string pattern = (fs::temp_directory_path() / "zonko-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so afterwards the pattern holds the real folder
        // name. dataDir must be set before Start, which passes it to the game.
        if (!::mkdtemp(pattern.data())) throw FuzzFailure("no temporary folder for the script fuzzer");
        dataDir = pattern;
        Start();
    }
    // The world goes before its folder is deleted, so nothing in it outlives the files it uses.
    // The error code keeps a failed removal from throwing out of the destructor.
    ~Game() {
        backend.reset();
        world.reset();
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    // Serves both the first start and each restart. The data folder is kept, so what earlier lines
    // saved is still there for the next game, while the seed is the same each time.
    void Start() {
        backend.reset();
        world.reset();  // worlds nest: the old one goes before the new one is made
        world = std::make_unique<Engine::World>();
        AppOptions options;
        options.headless = true;
        options.game = true;
        options.seed = 1;
        options.dataDir = dataDir;
        options.contentDir = SourceRoot() / "tests/fixtures/content";
        std::string error;
        if (!SetUpWorld(*world, options, error)) throw FuzzFailure("the game did not start: " + error);
        // Replaced before the scene loads, so no fuzzed line runs with the opener that SetUpWorld
        // left in place.
        world->System<Engine::Services>().SetUrlOpener(std::make_unique<Engine::RecordingUrlOpener>());
        backend = std::make_unique<Engine::HeadlessBackend>(*world);
        world->LoadSceneNow(FirstScene(options));
    }
};

ScriptLineFuzzer::ScriptLineFuzzer() : _game(std::make_unique<Game>()) {}
// Defaulted here and not in the header because unique_ptr can only delete Game where its
// definition is complete.
ScriptLineFuzzer::~ScriptLineFuzzer() = default;

// The game's state carries over from one call to the next, so a failure may depend on the lines
// run before it and not on the last input alone.
void ScriptLineFuzzer::Run(std::string_view bytes) {
    constexpr double kLongestFuzzedWait = 5;
    // Without a newline find returns npos, and substr then takes the whole input.
    const std::string line(bytes.substr(0, bytes.find('\n')));
    // Skips long waits to keep each input quick: `frames 300` is exactly 5 seconds and runs,
    // `frames 301` is skipped, and so is any line starting with `await`.
    if (const auto seconds = TimedAmount(line); seconds && *seconds > kLongestFuzzedWait) return;
    // An earlier line may have asked the game to quit, and this line needs a running one.
    if (_game->world->quitRequested()) _game->Start();
    std::istringstream script(line + "\n");
    std::ostringstream out, err;
    const int exitCode = Engine::ScriptRunner(*_game->backend, out, err).Run(script, "fuzz.zs");
    Require(exitCode >= 0 && exitCode <= 2, "a script ends with 0, 1 or 2");
    // Refusing a line is a valid result, but this text in the error output means that the game
    // itself failed, whatever the exit code.
    Require(err.str().find("the game failed") == std::string::npos,
            "a bad line is refused, never a failure of the game: " + err.str());
    Require(exitCode != Engine::ScriptRunner::kScriptError || err.str().starts_with("fuzz.zs:1: "),
            "a refused line is named with its number");
}

// Gives a new record, a played one and a hand-written text with only two fields, so fuzzing also
// starts from a save where most fields are absent.
std::vector<std::string> SaveFileSeeds() {
    const Engine::World calendar;
    GameData played;
    played.playerName = "Kiki";
    played.currentQuestion = 57;
    played.Score = 420;
    played.friendHistory = {"Bo", "Ana"};
    played.Achievements = {Achievement::Wow};
    return {SerializeGameData(GameData()), SerializeGameData(played), R"({"TotalLives": 4, "Score": 12})"};
}

std::vector<std::string> CatalogueSeeds() {
    std::vector<std::string> seeds;
    for (const char* file : {"data/questions/single.json", "data/questions/test.json", "data/questions/multiplayer.json",
                             "tests/fixtures/catalogues/every_pattern.json"})
        seeds.push_back(ReadText(SourceRoot() / file));
    return seeds;
}

std::vector<std::string> DataFileSeeds() {
    std::vector<std::string> seeds;
    for (const char* file : {"data/settings.json", "data/ads.json", "data/achievements.json"})
        seeds.push_back(ReadText(SourceRoot() / file));
    return seeds;
}

// Collects the distinct command lines of the test scripts. Unlike ReadText, the directory iterator
// throws when the folder does not exist.
std::vector<std::string> ScriptLineSeeds() {
    std::vector<std::string> seeds;
    const fs::path scripts = SourceRoot() / "tests/app/scripts";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(scripts))
        if (entry.path().extension() == ".zs") files.push_back(entry.path());
    // Directory order is unspecified, so sorting gives the seeds the same order on each machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::istringstream text(ReadText(file));
        // Blank lines, comments, lines of 200 bytes or more and repeats are left out. The empty
        // test comes first because front() on an empty string is undefined.
        for (std::string line; std::getline(text, line);)
            if (!line.empty() && line.front() != '#' && line.size() < 200 &&
                std::find(seeds.begin(), seeds.end(), line) == seeds.end())
                seeds.push_back(line);
    }
    return seeds;
}

}  // namespace Zonko::Fuzz
