#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Diagnostics.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

namespace {

void SetHints() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");        // the mouse is the mouse; fingers are fingers
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key reaches the game as a key
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

}  // namespace

struct SdlApp::Impl {
    bool videoStarted = false;
    bool ttfStarted = false;
    std::unique_ptr<FontSet> fonts;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> drawer;
    SdlInputTranslator input;
    std::function<void(World&, float)> hook;
    double refreshSeconds = FramePacer::RefreshPeriod(0);
    World* lentTo = nullptr;          // the world RunOneFrame attached
    const DrawList* shown = nullptr;  // what the window shows (the caller owns it), for screenshots
    bool drawnSincePresent = false;   // the back buffer holds `shown` and may be read
    DrawList blank;                   // for a screenshot taken before any frame
    // What Run last put on screen and at which size: a frame that would draw the same is not drawn.
    DrawList onScreen;
    int onScreenWidth = 0, onScreenHeight = 0;
    // The window may not show `onScreen`: nothing was shown yet, the window system lost it, or another
    // picture was drawn since.
    bool onScreenStale = true;

    ~Impl() {
        drawer.reset();
        renderer.reset();
        window.reset();
        fonts.reset();
        if (ttfStarted) TTF_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Start(const SdlAppSettings& settings, std::string& error);
    PointerMapping Mapping() const;
    void PollEvents(World& world);
    // Asks the world's UI for draw lists and lends it the fonts' metrics for layout.
    void Attach(World& world);
    void Detach(World& world);
    void Draw(const DrawList& list);
    void Show();
    // Draws and shows `list` unless the window already shows exactly that.
    void ShowIfChanged(const DrawList& list);
};

bool SdlApp::Impl::Start(const SdlAppSettings& settings, std::string& error) {
    // Asked for by name, any video driver is taken as it is (tests use the offscreen one).
    const bool driverRequested = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    if (!driverRequested && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return false;
    }
    videoStarted = true;
    // Without a usable display SDL falls back to drivers that show nothing; a window nobody sees
    // would run forever.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
        error = fmt::format("no display to open a window on (SDL found only its {} video driver)", driver);
        return false;
    }
    if (TTF_Init() != 0) {
        error = fmt::format("cannot start the font renderer: {}", TTF_GetError());
        return false;
    }
    ttfStarted = true;
    FontFiles files;
    fonts = std::make_unique<FontSet>();
    if (!LocateFonts(files, error) || !fonts->Open(files, error)) return false;

    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return false;
    }
    renderer = CreateWindowRenderer(window.get(), settings.vsync, settings.software);
    if (!renderer) {
        error = fmt::format("cannot draw into the window: {}", SDL_GetError());
        return false;
    }
    SDL_DisplayMode mode{};
    refreshSeconds = FramePacer::RefreshPeriod(SDL_GetWindowDisplayMode(window.get(), &mode) == 0 ? mode.refresh_rate : 0);
    drawer = std::make_unique<SdlRenderer>(renderer.get(), *fonts);
    return true;
}

PointerMapping SdlApp::Impl::Mapping() const {
    PointerMapping mapping;
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window.get(), &pointWidth, &pointHeight);
    mapping.letterbox = Letterbox::Fit(pixelWidth, pixelHeight);
    mapping.outputSize = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    if (pointWidth > 0 && pointHeight > 0)
        mapping.pixelsPerPoint = {static_cast<float>(pixelWidth) / pointWidth, static_cast<float>(pixelHeight) / pointHeight};
    return mapping;
}

void SdlApp::Impl::PollEvents(World& world) {
    const PointerMapping mapping = Mapping();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                              event.window.event == SDL_WINDOWEVENT_RESTORED))
            onScreenStale = true;
        input.Translate(event, mapping, world);
    }
}

void SdlApp::Impl::Attach(World& world) {
    UiSystem& ui = world.System<UiSystem>();
    ui.wantDrawList(true);
    // Layout works in canvas units: measure at one pixel per unit.
    ui.textMeasurer([this](const Text& text, float wrapWidth) {
        return drawer->texts().Measure({text.text, static_cast<int>(std::lround(text.fontSize)), text.fontStyle,
                                        wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0,
                                        LineAlign::Left});
    });
}

