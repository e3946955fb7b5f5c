#pragma once
// The game's text font opened without a window, measuring a string the way the window's renderer lays
// it out (same fonts, same line breaks). For checks that must know whether a text fits its label before
// anything is drawn: the catalogue lint and the layout check.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class FontMeasure {
public:
    FontMeasure();
    ~FontMeasure();

    // False, with the reason in `error`, when the fonts cannot be found or opened.
    bool Open(std::string& error);
    bool opened() const { return _fonts != nullptr; }
    // The size of `text` at `fontSize` canvas units, wrapped at `wrapWidth` (0: at "\n" only); needs Open.
    Vector2 Measure(std::string_view text, float fontSize, FontStyle style, float wrapWidth);

private:
    struct Fonts;
    std::unique_ptr<Fonts> _fonts;
};

}  // namespace Engine
