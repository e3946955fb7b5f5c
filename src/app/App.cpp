#include "app/App.h"

#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/GameDriver.h"
#include "app/GamesServiceSetup.h"
#include "app/Managers.h"
#include "app/QuestionPreview.h"
#include "foundation/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlMixerDevice.h"
#include "platform/services/Services.h"
#include "progression/AchievementData.h"
#include "progression/ShareManager.h"
#include "questions/CatalogueLoader.h"
#include "services/AdsConfig.h"
#include "services/LocalNotificationScript.h"

namespace Zonko {

namespace {

constexpr const char* kHeadlessHint = "to play without a window run: zonko --headless --script FILE";
// How the window backend's message begins when SDL found no video driver that works.
constexpr std::string_view kWindowFailurePrefix = "cannot open a window";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string DisplayName() {
    if (IsSet("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    if (IsSet("DISPLAY")) return std::string("DISPLAY=") + std::getenv("DISPLAY");
    return "a display";
}

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// The machine's sound output, or silence (with one line saying why) where there is none.
void UseSoundDevice(Engine::World& world) {
    std::string error;
    if (auto device = Engine::SdlMixerDevice::Open(error)) {
        world.System<Engine::AudioSystem>().SetDevice(std::move(device));
    } else {
        Engine::Inform("no sound device ({}); playing silently", error);
    }
}

// The ads' placements and network, the achievement list, the share texts and the reminders; false with
// the file's problem when one is bad.
bool LoadServicesContent(Engine::World& world, const std::filesystem::path& contentDir, std::string& error) {
    auto ads = Tavrix::Game::Utility::Ad::LoadAdsConfig(contentDir);
    if (!ads.config) {
        error = "zonko: " + ads.problem;
        return false;
    }
    auto achievements = Tavrix::Game::LoadAchievements(contentDir);
    if (!achievements.achievements) {
        error = "zonko: " + achievements.problem;
        return false;
    }
    auto share = Tavrix::Game::Utility::LoadShareMessages(contentDir);
    if (!share.messages) {
        error = "zonko: " + share.problem;
        return false;
    }
    auto reminders = Tavrix::Game::Notification::LoadReminders(contentDir);
    if (!reminders.reminders) {
        error = "zonko: " + reminders.problem;
        return false;
    }
    world.System<Tavrix::Game::Utility::Ad::AdsContent>().config = std::move(*ads.config);
    world.System<Tavrix::Game::AchievementsContent>().achievements = std::move(*achievements.achievements);
    world.System<Tavrix::Game::Utility::ShareContent>().messages = std::move(*share.messages);
    world.System<Tavrix::Game::Notification::ReminderContent>().reminders = std::move(*reminders.reminders);
    return true;
}

}  // namespace

bool SetUpWorld(Engine::World& world, const AppOptions& options, std::string& error) {
    Tavrix::Core::Utility::Log::InstallAsDiagnosticSink(world);
    // Headless play repeats exactly by default; a window game differs from run to run unless seeded.
    if (options.seed) world.random().InitState(*options.seed);
    else if (!options.headless) world.random().InitState(FreshSeed());

    auto folder = std::make_shared<Engine::FileDataFolder>(options.dataDir);
    if (!folder->ok()) {
        error = "zonko: cannot use the data folder " + options.dataDir.string() + ": " + folder->error();
        return false;
    }
    // Headless play (the scripts, the tests) never leaves reminders on the desktop.
    world.System<Engine::Services>().UseSystemServices(std::move(folder), std::nullopt,
                                                       !options.headless && !options.autoplay);
    // The game refuses to start on a broken catalogue, and says what is wrong with it.
    auto loaded = Tavrix::Game::LoadGameCatalogues(options.contentDir);
    if (!loaded.catalogues) {
        for (const auto& problem : loaded.problems) error += Tavrix::Game::FormatProblem(problem) + "\n";
        error += "zonko: the question catalogues have problems (see above); run zonko --check-catalogues";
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
    if (options.previewQuestion)
        RegisterQuestionPreview(world, loaded.catalogues->Questions, *options.previewQuestion);
    world.System<GameContent>().catalogues = std::move(*loaded.catalogues);
    RegisterDemoScene(world);
    RegisterGameScene(world);
    RegisterPlayerDump(world);
    RegisterGameDriver(world);
    return true;
}

int CheckGameCatalogues(const AppOptions& options, std::ostream& out) {
    const std::filesystem::path dir = options.catalogueDir.empty() ? std::filesystem::path(ZONKO_DATA_DIR) : options.catalogueDir;
    return Tavrix::Game::CheckCatalogues(dir, out);
}

// The window opens on the game; headless play keeps the demo by default so that existing scripts stay
// valid, and asks for the game with --game.
std::string FirstScene(const AppOptions& options) {
    if (options.previewQuestion) return std::string(kQuestionPreviewSceneName);
    if (options.demo) return std::string(kDemoSceneName);
    if (options.game || options.autoplay || !options.headless) return std::string(kGameSceneName);
    return std::string(kDemoSceneName);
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
        const AutoplayResult result = Autoplay(backend, out);
        out << fmt::format("autoplay: {} questions answered, {} levels cleared, {}\n", result.questionsAnswered,
                           result.levelsCleared, result.passed ? "the test is passed" : "stopped");
        if (result.passed) return 0;
        err << "zonko: autoplay stopped: " << result.stoppedBecause << '\n';
        return 1;
    });
}

std::string MissingDisplayReason() {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER")) return {};
    return "DISPLAY is not set";
}

int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        err << "zonko: no display found (" << reason << "); " << kHeadlessHint << '\n';
        return 1;
    }
    // Left to choose, SDL falls back to an invisible off-screen driver when the display cannot be reached;
    // a player would see nothing at all. A driver named by the user is respected.
    const bool driverChosenHere = !IsSet("SDL_VIDEODRIVER");
    if (driverChosenHere) ::setenv("SDL_VIDEODRIVER", IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", 1);
    std::string error;
    auto window = Engine::SdlApp::Open({}, error);
    if (driverChosenHere) ::unsetenv("SDL_VIDEODRIVER");
    if (!window) {
        if (driverChosenHere && error.starts_with(kWindowFailurePrefix)) {
            err << "zonko: no display found (cannot reach " << DisplayName() << "); " << kHeadlessHint << '\n';
        } else {
            err << "zonko: " << error << '\n';
        }
        return 1;
    }
    Engine::World world;
    if (!SetUpWorld(world, options, error)) {
        err << error << '\n';
        return 1;
    }
    world.System<Engine::Services>().SetShare(std::make_unique<Engine::SdlClipboardShare>());
    world.LoadSceneNow(FirstScene(options));
    Engine::SdlRunOptions run;
    if (!options.screenshotPath.empty()) {
        run.screenshotPath = options.screenshotPath;
        run.screenshotAfterSeconds = options.screenshotAfterSeconds;
    }
    int scriptExitCode = 0;
    run.beforeFirstFrame = [&](Engine::World& played) {
        // A script plays first, silently on the fixed clock, and the window goes on from where it ended.
        if (!options.script.empty()) {
            Engine::HeadlessBackend backend(played);
            Engine::ScriptRunner runner(backend, out, err);
            scriptExitCode = runner.RunFile(options.script);
            if (scriptExitCode != Engine::ScriptRunner::kOk) return false;
        }
        UseSoundDevice(played);
        return true;
    };
    const bool shown = window->Run(world, run);
    if (scriptExitCode != 0) return scriptExitCode;
    return shown ? 0 : 1;
}

}  // namespace Zonko
