// One frame of the whole game scene with a question on the gameplay screen: headless (the frame alone),
// and drawn by SDL's software renderer into a 1280 × 720 window (the frame, its drawing and presenting).
// Without a display the window is SDL's offscreen one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "app/App.h"
#include "app/CommandLine.h"
#include "gameflow/ButtonScript.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlApp.h"
#include "presentation/ScreenManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game past its splash, the player in the test with the first question on screen.
bool StartTheTest(Engine::World& world, const ScratchFolder& folder, benchmark::State& state) {
    Zonko::AppOptions options;
    options.dataDir = folder.path();
    options.contentDir = ZONKO_DATA_DIR;
    options.seed = 7;
    std::string error;
    if (!Zonko::SetUpWorld(world, options, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    Engine::HeadlessBackend backend(world);
    world.LoadSceneNow(Zonko::FirstScene(options));
    backend.Wait(2.5);
    Tavrix::Game::ButtonScript::Me()->OnButtonClick(Tavrix::Game::ButtonID::Regular);
    backend.Wait(2.0);
    if (Tavrix::Game::ScreenManager::Me()->currentScreen != Tavrix::Game::ScreensEnum::GamePlay) {
        state.SkipWithError("the test did not start");
        return false;
    }
    return true;
}

void BM_HeadlessFrameOfGamePlay(benchmark::State& state) {
    ScratchFolder folder;
    Engine::World world;
    if (!StartTheTest(world, folder, state)) return;
    for (auto _ : state) world.RunFrame(kFrame);
    world.Quit();
}
BENCHMARK(BM_HeadlessFrameOfGamePlay)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRenderedFrameOfGamePlay(benchmark::State& state) {
    auto window = OpenSoftwareWindow(state);
    if (!window) return;
    ScratchFolder folder;
    Engine::World world;
    if (!StartTheTest(world, folder, state)) return;
    window->RunOneFrame(world, kFrame);  // the glyphs and pictures are made once, outside the timing
    for (auto _ : state) window->RunOneFrame(world, kFrame);
    state.SetLabel(window->rendererName());
    window->Release(world);
    world.Quit();
}
BENCHMARK(BM_SoftwareRenderedFrameOfGamePlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
