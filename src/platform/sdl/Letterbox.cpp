#include "platform/sdl/Letterbox.h"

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
    box.scale = std::min(pixelWidth / kWidth, pixelHeight / kHeight);
    // Whole-pixel offsets keep axis-aligned edges on pixel boundaries, so panels stay sharp.
    box.offsetX = static_cast<int>(std::floor((pixelWidth - kWidth * box.scale) / 2));
    box.offsetY = static_cast<int>(std::floor((pixelHeight - kHeight * box.scale) / 2));
    return box;
}

Vector2 Letterbox::CanvasToPixel(Vector2 canvas) const {
    return {offsetX + canvas.x * scale, offsetY + (kHeight - canvas.y) * scale};
}

Vector2 Letterbox::PixelToCanvas(Vector2 pixel) const {
    if (scale <= 0) return {};
    return {(pixel.x - offsetX) / scale, kHeight - (pixel.y - offsetY) / scale};
}

PixelRect Letterbox::viewport() const {
    return {offsetX, offsetY, static_cast<int>(std::lround(kWidth * scale)),
            static_cast<int>(std::lround(kHeight * scale))};
}

}  // namespace Engine
