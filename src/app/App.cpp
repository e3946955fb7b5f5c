#include "app/App.h"

#include <memory>
#include <ostream>
#include <random>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/GameDriver.h"
#include "app/GamesServiceSetup.h"
#include "app/Managers.h"
#include "app/QuestionPreview.h"
#include "foundation/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/services/Services.h"
#include "progression/AchievementData.h"
#include "progression/ShareManager.h"
#include "multiplayer/BotPlan.h"
#include "questions/CatalogueLoader.h"
#include "questions/ShuffleTables.h"
#include "services/AdsConfig.h"
#include "services/LocalNotificationScript.h"

namespace Zonko {

namespace {

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// Whether one authored file loaded; when not, `error` is its problem's line.
bool Loaded(bool loaded, const std::string& problem, std::string& error) {
    if (!loaded) error = "zonko: " + problem;
    return loaded;
}

// The ads' placements and network, the achievement list, the share texts, the reminders, the computer
// opponent's profiles and the shuffle tables; false with the file's problem when one is bad.
bool LoadServicesContent(Engine::World& world, const std::filesystem::path& contentDir, std::string& error) {
    auto ads = Tavrix::Game::Utility::Ad::LoadAdsConfig(contentDir);
    auto achievements = Tavrix::Game::LoadAchievements(contentDir);
    auto share = Tavrix::Game::Utility::LoadShareMessages(contentDir);
    auto reminders = Tavrix::Game::Notification::LoadReminders(contentDir);
    auto bots = Tavrix::Game::Multiplayer::LoadAIProfiles(contentDir);
    auto shuffles = Tavrix::Game::LoadShuffleTables(contentDir);
    if (!Loaded(ads.config.has_value(), ads.problem, error) ||
        !Loaded(achievements.achievements.has_value(), achievements.problem, error) ||
        !Loaded(share.messages.has_value(), share.problem, error) ||
        !Loaded(reminders.reminders.has_value(), reminders.problem, error) ||
        !Loaded(bots.problem.empty(), bots.problem, error) || !Loaded(shuffles.tables.has_value(), shuffles.problem, error))
        return false;
    world.System<Tavrix::Game::Utility::Ad::AdsContent>().config = std::move(*ads.config);
    world.System<Tavrix::Game::ShuffleContent>().tables = std::move(*shuffles.tables);
    world.System<Tavrix::Game::AchievementsContent>().achievements = std::move(*achievements.achievements);
    world.System<Tavrix::Game::Utility::ShareContent>().messages = std::move(*share.messages);
    world.System<Tavrix::Game::Notification::ReminderContent>().reminders = std::move(*reminders.reminders);
    world.System<Tavrix::Game::Multiplayer::AIProfilesContent>().profiles = std::move(bots.profiles);
    return true;
}

}  // namespace

bool SetUpWorld(Engine::World& world, const AppOptions& options, std::string& error) {
    // The perfect player takes the test on a profile of its own, so it never spends a player's lives or
    // claims their rewards; --data-dir names a folder for it to keep.
    std::shared_ptr<Engine::IDataFolder> folder;
    if (options.autoplay && !options.dataDirGiven) {
        folder = std::make_shared<Engine::MemoryDataFolder>();
    } else {
        auto files = std::make_shared<Engine::FileDataFolder>(options.dataDir);
        if (!files->ok()) {
            error = "zonko: cannot use the data folder " + options.dataDir.string() + ": " + files->error();
            return false;
        }
        folder = std::move(files);
    }
    // Headless play (the scripts, the tests) never leaves reminders on the desktop.
    world.System<Engine::Services>().UseSystemServices(std::move(folder), std::nullopt,
                                                       !options.headless && !options.autoplay);
    return SetUpGame(world, options, error);
}

bool SetUpGame(Engine::World& world, const AppOptions& options, std::string& error) {
    Tavrix::Core::Utility::Log::InstallAsDiagnosticSink(world);
    Tavrix::Core::Utility::Log::isConsoleVerbose(options.verbose);
    // Headless play repeats exactly by default; a window game differs from run to run unless seeded.
    if (options.seed) world.random().InitState(*options.seed);
    else if (!options.headless) world.random().InitState(FreshSeed());
    // The game refuses to start on a broken catalogue, and says what is wrong with it.
    auto loaded = Tavrix::Game::LoadGameCatalogues(options.contentDir);
    if (!loaded.catalogues) {
        for (const auto& problem : loaded.problems) error += Tavrix::Game::FormatProblem(problem) + "\n";
        error += "zonko: the question catalogues have problems (see above); run zonko --check-catalogues " +
                 options.contentDir.string();
        return false;
    }
    auto settings = Tavrix::Game::LoadGameSettings(options.contentDir);
    if (!settings.settings) {
        error = "zonko: " + settings.problem;
        return false;
    }
    world.System<GameContent>().settings = *settings.settings;
    if (!LoadServicesContent(world, options.contentDir, error)) return false;
    InstallGamesService(world, options);
    if (options.previewQuestion) {
        const size_t count = loaded.catalogues->Questions.Questions.size();
        if (static_cast<size_t>(*options.previewQuestion) >= count) {
            error = "zonko: --preview-question " + std::to_string(*options.previewQuestion) +
                    ": the single-player list has " + std::to_string(count) + " questions, 0 to " +
                    std::to_string(count - 1);
            return false;
        }
        RegisterQuestionPreview(world, loaded.catalogues->Questions, *options.previewQuestion);
    }
    world.System<GameContent>().catalogues = std::move(*loaded.catalogues);
    RegisterDemoScene(world);
    RegisterGameScene(world);
    RegisterPlayerDump(world);
    RegisterGameDriver(world);
    return true;
}

// Every start opens the game, in the window and headless alike; the engine demo only when asked for.
std::string FirstScene(const AppOptions& options) {
    if (options.previewQuestion) return std::string(kQuestionPreviewSceneName);
    if (options.demo) return std::string(kDemoSceneName);
    return std::string(kGameSceneName);
}

namespace {

// Plays the first scene headless with `play` (given the backend, it returns the exit code), then ends
// the session as a player quitting would: the game saves.
template <typename Play>
int PlayHeadless(const AppOptions& options, std::ostream& err, Play&& play) {
    Engine::World world;
    std::string error;
    if (!SetUpWorld(world, options, error)) {
        err << error << '\n';
        return 1;
    }
    // Links the game opens (the rating page, the social page) are noted, never handed to a browser.
    world.System<Engine::Services>().SetUrlOpener(std::make_unique<Engine::RecordingUrlOpener>());
    Engine::HeadlessBackend backend(world);
    world.LoadSceneNow(FirstScene(options));
    const int exitCode = play(backend);
    if (!world.quitRequested()) world.Quit();
    return exitCode;
}

}  // namespace

int RunHeadless(const AppOptions& options, std::ostream& out, std::ostream& err) {
    return PlayHeadless(options, err, [&](Engine::HeadlessBackend& backend) {
        return Engine::ScriptRunner(backend, out, err).RunFile(options.script);
    });
}

int RunAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err) {
    return PlayHeadless(options, err, [&](Engine::HeadlessBackend& backend) {
        const AutoplayResult result = Autoplay(backend, out, options.autoplayList);
        if (options.autoplayList == AutoplayList::Multiplayer)
            out << fmt::format("autoplay: {} questions answered, {} sets played, {}\n", result.questionsAnswered,
                               result.setsPlayed, result.passed ? "every set is played" : "stopped");
        else
            out << fmt::format("autoplay: {} questions answered, {} levels cleared, {}\n", result.questionsAnswered,
                               result.levelsCleared, result.passed ? "the test is passed" : "stopped");
        if (result.passed) return 0;
        err << "zonko: autoplay stopped: " << result.stoppedBecause << '\n';
        return 1;
    });
}

}  // namespace Zonko
