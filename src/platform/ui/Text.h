#pragma once
// A text label. The backend shapes and rasterises it; headless, the string is all there is.

#include <string>

#include "platform/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels sit on buttons; the button's image takes the tap

    std::string text;                  // UTF-8; "\n" breaks lines
    float fontSize = 48;               // canvas units (the height of a line of capitals, roughly)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;                  // false: one line per "\n", overflowing the rectangle if long

    void PopulateDrawList(DrawList& list, float alpha) const override;
};

}  // namespace Engine
