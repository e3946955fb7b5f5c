#pragma once
// What the game's benchmarks share: a scratch save folder per run, and the software-rendered window.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "platform/sdl/SdlApp.h"

// The save folder of one benchmark run of the game, removed at its end.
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

// A 1280 × 720 window drawn by SDL's software renderer (SDL's offscreen one without a display), or none
// with the run marked skipped.
inline std::unique_ptr<Engine::SdlApp> OpenSoftwareWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = Engine::SdlApp::Open({.width = 1280, .height = 720, .vsync = false, .software = true}, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}
