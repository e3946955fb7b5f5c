#include "app/window/Window.h"

#include <cstdlib>
#include <ostream>
#include <string_view>

#include "app/App.h"
#include "app/WindowHandOver.h"
#include "platform/Diagnostics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlMixerDevice.h"
#include "platform/services/Services.h"

namespace Zonko {

namespace {

// How the window backend's message begins when SDL found no video driver that works.
constexpr std::string_view kWindowFailurePrefix = "cannot open a window";

std::string DisplayName() {
    if (IsSetInEnvironment("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    if (IsSetInEnvironment("DISPLAY")) return std::string("DISPLAY=") + std::getenv("DISPLAY");
    return "a display";
}

// The machine's sound output, or silence (with one line saying why) where there is none.
void UseSoundDevice(Engine::World& world) {
    std::string error;
    if (auto device = Engine::SdlMixerDevice::Open(error)) {
        world.System<Engine::AudioSystem>().SetDevice(std::move(device));
    } else {
        Engine::Inform("no sound device ({}); playing silently", error);
    }
}

}  // namespace

int RunWindow(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        err << NoDisplayLine(reason) << '\n';
        return 1;
    }
    // Left to choose, SDL falls back to an invisible off-screen driver when the display cannot be reached;
    // a player would see nothing at all. A driver named by the user is respected.
    const bool driverChosenHere = !IsSetInEnvironment("SDL_VIDEODRIVER");
    if (driverChosenHere) ::setenv("SDL_VIDEODRIVER", IsSetInEnvironment("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", 1);
    std::string error;
    auto window = Engine::SdlApp::Open({}, error);
    if (driverChosenHere) ::unsetenv("SDL_VIDEODRIVER");
    if (!window) {
        if (driverChosenHere && error.starts_with(kWindowFailurePrefix)) {
            err << NoDisplayLine("cannot reach " + DisplayName()) << '\n';
        } else {
            err << "zonko: " << error << '\n';
        }
        return 1;
    }
    Engine::World world;
    if (!SetUpWorld(world, options, error)) {
        err << error << '\n';
        return 1;
    }
    world.System<Engine::Services>().SetShare(std::make_unique<Engine::SdlClipboardShare>());
    world.LoadSceneNow(FirstScene(options));
    Engine::SdlRunOptions run;
    if (!options.screenshotPath.empty()) {
        run.screenshotPath = options.screenshotPath;
        run.screenshotAfterSeconds = options.screenshotAfterSeconds;
    }
    int scriptExitCode = 0;
    run.beforeFirstFrame = [&](Engine::World& played) {
        // A script plays first, silently on the fixed clock, and the window goes on from where it ended.
        if (!options.script.empty()) {
            Engine::HeadlessBackend backend(played);
            Engine::ScriptRunner runner(backend, out, err);
            scriptExitCode = runner.RunFile(options.script);
            if (scriptExitCode != Engine::ScriptRunner::kOk) return false;
        }
        UseSoundDevice(played);
        return true;
    };
    const bool shown = window->Run(world, run);
    if (scriptExitCode != 0) return scriptExitCode;
    return shown ? 0 : 1;
}

}  // namespace Zonko
