#pragma once
// The browser page: the game on the page's canvas, a frame on every animation frame the browser gives,
// pointer and touch input mapped through the letterbox, Escape and the browser's back gesture as the
// back key, sound through Web Audio. The page calls in with
//   zonko_dump()           the state as the headless driver's `dump` prints it (a JSON string)
//   zonko_page_hidden(h)   the page was hidden (1) or shown again (0): the game pauses, and saves

#include <memory>
#include <string>

#include "platform/World.h"

namespace Engine {

class WebApp {
public:
    // Lends `world` the canvas (draw lists, the browser's text metrics) and Web Audio, then runs its
    // frames until the game quits (the page then says so and offers to play again). Returns at once:
    // the page's event loop drives the frames.
    static void Run(std::unique_ptr<World> world);
    // The game cannot start (bad content): the page shows `message` where the game would be.
    static void ShowStartFailure(const std::string& message);
};

}  // namespace Engine
