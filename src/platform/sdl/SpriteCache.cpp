/*
 * Turns a sprite into a texture the first time it is drawn and hands that texture back for as long
 * as the cache keeps it. On a miss, Get has RasterizeSprite fill an RGBA canvas on the CPU, checks
 * it for transparency, uploads it and stores the result under the sprite's address. A failed
 * upload is stored too, with a null texture, so later calls give nullptr without rasterising or
 * logging again.
 */
#include "platform/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Diagnostics.h"
#include "platform/sdl/PixelResample.h"

namespace Engine {

namespace {

// Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4. An empty
// buffer counts as not opaque.
bool IsOpaque(const PixelCanvas& pixels) {
    const auto& bytes = pixels.bytes();
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        if (bytes[alpha] != 255) return false;
    return !bytes.empty();
}

constexpr int kLargestSpriteSide = 2048;

// Rounds to the nearest pixel, then clamps: 0.3 becomes 1 and 5000 becomes 2048, so a canvas side
// is at least one pixel.
int PixelSide(float canvasUnits) {
    return std::clamp(static_cast<int>(std::lround(canvasUnits)), 1, kLargestSpriteSide);
}

// RGBA8 pixels, rows top to bottom.
struct RgbaPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
};

// Copies `surface` into tightly packed RGBA8 rows.
RgbaPixels ToRgba(SDL_Surface* surface) {
    RgbaPixels out;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    // A failed conversion comes back with empty bytes, which the caller must check before it
    // divides by the width or height.
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.bytes.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Copied row by row because the surface's pitch may include padding after the pixels.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.bytes[static_cast<size_t>(y) * out.width * 4],
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    return out;
}

// The first code point of UTF-8 `text` (0 for an empty or broken one).
Uint32 FirstCodePoint(const std::string& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the sequence length; a stray continuation byte (0x80 to 0xBF) gives 0
    // and is rejected below.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < static_cast<size_t>(length)) return 0;
    // Keeps the lead byte's payload bits, then each further byte adds six. F0 9F 98 80 has length
    // 4 and mask 0x07, and comes out as 0x1F600.
    Uint32 point = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[static_cast<size_t>(i)]) & 0x3F);
    return point;
}

// Draws the emoji's glyph into `canvas`, as large as fits without distortion, centred.
bool DrawEmoji(TTF_Font* font, const std::string& emoji, PixelCanvas& canvas, std::string& error) {
    if (font && !TTF_GlyphIsProvided32(font, FirstCodePoint(emoji))) {
        error = "the emoji font has no picture for it";  // drawing it would show the empty-box glyph
        return false;
    }
    SurfacePtr glyph(font ? TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr);
    if (!glyph) {
        error = font ? TTF_GetError() : "no emoji font";
        return false;
    }
    const RgbaPixels source = ToRgba(glyph.get());
    if (source.bytes.empty()) {
        error = SDL_GetError();
        return false;
    }
    // The smaller ratio keeps both sides inside the canvas. A 136x128 glyph on a 64x64 canvas
    // scales by about 0.47 to 64x60, leaving 2 pixels above and below.
    const float fit = std::min(static_cast<float>(canvas.width()) / source.width,
                               static_cast<float>(canvas.height()) / source.height);
    // A very thin glyph could round to 0 pixels, so each side is held at 1 or more.
    const int width = std::max(1, static_cast<int>(std::lround(source.width * fit)));
    const int height = std::max(1, static_cast<int>(std::lround(source.height * fit)));
    const std::vector<uint8_t> scaled = ResampleRgba(source.bytes.data(), source.width, source.height, width, height);
    const int left = (canvas.width() - width) / 2, top = (canvas.height() - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &scaled[(static_cast<size_t>(y) * width + x) * 4];
            canvas.SetPixel(left + x, top + y, {p[0], p[1], p[2], p[3]});
        }
    return true;
}

}  // namespace

PixelCanvas RasterizeSprite(const Sprite& sprite, TTF_Font* emojiFont, std::string& error) {
    PixelCanvas canvas(PixelSide(sprite.size.x), PixelSide(sprite.size.y));
    // The emoji goes first so that the paint pass can work over its pixels. The result is not
    // checked: a failure only sets `error`, and the paint pass still runs.
    if (!sprite.emoji.empty()) DrawEmoji(emojiFont, sprite.emoji, canvas, error);
    if (sprite.paint) sprite.paint(canvas);
    return canvas;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, TTF_Font* emojiFont, size_t capacityBytes)
    : _renderer(renderer), _emoji(emojiFont), _cache(capacityBytes) {}

const SpriteTexture* SpriteCache::Get(const SpritePtr& sprite) {
    if (const SpriteTexture* hit = _cache.Find(sprite.get())) return hit->texture ? hit : nullptr;

    ++_rasterised;
    std::string error;
    const PixelCanvas pixels = RasterizeSprite(*sprite, _emoji, error);
    if (!error.empty()) Warn("sprite \"{}\": cannot draw its emoji: {}", sprite->name, error);

    SpriteTexture made{sprite, nullptr, pixels.width(), pixels.height(), IsOpaque(pixels)};
    made.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                         pixels.height()));
    if (made.texture) {
        SDL_UpdateTexture(made.texture.get(), nullptr, pixels.bytes().data(), pixels.width() * 4);
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    } else {
        Warn("sprite \"{}\": cannot make its texture: {}", sprite->name, SDL_GetError());
    }
    // The pixel bytes stand in for texture memory, four per pixel, and are charged even when the
    // texture could not be made.
    const size_t cost = pixels.bytes().size();
    const SpriteTexture& stored = _cache.Insert(sprite.get(), std::move(made), cost);
    return stored.texture ? &stored : nullptr;
}

}  // namespace Engine
