/*
 * Sorts SDL events into pointer, key and text input for the World and keeps the flags for quitting
 * and pausing. Translate handles one event at a time and passes window, key and finger events to
 * their own helpers. Positions are first scaled to output pixels and then taken through the
 * letterbox to the canvas. After every event the World is told the combined paused state, and
 * `_fingers` links SDL's finger ids to small pointer ids between touch-down and touch-up.
 */
#include "platform/sdl/SdlInput.h"

#include <set>

namespace Engine {

namespace {

Vector2 WindowPointToCanvas(float x, float y, const PointerMapping& mapping) {
    // Mouse positions come in window points: with 2 pixels per point, a click at (100, 50) is
    // output pixel (200, 100).
    return mapping.letterbox.PixelToCanvas({x * mapping.pixelsPerPoint.x, y * mapping.pixelsPerPoint.y});
}

}  // namespace

void SdlInputTranslator::Translate(const SDL_Event& event, const PointerMapping& mapping, World& world) {
    Input& input = world.input();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        _background = true;
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _background = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would tap twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        input.PushPointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                           WindowPointToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y), mapping),
                           0});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.PushPointer({PointerEvent::Type::Move,
                           WindowPointToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), mapping),
                           0});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        TranslateFinger(event.tfinger, mapping, input);
        break;
    case SDL_KEYDOWN:
        TranslateKey(event.key, input);
        break;
    case SDL_TEXTINPUT:
        input.PushText(event.text.text);
        break;
    default:
        break;
    }
    // Paused is the OR of three separate flags, so restoring a minimised window does not resume
    // the world while it still lacks focus.
    world.SetApplicationPaused(paused());
}

void SdlInputTranslator::TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _unfocused = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _unfocused = false; break;
    default: break;
    }
}

void SdlInputTranslator::TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Key repeat is ignored, so holding the key counts as one press.
        if (!event.repeat) input.PressBack();
        break;
    case SDLK_BACKSPACE:
        input.PressBackspace();  // held down, it keeps deleting
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!event.repeat) input.PressSubmit();
        break;
    default:
        break;
    }
}

void SdlInputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, const PointerMapping& mapping, Input& input) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's touch copy of the mouse
    // SDL gives finger positions as fractions of the window, so they scale by the output size: 0.5
    // across 2560 pixels is pixel 1280.
    const Vector2 position = mapping.letterbox.PixelToCanvas({event.x * mapping.outputSize.x, event.y * mapping.outputSize.y});
    const PointerEvent::Type type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                    : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                 : PointerEvent::Type::Move;
    if (type != PointerEvent::Type::Down && !_fingers.contains(event.fingerId)) return;  // began before us
    input.PushPointer({type, position, FingerPointer(event.fingerId)});
    // Forgotten only after the push, because FingerPointer would otherwise make a new entry for
    // the finger, perhaps with another id.
    if (type == PointerEvent::Type::Up) _fingers.erase(event.fingerId);
}

// Picks the lowest id above 0 not in use: with fingers 1 and 2 down, lifting 1 frees it for the
// next touch. A finger already known keeps its id until it lifts.
int SdlInputTranslator::FingerPointer(SDL_FingerID finger) {
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    std::set<int> used;
    for (const auto& entry : _fingers) used.insert(entry.second);
    int id = 1;
    while (used.contains(id)) ++id;
    _fingers[finger] = id;
    return id;
}

}  // namespace Engine