void SdlApp::Impl::Detach(World& world) {
    // The measurer uses this app's fonts, which may go before the world does.
    world.System<UiSystem>().textMeasurer(nullptr);
}

void SdlApp::Impl::Draw(const DrawList& list) {
    shown = &list;
    drawer->Render(list);
    drawnSincePresent = true;
    onScreenStale = true;
}

void SdlApp::Impl::Show() {
    SDL_RenderPresent(renderer.get());
    drawnSincePresent = false;
}

void SdlApp::Impl::ShowIfChanged(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const bool kept = !onScreenStale && width == onScreenWidth && height == onScreenHeight;
    if (kept && list == onScreen) return;
    if (kept && drawer->keepsFrames()) {
        shown = &list;
        drawer->RenderChanges(onScreen, list);
        drawnSincePresent = true;
    } else {
        Draw(list);
    }
    Show();
    onScreen = list;  // element by element: the strings keep their buffers from frame to frame
    onScreenWidth = width;
    onScreenHeight = height;
    onScreenStale = false;
}

SdlApp::SdlApp(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlApp::~SdlApp() = default;

std::unique_ptr<SdlApp> SdlApp::Open(const SdlAppSettings& settings, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (!impl->Start(settings, error)) return nullptr;
    return std::unique_ptr<SdlApp>(new SdlApp(std::move(impl)));
}

bool SdlApp::Run(World& world, const SdlRunOptions& options) {
    Impl& app = *_impl;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    app.Attach(world);
    UiSystem& ui = world.System<UiSystem>();
    if (options.beforeFirstFrame && !options.beforeFirstFrame(world)) world.Quit();
    ui.wantDrawList(true);
    Uint64 previous = SDL_GetPerformanceCounter();
    double played = 0;
    bool screenshotSaved = true;
    FramePacer pacer(app.refreshSeconds);
    while (!world.quitRequested()) {
        app.PollEvents(world);
        if (app.input.quitRequested()) {
            world.Quit();
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = static_cast<float>((now - previous) / frequency);
        previous = now;
        if (app.hook) app.hook(world, seconds);
        world.RunFrame(seconds);
        played += seconds;

        app.ShowIfChanged(ui.drawList());
        if (options.screenshotAfterSeconds >= 0 && played >= options.screenshotAfterSeconds) {
            std::string error;
            screenshotSaved = SaveScreenshot(options.screenshotPath, error);
            if (!screenshotSaved) Warn("{}", error);
            world.Quit();
            break;
        }
        const double wait = pacer.WaitAfterFrame(now / frequency, SDL_GetPerformanceCounter() / frequency);
        SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    app.Detach(world);
    return screenshotSaved;
}

void SdlApp::RunOneFrame(World& world, float seconds) {
    Impl& app = *_impl;
    if (app.lentTo != &world) {
        if (app.lentTo) app.Detach(*app.lentTo);
        app.Attach(world);
        app.lentTo = &world;
    }
    world.RunFrame(seconds);
    app.Draw(world.System<UiSystem>().drawList());
    app.Show();
}

void SdlApp::Release(World& world) {
    if (_impl->lentTo != &world) return;
    _impl->Detach(world);
    _impl->lentTo = nullptr;
}

void SdlApp::SetFrameHook(std::function<void(World&, float)> hook) { _impl->hook = std::move(hook); }

void SdlApp::Present(const DrawList& list) {
    _impl->Draw(list);
    _impl->Show();
}

bool SdlApp::SaveScreenshot(const std::string& path, std::string& error) {
    // A GPU's back buffer is undefined after a present, so the shown frame is drawn again before it is
    // read; the software renderer's output still holds it, exactly as the player sees it.
    if (!_impl->drawnSincePresent && (!_impl->shown || !_impl->drawer->keepsFrames()))
        _impl->Draw(_impl->shown ? *_impl->shown : _impl->blank);
    int width = 0, height = 0;
    outputSize(width, height);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(_impl->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        error = fmt::format("cannot read the window's pixels: {}", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        error = fmt::format("cannot save the screenshot {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

std::string SdlApp::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_impl->renderer.get(), &info);
    return info.name ? info.name : "";
}

void SdlApp::outputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(_impl->renderer.get(), &width, &height);
}

}  // namespace Engine
