#pragma once
// What the game benchmarks share: a save folder of their own, the game set up in a world, and a window.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlApp.h"
#include "presentation/ScreenManager.h"

namespace Bench {

// The save folder of one benchmark run, removed at its end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zonko-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The game's content and services in `world`, saving into `folder`, its scene loaded; false (and the
// benchmark skipped with the reason) when the game cannot start.
inline bool LoadTheGame(Engine::World& world, const ScratchFolder& folder, benchmark::State& state) {
    Zonko::AppOptions options;
    options.dataDir = folder.path();
    options.contentDir = ZONKO_DATA_DIR;
    options.seed = 7;
    options.game = true;
    std::string error;
    if (!Zonko::SetUpWorld(world, options, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    world.LoadSceneNow(Zonko::FirstScene(options));
    return true;
}

// Plays the splash on the headless fixed clock; false, and the benchmark skipped, unless the main menu
// shows at its end.
inline bool PlayToTheMainMenu(Engine::World& world, benchmark::State& state) {
    Engine::HeadlessBackend(world).Wait(2.5);
    if (Tavrix::Game::ScreenManager::Me()->currentScreen == Tavrix::Game::ScreensEnum::MainMenu) return true;
    state.SkipWithError("the game was not on the main menu");
    return false;
}

// A window opened with `settings` (on SDL's offscreen video driver where there is no display); nullptr,
// and the benchmark skipped, when it cannot open.
inline std::unique_ptr<Engine::SdlApp> OpenWindow(benchmark::State& state, const Engine::SdlAppSettings& settings) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = Engine::SdlApp::Open(settings, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

// 1280 × 720 drawn by SDL's software renderer without waiting for the display: what a frame costs.
constexpr Engine::SdlAppSettings kSoftwareWindow{.width = 1280, .height = 720, .vsync = false, .software = true};

}  // namespace Bench
