#pragma once
// Turns SDL's events into the world's input: pointers in canvas units (letterbox undone, y flipped),
// the back key, typed text, and the app going to the background and back.

#include <map>

#include <SDL.h>

#include "platform/World.h"
#include "platform/sdl/Letterbox.h"

namespace Engine {

// How window coordinates reach the canvas this frame.
struct PointerMapping {
    Letterbox letterbox;
    Vector2 pixelsPerPoint{1, 1};  // output pixels per window point (above 1 on high-density screens)
    Vector2 outputSize{RectTransform::kCanvasWidth, RectTransform::kCanvasHeight};  // pixels, for touches
};

class SdlInputTranslator {
public:
    // Feeds one event into `world` (its input, or its paused state).
    void Translate(const SDL_Event& event, const PointerMapping& mapping, World& world);

    // The window was closed or the system asked the app to end.
    bool quitRequested() const { return _quit; }
    // Minimised, hidden, unfocused or sent to the background.
    bool paused() const { return _minimised || _unfocused || _background; }

private:
    void TranslateWindow(const SDL_WindowEvent& event);
    void TranslateKey(const SDL_KeyboardEvent& event, Input& input);
    void TranslateFinger(const SDL_TouchFingerEvent& event, const PointerMapping& mapping, Input& input);
    // The small pointer id of a finger (1, 2, …; 0 is the mouse), taken at touch-down.
    int FingerPointer(SDL_FingerID finger);

    bool _quit = false;
    bool _minimised = false;
    bool _unfocused = false;
    bool _background = false;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace Engine
