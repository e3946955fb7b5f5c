#pragma once
// Sprites are named pictures. A sprite is drawn from the colour emoji font, painted procedurally, or
// both (an emoji with a paint pass over it, e.g. recoloured). Headless, a sprite is its name and size.

#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace Engine {

class PixelCanvas;

struct Sprite {
    std::string name;
    Vector2 size{128, 128};    // natural size in canvas units (the rasterised pixels match it)
    std::string emoji;         // UTF-8 emoji sequence drawn first; empty for a painted-only sprite
    // Paints over the canvas (the rasterised emoji, or a clear canvas of `size` pixels); may be empty.
    std::function<void(PixelCanvas&)> paint;
};

// Sprites are shared and immutable once made; an Image holds one by pointer.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
