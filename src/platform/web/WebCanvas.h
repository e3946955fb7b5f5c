#pragma once
// Draws a frame's DrawList on the page's canvas with the browser's 2D context: letterboxed like the
// window (bars in the list's background colour), each command under its own local-to-pixel map, texts
// in the browser's fonts and sprites' emoji from the browser's colour emoji font, kept as pictures on the
// page between frames. The canvas itself and its picture caches live in page.js.

#include <unordered_map>

#include "platform/Math.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/LruCache.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Text.h"

namespace Engine {

// The six numbers of a canvas transform (x' = a x + c y + e, y' = b x + d y + f) for a command's
// local space seen through the letterbox (pixels, y down).
struct PixelMap {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};
PixelMap LocalToPixels(const Affine2D& toCanvas, const Letterbox& letterbox);

class WebCanvas {
public:
    // Clears the canvas (sized to the pixels it covers) and draws `list`'s commands, clipped to the
    // letterboxed canvas.
    void Render(const DrawList& list);

    // The canvas placement of the last Render (scale 0 before the first).
    const Letterbox& letterbox() const { return _letterbox; }

    // The size a text takes when laid out at one pixel per canvas unit (what the UI's layout asks).
    Vector2 MeasureText(const Text& text, float wrapWidth);

private:
    struct TextLook {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;
        bool operator==(const TextLook&) const = default;
    };
    struct TextLookHash {
        size_t operator()(const TextLook& look) const;
    };

    void DrawSolid(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    // The page's id of the sprite's picture, made on first use.
    int SpriteId(const SpritePtr& sprite);
    Vector2 Measure(const TextLook& look);
    float PixelsPerUnit(const DrawCommand& command) const;

    Letterbox _letterbox{0, 0, 0};
    std::unordered_map<const Sprite*, std::pair<SpritePtr, int>> _spriteIds;  // the pointer keeps the address unique
    LruCache<TextLook, Vector2, TextLookHash> _measures{4096};
    std::vector<float> _fan;  // a fill's polygon in local units, reused
};

}  // namespace Engine
