/*
 * Finds the three font files, opens them through SDL_ttf and resizes the text fonts on demand.
 * LocateFonts fills a FontFiles with full paths, which FontSet::Open then turns into font handles.
 * Each text style has a single TTF_Font whose size changes in place, so FontSet remembers the size
 * each one currently has.
 */
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

namespace Engine {

namespace {

// `field` points to the FontFiles member that receives the path, so one loop can serve every font.
struct FontNeed {
    std::string FontFiles::*field;
    const char* fileName;
    const char* debianDir;
    const char* debianPackage;
};

constexpr FontNeed kNeeds[] = {
    {&FontFiles::regular, "Quicksand-Regular.ttf", "/usr/share/fonts/truetype/quicksand", "fonts-quicksand"},
    {&FontFiles::bold, "Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand", "fonts-quicksand"},
    {&FontFiles::emoji, "NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto", "fonts-noto-color-emoji"},
};

FontPtr OpenFont(const std::string& path, int size, std::string& error) {
    FontPtr font(TTF_OpenFont(path.c_str(), size));
    if (!font) error = fmt::format("cannot open the font {}: {}", path, TTF_GetError());
    return font;
}

}  // namespace

bool LocateFonts(FontFiles& files, std::string& error, const char* overrideDir) {
    const bool overridden = overrideDir && *overrideDir;
    for (const FontNeed& need : kNeeds) {
        const std::filesystem::path path =
            std::filesystem::path(overridden ? overrideDir : need.debianDir) / need.fileName;
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) {
            error = overridden ? fmt::format("font {} not found in ZONKO_FONT_DIR ({}); put it there, or unset "
                                             "ZONKO_FONT_DIR and install the Debian package {}",
                                             need.fileName, overrideDir, need.debianPackage)
                               : fmt::format("font {} not found; install the Debian package {}",
                                             path.string(), need.debianPackage);
            return false;
        }
        files.*need.field = path.string();
    }
    return true;
}

bool LocateFonts(FontFiles& files, std::string& error) {
    return LocateFonts(files, error, std::getenv("ZONKO_FONT_DIR"));
}

bool FontSet::Open(const FontFiles& files, std::string& error) {
    // Each font opens only if the one before it did, so `error` keeps the first failure and a
    // non-null emoji font means all three opened.
    _regular = OpenFont(files.regular, 48, error);
    _bold = _regular ? OpenFont(files.bold, 48, error) : nullptr;
    _emoji = _bold ? OpenFont(files.emoji, kEmojiStrike, error) : nullptr;
    // Must match the size the text fonts were opened at, or Text would skip a resize it needs.
    _regularSize = _boldSize = 48;
    return _emoji != nullptr;
}

TTF_Font* FontSet::Text(FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    TTF_Font* font = style == FontStyle::Bold ? _bold.get() : _regular.get();
    int& current = style == FontStyle::Bold ? _boldSize : _regularSize;
    // The new size is recorded only when SDL_ttf accepts it, so a failed change is tried again
    // next time. Skipping an unchanged size keeps the glyphs SDL_ttf has cached.
    if (font && current != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) current = pixelSize;
    return font;
}

}  // namespace Engine
