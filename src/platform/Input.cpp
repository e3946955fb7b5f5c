/*
 * Clears one frame's input, first keeping the last event's position so `pointerPosition()`
 * outlives the event list.
 */
#include "platform/Input.h"

namespace Engine {

void Input::EndFrame() {
    if (!_pointerEvents.empty()) _pointerPosition = _pointerEvents.back().position;
    _pointerEvents.clear();
    _backPressed = false;
    _text.clear();
    _backspaces = 0;
    _submitted = false;
}

}  // namespace Engine
