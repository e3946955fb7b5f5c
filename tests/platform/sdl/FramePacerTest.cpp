// Frame pacing and the choice of renderer: the window's two guards against burning cores.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/RendererChoice.h"

using namespace Engine;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Plays `frames` frames of `work` seconds each, sleeping as the system does (whole milliseconds, cut
// short); returns the seconds they took.
double PlayFrames(FramePacer& pacer, int frames, double work, double start = 0) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        const double started = now;
        now += work;
        now += std::floor(pacer.WaitAfterFrame(started, now) * 1000) / 1000;
    }
    return now - start;
}

TEST(FramePacer, QuickFramesAreHeldToTheRefreshRateOnAverage) {
    FramePacer pacer(kPeriod);
    EXPECT_NEAR(PlayFrames(pacer, 120, 0.002), 2.0, 0.002);
}

TEST(FramePacer, FramesThatAlreadyWaitForTheDisplayGetNoWaitAndLateOnesNoBurst) {
    FramePacer pacer(kPeriod);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(pacer.WaitAfterFrame(i * kPeriod, (i + 1) * kPeriod), 0, 1e-9) << i;
    // A frame of a tenth of a second; the next quick frame starts a fresh schedule instead of
    // running several frames back to back to catch up.
    EXPECT_EQ(pacer.WaitAfterFrame(10 * kPeriod, 10 * kPeriod + 0.1), 0);
    const double started = 10 * kPeriod + 0.1;
    EXPECT_NEAR(pacer.WaitAfterFrame(started, started + 0.001), kPeriod - 0.001, 1e-9);
}

TEST(FramePacer, TheRefreshPeriodComesFromTheDisplayOrIsSixtyHertz) {
    EXPECT_DOUBLE_EQ(FramePacer::RefreshPeriod(144), 1.0 / 144);
    EXPECT_DOUBLE_EQ(FramePacer::RefreshPeriod(0), kPeriod);
    EXPECT_DOUBLE_EQ(FramePacer::RefreshPeriod(-1), kPeriod);
}

TEST(RendererChoice, OpenGlDriversThatDrawOnTheCpuAreRecognised) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
