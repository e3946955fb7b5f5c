#pragma once
// Sprites as textures, made on first draw: the emoji rasterised from the colour font and fitted into
// the sprite's size, then the sprite's paint pass over those pixels.

#include <cstddef>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprite.h"

namespace Engine {

// The sprite's picture at its natural size (whole pixels, 1..2048 a side): its emoji (if any) fitted
// and centred, then its paint pass. A missing glyph leaves the canvas clear and sets `error`.
PixelCanvas RasterizeSprite(const Sprite& sprite, TTF_Font* emojiFont, std::string& error);

struct SpriteTexture {
    SpritePtr sprite;  // held so the address that keys the entry cannot be reused while cached
    TexturePtr texture;
    int width = 0, height = 0;  // pixels
    bool opaque = false;        // every pixel fully covered: drawn untinted it needs no blending
};

class SpriteCache {
public:
    // Bytes of texture memory kept before the least recently drawn sprites are dropped.
    static constexpr size_t kDefaultCapacity = size_t{192} << 20;

    SpriteCache(SDL_Renderer* renderer, TTF_Font* emojiFont, size_t capacityBytes = kDefaultCapacity);

    // The sprite's texture, made on first use; nullptr if it cannot be made. Valid until the next call.
    const SpriteTexture* Get(const SpritePtr& sprite);

    size_t size() const { return _cache.size(); }
    // Sprites rasterised so far (cache misses).
    size_t rasterised() const { return _rasterised; }

private:
    SDL_Renderer* _renderer;
    TTF_Font* _emoji;
    LruCache<const Sprite*, SpriteTexture> _cache;
    size_t _rasterised = 0;
};

}  // namespace Engine
