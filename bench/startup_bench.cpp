// Headless start-up to the main menu (past the splash, on the fixed clock): a fresh `zonko --headless`
// process from its launch until its script ends, as every test script pays it, and a fresh world in a
// running process, as every test fixture pays it (the sound clips are shared by a process's worlds).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "BenchGame.h"

extern char** environ;

namespace {

// Plays `script` in a fresh headless game; its exit code, or -1 when it could not be started.
int PlayHeadless(const std::string& script, const std::string& dataDir) {
    std::vector<std::string> args = {ZONKO_BINARY, "--headless", "--game", "--data-dir", dataDir, "--script", script};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_HeadlessStartUpToTheMainMenu(benchmark::State& state) {
    Bench::ScratchFolder folder;
    const std::string script = (folder.path() / "menu.zs").string();
    std::ofstream(script) << "wait 2.5\nexpect screen MainMenu\n";
    const std::string data = (folder.path() / "data").string();
    for (auto _ : state) {
        if (const int exitCode = PlayHeadless(script, data); exitCode != 0) {
            state.SkipWithError(("the headless game ended with " + std::to_string(exitCode)).c_str());
            return;
        }
    }
}
BENCHMARK(BM_HeadlessStartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessWorldToTheMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        Bench::ScratchFolder folder;
        Engine::World world;
        if (!Bench::LoadTheGame(world, folder, state)) return;
        if (!Bench::PlayToTheMainMenu(world, state)) return;
        world.Quit();
    }
}
BENCHMARK(BM_HeadlessWorldToTheMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
