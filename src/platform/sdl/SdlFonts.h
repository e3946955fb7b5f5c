#pragma once
// The game's fonts: Quicksand (Regular, Bold) for text and Noto Color Emoji for sprites, found at
// their Debian paths or in the folder ZONKO_FONT_DIR names.

#include <string>

#include <SDL_ttf.h>

#include "platform/sdl/SdlHandles.h"
#include "platform/ui/DrawList.h"

namespace Engine {

struct FontFiles {
    std::string regular;
    std::string bold;
    std::string emoji;
};

// The font files: all three from `overrideDir` when it is set and not empty, otherwise from the Debian
// paths. False when one is missing; `error` then says which, and which Debian package brings it.
bool LocateFonts(FontFiles& files, std::string& error, const char* overrideDir);
// The same, with ZONKO_FONT_DIR as the override.
bool LocateFonts(FontFiles& files, std::string& error);

class FontSet {
public:
    // Noto Color Emoji is a bitmap font with one strike; it opens at this size only.
    static constexpr int kEmojiStrike = 109;

    // Opens the located fonts (TTF_Init must have run); false and a one-line `error` on failure.
    bool Open(const FontFiles& files, std::string& error);

    // The text font of `style` set to `pixelSize` (1..1024, em size in pixels).
    TTF_Font* Text(FontStyle style, int pixelSize);
    TTF_Font* Emoji() const { return _emoji.get(); }

private:
    FontPtr _regular;
    FontPtr _bold;
    FontPtr _emoji;
    int _regularSize = 0;
    int _boldSize = 0;
};

}  // namespace Engine
