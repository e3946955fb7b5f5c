#pragma once
// The painting toolkit behind the game's pictures: emoji glyphs placed and cropped on a picture, pixel
// operations, and a small stroke font for digits. The drawings themselves are in SpriteArtDrawings.h.
//
// Coordinates are those of Engine::PixelCanvas (pixels, y down). Layouts give boxes as fractions of the
// picture, Engine::Rect naming the top-left corner, so one layout serves any picture size.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprite.h"

namespace Tavrix::Game::Utility::SpriteArt {

using Painter = std::function<void(Engine::PixelCanvas&)>;

// The natural size of a picture, in canvas units and pixels.
inline constexpr Engine::Vector2 kPictureSize{256, 256};

// ---- glyph composition ---------------------------------------------------------------------------------

// One glyph of a composed picture: which part of which glyph goes where.
struct Place {
    int glyph = 0;                   // index into the picture's glyph list
    Engine::Rect to{0, 0, 1, 1};     // the box on the picture (fractions); the glyph is fitted inside it
    Engine::Rect from{0, 0, 1, 1};   // the part of the glyph's cell taken (fractions of the cell)
    bool mirror = false;             // flipped left to right
    bool upsideDown = false;         // flipped top to bottom
    bool stretch = false;            // fills the box exactly instead of keeping the glyph's proportions
    float opacity = 1;               // 0..1
};

// A picture made of emoji glyphs laid out as `places` say (in drawing order), between two paint passes.
struct Composition {
    std::vector<std::string> glyphs{};  // one emoji sequence each, e.g. "🐒", "🧳"; a place may reuse one
    std::vector<Place> places{};        // empty: the glyphs as the font lays them out, side by side
    Painter under{};                    // painted first, on a clear picture
    Painter over{};                     // painted last, over the placed glyphs
    Engine::Vector2 size = kPictureSize;
};

// The sprite of `composition` named `name`: its emoji are the glyphs in a row, and its paint pass lays
// them out. A single glyph with no places and no painters is a plain emoji sprite without a paint pass.
Engine::Sprite Compose(std::string name, Composition composition);
// A sprite painted by `painter` alone on a clear picture of `size`.
Engine::Sprite Painted(std::string name, Painter painter, Engine::Vector2 size = kPictureSize);

// The cells of a rasterised row of `count` glyphs on `canvas` (the emoji font's cells are 136 × 128
// pixels; the row is fitted to the canvas and centred, as the renderer draws a sprite's emoji).
std::vector<Engine::PixelCanvas> CutGlyphRow(const Engine::PixelCanvas& canvas, int count);
// Draws the part `from` of `cell` into the place's box on `canvas`, with its flips and opacity.
void DrawGlyph(Engine::PixelCanvas& canvas, const Engine::PixelCanvas& cell, const Place& place);
// The rectangle (pixels) a glyph drawn by `place` covers on a picture of `pictureSize` pixels.
Engine::Rect PlacedRect(const Place& place, Engine::Vector2 pictureSize);
// Where a point of the glyph's cell (fractions) lands on that picture (pixels), flips included.
Engine::Vector2 PlacedPoint(const Place& place, Engine::Vector2 cellPoint, Engine::Vector2 pictureSize);

// ---- pixel operations ------------------------------------------------------------------------------

// Makes every pixel for which `erase(pixel, x, y)` holds fully clear.
void EraseWhere(Engine::PixelCanvas& canvas, const std::function<bool(Engine::Rgba8, int, int)>& erase);
// A copy flipped left to right and/or top to bottom.
Engine::PixelCanvas Flipped(const Engine::PixelCanvas& canvas, bool mirror, bool upsideDown);
// The part `from` (fractions) of `canvas` as a canvas of its own.
Engine::PixelCanvas Cropped(const Engine::PixelCanvas& canvas, Engine::Rect from);
// Hue 0..360, saturation and value 0..1 of a pixel.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv ToHsv(Engine::Rgba8 pixel);

// A line through `points` in turn, `thickness` pixels wide with round joints.
void Polyline(Engine::PixelCanvas& canvas, std::span<const Engine::Vector2> points, float thickness, Engine::Color color);

// ---- strokes -------------------------------------------------------------------------------------------

// Writes `text` (digits 0-9 and + - = ? * # K G) in round-ended strokes, each character `height` pixels
// tall and 0.6 × height wide, starting at `topLeft`; other characters leave a gap.
void StrokeText(Engine::PixelCanvas& canvas, std::string_view text, Engine::Vector2 topLeft, float height,
                float thickness, Engine::Color color);
// The width StrokeText gives `text`.
float StrokeTextWidth(std::string_view text, float height);

}  // namespace Tavrix::Game::Utility::SpriteArt
