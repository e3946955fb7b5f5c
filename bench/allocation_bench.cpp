// Heap allocations of one frame of the main menu drawn by SDL's software renderer into a 1280 × 720
// window (the world's frame, its draw list, drawing and presenting): every operator new of the program
// is counted. Without a display the window is SDL's offscreen one.
#include <benchmark/benchmark.h>

// The counting operator new below hands out malloc's memory and delete gives it back to free; where
// the compiler sees both inlined it takes them for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchGame.h"
#include "platform/sdl/SdlApp.h"

namespace {

std::atomic<size_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AllocationsOfADrawnMainMenuFrame(benchmark::State& state) {
    auto window = Bench::OpenWindow(state, Bench::kSoftwareWindow);
    if (!window) return;
    Bench::ScratchFolder folder;
    Engine::World world;
    if (!Bench::LoadTheGame(world, folder, state)) return;
    if (!Bench::PlayToTheMainMenu(world, state)) return;
    window->RunOneFrame(world, kFrame);  // the glyphs and pictures are made once, outside the count
    const size_t before = allocations.load();
    for (auto _ : state) window->RunOneFrame(world, kFrame);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    window->Release(world);
    world.Quit();
}
BENCHMARK(BM_AllocationsOfADrawnMainMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
