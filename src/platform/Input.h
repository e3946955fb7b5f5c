#pragma once
// What the player did this frame, in canvas units. A backend fills it before the frame runs; the UI
// event system and the game read it during the frame; it is cleared when the frame ends.

#include <string>
#include <vector>

#include "platform/Math.h"

namespace Engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vector2 position;  // canvas units, origin lower-left
    int pointerId = 0; // 0 for the mouse, the finger's id for touches
};

class Input {
public:
    // Backends: record what happened since the previous frame.
    void PushPointer(PointerEvent event) { _pointerEvents.push_back(event); }
    void PressBack() { _backPressed = true; }
    void PushText(const std::string& utf8) { _text += utf8; }
    void PressBackspace() { ++_backspaces; }
    void PressSubmit() { _submitted = true; }

    // Readers, valid for the current frame.
    const std::vector<PointerEvent>& pointerEvents() const { return _pointerEvents; }
    // The phone's back key (Escape on the desktop) went down this frame.
    bool backPressed() const { return _backPressed; }
    const std::string& text() const { return _text; }
    int backspaces() const { return _backspaces; }
    bool submitted() const { return _submitted; }
    // Where the pointer was last seen, canvas units.
    Vector2 pointerPosition() const { return _pointerPosition; }

    // Frame loop: the frame's input has been read.
    void EndFrame();

private:
    std::vector<PointerEvent> _pointerEvents;
    bool _backPressed = false;
    std::string _text;
    int _backspaces = 0;
    bool _submitted = false;
    Vector2 _pointerPosition;
};

}  // namespace Engine
