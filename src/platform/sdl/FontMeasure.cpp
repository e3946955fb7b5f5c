/*
 * Loads the font set and answers size queries from a TextCache built on it; until Open succeeds,
 * Measure returns a default Vector2.
 */
#include "platform/sdl/FontMeasure.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextCache.h"

namespace Engine {

struct FontMeasure::Fonts {
    FontSet set;
    // Built from `set`, so it is declared after it and destroyed first.
    std::unique_ptr<TextCache> texts;
};

FontMeasure::FontMeasure() = default;
FontMeasure::~FontMeasure() = default;

bool FontMeasure::Open(std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    FontFiles files;
    auto fonts = std::make_unique<Fonts>();
    if (!LocateFonts(files, error) || !fonts->set.Open(files, error)) return false;
    // Measuring needs no renderer: only drawing makes textures.
    fonts->texts = std::make_unique<TextCache>(nullptr, fonts->set);
    // Assigned last, so a failed Open keeps the fonts opened before.
    _fonts = std::move(fonts);
    return true;
}

Vector2 FontMeasure::Measure(std::string_view text, float fontSize, FontStyle style, float wrapWidth) {
    if (!_fonts) return {};
    // A positive width that rounds to 0 is raised to 1, because 0 means no wrapping.
    return _fonts->texts->Measure({std::string(text), static_cast<int>(std::lround(fontSize)), style,
                                   wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0,
                                   LineAlign::Left});
}

}  // namespace Engine
