// The window idling on the main menu, as a player leaves it: the cores the game's process uses over a
// few seconds of real-time play (frames, drawing, presenting and the waits between), and the frames it
// shows a second. With the mascot bobbing (the menu as it is) and with nothing moving. Needs a display:
// run it under a virtual one, `xvfb-run -a -s "-screen 0 1280x720x24" build/bench_window`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "BenchGame.h"
#include "platform/GameObject.h"
#include "platform/sdl/SdlApp.h"
#include "platform/animation/Animator.h"
#include "presentation/ScreenManager.h"

namespace {

// The splash ends after 2.5 s; the menu has settled a second later.
constexpr double kSettleSeconds = 3.5;
constexpr double kMeasuredSeconds = 4.0;

double ProcessSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Plays the game in the window until the menu has settled, then measures kMeasuredSeconds of it.
// `still`: the mascot's bobbing (its animator) is stopped first, so nothing on the menu moves.
void IdleOnTheMainMenu(benchmark::State& state, bool still) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    auto window = Bench::OpenWindow(state, {});  // as the game opens it
    if (!window) return;
    Bench::ScratchFolder folder;
    Engine::World world;
    if (!Bench::LoadTheGame(world, folder, state)) return;

    double played = 0, startCpu = 0, startWall = 0, cores = 0, framesPerSecond = 0;
    int frames = -1;  // not measuring yet
    bool onTheMenu = false;
    window->SetFrameHook([&](Engine::World& game, float seconds) {
        played += seconds;
        if (frames < 0 && played >= kSettleSeconds) {
            onTheMenu = Tavrix::Game::ScreenManager::Me()->currentScreen == Tavrix::Game::ScreensEnum::MainMenu;
            if (Engine::GameObject* mascot = game.Find("Base/MainMenu/Mascot"); still && mascot)
                if (auto* bobbing = mascot->GetComponent<Engine::Animator>()) bobbing->enabled(false);
            startCpu = ProcessSeconds();
            startWall = WallSeconds();
            frames = 0;
            return;
        }
        if (frames < 0) return;
        const double wall = WallSeconds() - startWall;
        if (wall < kMeasuredSeconds) {
            ++frames;
            return;
        }
        cores = (ProcessSeconds() - startCpu) / wall;
        framesPerSecond = frames / wall;
        game.Quit();
    });
    for (auto _ : state) window->Run(world);
    if (!onTheMenu) {
        state.SkipWithError("the game was not on the main menu");
        return;
    }
    state.counters["cores"] = cores;
    state.counters["fps"] = framesPerSecond;
    state.SetLabel(window->rendererName());
}

void BM_WindowIdlingOnTheBobbingMainMenu(benchmark::State& state) { IdleOnTheMainMenu(state, false); }
void BM_WindowIdlingOnAStillMainMenu(benchmark::State& state) { IdleOnTheMainMenu(state, true); }
BENCHMARK(BM_WindowIdlingOnTheBobbingMainMenu)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowIdlingOnAStillMainMenu)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
