#include "platform/web/WebApp.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include <emscripten.h>

#include "platform/audio/AudioSystem.h"
#include "platform/headless/DumpProviders.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebCanvas.h"

namespace Engine {

namespace {

// Events queued by page.js, four floats each: kind, x, y (canvas pixels, y down), pointer.
enum class PageEvent { Down, Move, Up, Back, Backspace, Submit, Hidden, Shown };
constexpr int kEventsPerTake = 64;
// A frame after a long stall (a background tab, a debugger) counts as this long, as a phone's would.
constexpr double kLongestFrameSeconds = 0.25;

EM_JS(int, JsTakeEvents, (float* events, int most), { return Module.zonko.takeEvents(events, most); });
EM_JS(char*, JsTakeTyped, (), { return Module.zonko.takeTyped(); });
EM_JS(void, JsFrameTime, (double milliseconds), { Module.zonko.frameTime(milliseconds); });
EM_JS(void, JsShowEnded, (), { Module.zonko.ended(); });
EM_JS(void, JsShowStartFailure, (const char* message), { Module.zonko.startFailed(UTF8ToString(message)); });

struct Page {
    std::unique_ptr<World> world;
    WebCanvas canvas;
    double previous = 0;  // milliseconds, the page's clock
};

void Feed(PageEvent kind, Vector2 pixel, int pointer, const Letterbox& letterbox, World& world) {
    Input& input = world.input();
    switch (kind) {
    case PageEvent::Down: input.PushPointer({PointerEvent::Type::Down, letterbox.PixelToCanvas(pixel), pointer}); break;
    case PageEvent::Move: input.PushPointer({PointerEvent::Type::Move, letterbox.PixelToCanvas(pixel), pointer}); break;
    case PageEvent::Up: input.PushPointer({PointerEvent::Type::Up, letterbox.PixelToCanvas(pixel), pointer}); break;
    case PageEvent::Back: input.PressBack(); break;
    case PageEvent::Backspace: input.PressBackspace(); break;
    case PageEvent::Submit: input.PressSubmit(); break;
    case PageEvent::Hidden: world.SetApplicationPaused(true); break;
    case PageEvent::Shown: world.SetApplicationPaused(false); break;
    }
}

void TakeInput(Page& page) {
    std::array<float, kEventsPerTake * 4> events{};
    int count = 0;
    do {
        count = JsTakeEvents(events.data(), kEventsPerTake);
        for (int i = 0; i < count; ++i) {
            const float* e = &events[static_cast<size_t>(i) * 4];
            Feed(static_cast<PageEvent>(static_cast<int>(e[0])), {e[1], e[2]}, static_cast<int>(e[3]),
                 page.canvas.letterbox(), *page.world);
        }
    } while (count == kEventsPerTake);
    if (char* typed = JsTakeTyped()) {
        page.world->input().PushText(typed);
        std::free(typed);
    }
}

void RunPageFrame(void* argument) {
    Page& page = *static_cast<Page*>(argument);
    const double now = emscripten_get_now();
    const double seconds = std::min((now - page.previous) / 1000.0, kLongestFrameSeconds);
    page.previous = now;
    TakeInput(page);
    page.world->RunFrame(static_cast<float>(seconds));
    if (page.world->quitRequested()) {
        // A page cannot close itself: the game has saved and stopped, and the page offers to start it again.
        emscripten_cancel_main_loop();
        JsShowEnded();
        return;
    }
    page.canvas.Render(page.world->System<UiSystem>().drawList());
    JsFrameTime(emscripten_get_now() - now);
}

}  // namespace

void WebApp::Run(std::unique_ptr<World> world) {
    // The page lives until the tab closes, and so do the world and canvas: nothing frees them.
    auto* page = new Page{std::move(world), {}, 0};
    UiSystem& ui = page->world->System<UiSystem>();
    ui.wantDrawList(true);
    ui.textMeasurer([page](const Text& text, float wrapWidth) { return page->canvas.MeasureText(text, wrapWidth); });
    page->world->System<AudioSystem>().SetDevice(std::make_unique<WebAudioDevice>());
    page->previous = emscripten_get_now();
    emscripten_set_main_loop_arg(RunPageFrame, page, 0, false);
}

void WebApp::ShowStartFailure(const std::string& message) { JsShowStartFailure(message.c_str()); }

}  // namespace Engine

extern "C" {

// malloc'd: the page frees it.
EMSCRIPTEN_KEEPALIVE char* zonko_dump() {
    const std::string dumped =
        Engine::World::HasCurrent() ? Engine::World::Current().System<Engine::DumpProviders>().Dump().dump() : "null";
    return strdup(dumped.c_str());
}

EMSCRIPTEN_KEEPALIVE void zonko_page_hidden(int hidden) {
    if (Engine::World::HasCurrent()) Engine::World::Current().SetApplicationPaused(hidden != 0);
}

}
