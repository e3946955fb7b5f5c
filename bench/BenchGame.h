#pragma once
// What the game benchmarks share: a save folder of their own and the game set up in a world.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/World.h"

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

}  // namespace Bench
