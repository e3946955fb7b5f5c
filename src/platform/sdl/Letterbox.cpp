/*
 * Computes the uniform scale and whole-pixel offsets that centre the canvas in an output, and
 * converts points both ways with them. The rectangle helpers treat a zero or negative size as
 * empty.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"

namespace Engine {

namespace {
constexpr float kWidth = RectTransform::kCanvasWidth;
constexpr float kHeight = RectTransform::kCanvasHeight;
}  // namespace

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight) {
    Letterbox box;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        box.scale = 0;
        return box;
    }
    // For 1920 × 1200 the ratios are 0.75 and 0.83; taking 0.75 makes the canvas 1080 pixels high,
    // leaving bars of 60 above and below.
    box.scale = std::min(pixelWidth / kWidth, pixelHeight / kHeight);
    // Whole-pixel offsets keep axis-aligned edges on pixel boundaries, so panels stay sharp.
    box.offsetX = static_cast<int>(std::floor((pixelWidth - kWidth * box.scale) / 2));
    box.offsetY = static_cast<int>(std::floor((pixelHeight - kHeight * box.scale) / 2));
    return box;
}

Vector2 Letterbox::CanvasToPixel(Vector2 canvas) const {
    // Subtracting from kHeight flips y, as canvas y grows upwards.
    return {offsetX + canvas.x * scale, offsetY + (kHeight - canvas.y) * scale};
}

Vector2 Letterbox::PixelToCanvas(Vector2 pixel) const {
    // Fit gives scale 0 for an output without area, which must not be divided by.
    if (scale <= 0) return {};
    return {(pixel.x - offsetX) / scale, kHeight - (pixel.y - offsetY) / scale};
}

PixelRect Letterbox::viewport() const {
    return {offsetX, offsetY, static_cast<int>(std::lround(kWidth * scale)),
            static_cast<int>(std::lround(kHeight * scale))};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // Without these checks an empty rectangle's position would stretch the result.
    if (other.empty()) return *this;
    if (empty()) return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left, std::max(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
    // Rectangles that merely touch share no pixel.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace Engine
