#pragma once
// Rasterised strings, kept as textures between frames. A string is rendered white at the pixel size it
// appears on screen and tinted when drawn, so one texture serves every colour and fade of it. Lines are
// broken here (at "\n", then greedily at spaces within the wrap width, inside a word only when it alone
// is too wide), so measuring and drawing always agree.

#include <cstddef>
#include <string>

#include <SDL.h>

#include "platform/Math.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine {

enum class LineAlign { Left, Center, Right };

struct TextKey {
    std::string text;     // UTF-8
    int pixelSize = 0;    // em size in output pixels
    FontStyle style = FontStyle::Normal;
    int wrapWidth = 0;    // pixels; 0: break at "\n" only
    LineAlign align = LineAlign::Left;  // of the shorter lines within the longest

    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& key) const;
};

struct TextTexture {
    TexturePtr texture;
    int width = 0, height = 0;  // pixels
};

class TextCache {
public:
    // Bytes of texture memory kept before the least recently drawn strings are dropped.
    static constexpr size_t kDefaultCapacity = size_t{48} << 20;

    TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacityBytes = kDefaultCapacity);

    // The texture of `key`, rasterised on first use; nullptr for an empty string or a font failure.
    // Valid until the next call.
    const TextTexture* Get(const TextKey& key);
    // The pixel size `key` has when drawn: the longest line's width, all lines' height. Remembered, so
    // layout can ask every frame.
    Vector2 Measure(const TextKey& key);

    size_t size() const { return _cache.size(); }
    size_t bytes() const { return _cache.cost(); }
    size_t capacity() const { return _cache.capacity(); }
    // Strings rasterised so far (cache misses).
    size_t rasterised() const { return _rasterised; }

private:
    SDL_Renderer* _renderer;
    FontSet& _fonts;
    LruCache<TextKey, TextTexture, TextKeyHash> _cache;
    LruCache<TextKey, Vector2, TextKeyHash> _measures{4096};  // cost 1 each: a count
    size_t _rasterised = 0;
};

}  // namespace Engine
