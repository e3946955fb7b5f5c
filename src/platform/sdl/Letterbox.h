#pragma once
// How the 2560 × 1440 canvas sits in the window: scaled uniformly to the largest size that fits,
// centred, with bars on the two sides that are left over. Pixel space has its origin at the window's
// upper-left corner and y growing downwards; canvas space is y-up (see RectTransform.h).

#include "platform/Math.h"

namespace Engine {

// A rectangle of whole pixels, origin upper-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both (an empty one adds nothing), and the pixels both hold.
    PixelRect Union(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
};

struct Letterbox {
    float scale = 1;   // pixels per canvas unit
    int offsetX = 0;   // pixel column of the canvas's left edge
    int offsetY = 0;   // pixel row of the canvas's top edge

    constexpr bool operator==(const Letterbox&) const = default;

    // The fit of the canvas into an output of `pixelWidth` × `pixelHeight`; a zero-sized output gives scale 0.
    static Letterbox Fit(int pixelWidth, int pixelHeight);

    Vector2 CanvasToPixel(Vector2 canvas) const;
    // The canvas point under a pixel; points over the bars fall outside 0..2560 × 0..1440.
    Vector2 PixelToCanvas(Vector2 pixel) const;
    // The pixels the canvas covers (everything else is bars).
    PixelRect viewport() const;
};

}  // namespace Engine
