/*
 * Hands SDL a null-terminated copy of the text, since a string_view need not end in a null
 * character.
 */
#include "platform/sdl/SdlClipboard.h"

#include <string>

#include <SDL.h>

#include "platform/Diagnostics.h"

namespace Engine {

bool SdlClipboardShare::Share(std::string_view text) {
    const std::string copied(text);
    if (SDL_SetClipboardText(copied.c_str()) == 0) return true;
    Warn("the text could not be put on the clipboard: {}", SDL_GetError());
    return false;
}

}  // namespace Engine
