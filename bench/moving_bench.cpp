// The busiest moving panels, one frame at a time: the box shuffle in mid-move (five boxes on their arcs)
// and the luggage race (three running monkeys), headless (the frame alone) and drawn by SDL's software
// renderer into a 1280 × 720 window. Each run measures a fixed number of frames inside the motion, so
// every frame measured is a frame of moving boxes or running monkeys. Without a display the window is
// SDL's offscreen one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "app/App.h"
#include "app/CommandLine.h"
#include "gameflow/ButtonScript.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlApp.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Questions of the mini-games content, and how long after they come up their motion is in full swing.
struct Motion {
    int question;
    double settle;  // seconds
};
constexpr Motion kBoxShuffle{2, 3.6};   // five boxes, moves of 0.4 s, six of them
constexpr Motion kLuggageRace{11, 1.0};  // three monkeys, the fastest leaves after 3.2 s
// Frames measured per run: 1.5 s of motion, well inside both.
constexpr int kFramesMeasured = 90;

// The game past its splash, `motion`'s question on screen and moving.
bool StartTheMotion(Engine::World& world, const Bench::ScratchFolder& folder, Motion motion, benchmark::State& state) {
    Zonko::AppOptions options;
    options.dataDir = folder.path();
    options.contentDir = ZONKO_MINI_GAMES_DIR;
    options.seed = 7;
    std::string error;
    if (!Zonko::SetUpWorld(world, options, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    Engine::HeadlessBackend backend(world);
    world.LoadSceneNow(Zonko::FirstScene(options));
    backend.Wait(2.1);
    Tavrix::Game::GameDataManager::Me()->firstTime(false);
    Tavrix::Game::GameDataManager::Me()->currentQuestion(motion.question);
    Tavrix::Game::ButtonScript::Me()->OnButtonClick(Tavrix::Game::ButtonID::Regular);
    backend.Wait(motion.settle);
    if (Tavrix::Game::ScreenManager::Me()->currentScreen != Tavrix::Game::ScreensEnum::GamePlay) {
        state.SkipWithError("the question did not come up");
        return false;
    }
    return true;
}

void HeadlessFrames(benchmark::State& state, Motion motion) {
    Bench::ScratchFolder folder;
    Engine::World world;
    if (!StartTheMotion(world, folder, motion, state)) return;
    for (auto _ : state) world.RunFrame(kFrame);
    world.Quit();
}

void SoftwareRenderedFrames(benchmark::State& state, Motion motion) {
    auto window = Bench::OpenWindow(state, Bench::kSoftwareWindow);
    if (!window) return;
    Bench::ScratchFolder folder;
    Engine::World world;
    if (!StartTheMotion(world, folder, motion, state)) return;
    window->RunOneFrame(world, kFrame);  // the glyphs and pictures are made once, outside the timing
    for (auto _ : state) window->RunOneFrame(world, kFrame);
    state.SetLabel(window->rendererName());
    window->Release(world);
    world.Quit();
}

void BM_HeadlessFrameOfTheBoxShuffle(benchmark::State& state) { HeadlessFrames(state, kBoxShuffle); }
void BM_HeadlessFrameOfTheLuggageRace(benchmark::State& state) { HeadlessFrames(state, kLuggageRace); }
void BM_SoftwareRenderedFrameOfTheBoxShuffle(benchmark::State& state) { SoftwareRenderedFrames(state, kBoxShuffle); }
void BM_SoftwareRenderedFrameOfTheLuggageRace(benchmark::State& state) {
    SoftwareRenderedFrames(state, kLuggageRace);
}
BENCHMARK(BM_HeadlessFrameOfTheBoxShuffle)->Iterations(kFramesMeasured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameOfTheLuggageRace)->Iterations(kFramesMeasured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftwareRenderedFrameOfTheBoxShuffle)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderedFrameOfTheLuggageRace)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
