#pragma once
// The desktop (and phone) window: an SDL window and renderer showing the 2560 × 1440 canvas
// letterboxed, and the real-time frame loop that feeds SDL's events to a World and draws its frames.

#include <functional>
#include <memory>
#include <string>

#include "platform/World.h"
#include "platform/ui/DrawList.h"

namespace Engine {

struct SdlAppSettings {
    std::string title = "Zonko Test";
    int width = 1280;   // window size in screen points
    int height = 720;
    bool vsync = true;      // a GPU renderer waits for the display when it presents
    bool software = false;  // draw with SDL's software renderer even when a GPU is there (benchmarks)
};

struct SdlRunOptions {
    // Save a screenshot to `screenshotPath` after this many seconds of play and quit; negative: never.
    double screenshotAfterSeconds = -1;
    std::string screenshotPath;
    // Runs once with the window attached (its fonts measure the text), before the first frame; it may
    // run frames of its own. False quits without a frame.
    std::function<bool(World&)> beforeFirstFrame;
};

class SdlApp {
public:
    // Opens the window and its renderer and loads the fonts. nullptr and a one-line `error` when that
    // fails: no display (SDL cannot start video) or a missing font (the message names the package).
    static std::unique_ptr<SdlApp> Open(const SdlAppSettings& settings, std::string& error);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs frames in real time until the world quits or the window is closed (which quits the world).
    // A frame draws only what changed since the window last showed (nothing, when nothing did), and
    // frames come no faster than the display refreshes. False when a screenshot the options asked for
    // could not be saved.
    bool Run(World& world, const SdlRunOptions& options = {});

    // One frame of Run without its events and pacing: the world's frame of `seconds`, drawn and shown.
    // The first call lends the world this window (draw lists, the fonts' text metrics) until Release.
    void RunOneFrame(World& world, float seconds);
    // Takes the window back from a world RunOneFrame drove; call it before either goes.
    void Release(World& world);

    // Runs at the start of every frame of Run, after the input is in and before the world's frame,
    // with the frame's real seconds.
    void SetFrameHook(std::function<void(World&, float)> hook);

    // Draws `list` into the window and shows it (Run does this every frame). The list must stay alive
    // until the next Present or frame for SaveScreenshot to draw it again.
    void Present(const DrawList& list);
    // Writes the frame the window shows as a PNG file; false and a one-line `error` on failure.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // The SDL renderer in use ("opengl", "software", …).
    std::string rendererName() const;
    // The window's drawable size in pixels.
    void outputSize(int& width, int& height) const;

private:
    struct Impl;
    explicit SdlApp(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
