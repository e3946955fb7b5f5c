/*
 * Composes pictures from emoji glyphs and pen strokes on a pixel canvas. A composed sprite carries
 * its glyphs as one emoji string; its paint function expects that row to be on the canvas already,
 * cuts it into cells, clears the canvas and draws the cells at their places between two optional
 * painters. Cutting and placing use the same cell dimensions, so PlacedRect and PlacedPoint can
 * tell where a glyph lands without drawing it. The other helpers keep no state between calls.
 */
#include "questions/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Tavrix::Game::Utility::SpriteArt {

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rect;
using Engine::Rgba8;
using Engine::Vector2;

namespace {

// Noto Color Emoji draws every glyph in a cell of this many pixels (its one bitmap strike).
constexpr float kGlyphCellWidth = 136;
constexpr float kGlyphCellHeight = 128;

// Half the size by averaging 2 × 2 blocks (with alpha weighting), so shrunk glyphs stay smooth.
PixelCanvas Halved(const PixelCanvas& source) {
    // An odd last row or column is dropped, so a side of 5 becomes 2 and reads pixels 0 to 3. The
    // lower bound of 1 keeps the result from having an empty side.
    PixelCanvas out(std::max(1, source.width() / 2), std::max(1, source.height() / 2));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgba8 p = source.GetPixel(2 * x + dx, 2 * y + dy);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            // Colour is weighted by alpha so that clear pixels do not darken the edges. One opaque
            // red pixel among three clear ones sums to 65025 red and 255 alpha, giving red 255 at
            // alpha 63. A fully clear block takes the other branch, which avoids dividing by zero.
            out.SetPixel(x, y, a > 0 ? Rgba8{static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a),
                                             static_cast<uint8_t>(b / a), static_cast<uint8_t>(a / 4)}
                                     : Rgba8{});
        }
    return out;
}

// A closed outline of an ellipse, `count` points, clockwise on screen.
std::vector<Vector2> EllipsePoints(Vector2 centre, Vector2 radii, int count = 48) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        // The angle starts at the rightmost point and stops one step short of a full turn, so the
        // first point is not repeated at the end.
        const float t = 2 * Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)});
    }
    return points;
}

// ---- the stroke font: characters as polylines on a unit box (x right, y down) -----------------------

using Stroke = std::vector<Vector2>;

// Repeats the first point at the end, because Polyline joins only successive points and would
// leave a gap. The result is a list of one stroke, the form StrokesOf returns.
std::vector<Stroke> Loop(Vector2 centre, Vector2 radii) {
    Stroke points = EllipsePoints(centre, radii, 20);
    points.push_back(points.front());
    return {points};
}

// Each inner list is one stroke, with the pen lifted between lists. An unknown character gives no
// strokes, so StrokeText draws nothing for it but still moves on.
std::vector<Stroke> StrokesOf(char c) {
    switch (c) {
        case '0': return Loop({0.5f, 0.5f}, {0.4f, 0.5f});
        case '1': return {{{0.25f, 0.22f}, {0.58f, 0}, {0.58f, 1}}};
        case '2': return {{{0.1f, 0.22f}, {0.3f, 0.03f}, {0.6f, 0}, {0.85f, 0.15f}, {0.88f, 0.36f}, {0.7f, 0.56f},
                           {0.1f, 1}, {0.92f, 1}}};
        case '3': return {{{0.12f, 0.1f}, {0.45f, 0}, {0.82f, 0.1f}, {0.84f, 0.32f}, {0.48f, 0.47f}},
                          {{0.48f, 0.47f}, {0.88f, 0.62f}, {0.88f, 0.87f}, {0.5f, 1}, {0.1f, 0.92f}}};
        case '4': return {{{0.72f, 1}, {0.72f, 0}, {0.08f, 0.68f}, {0.95f, 0.68f}}};
        case '5': return {{{0.88f, 0}, {0.2f, 0}, {0.14f, 0.45f}, {0.5f, 0.37f}, {0.85f, 0.5f}, {0.9f, 0.8f},
                           {0.6f, 1}, {0.1f, 0.93f}}};
        case '6': return {{{0.8f, 0.05f}, {0.45f, 0}, {0.16f, 0.28f}, {0.1f, 0.68f}, {0.3f, 1}, {0.7f, 1},
                           {0.9f, 0.76f}, {0.82f, 0.5f}, {0.5f, 0.4f}, {0.14f, 0.6f}}};
        case '7': return {{{0.08f, 0}, {0.92f, 0}, {0.4f, 1}}};
        case '8': {
            // The upper loop reaches down to 0.5 and the lower one starts at 0.48, so the two
            // overlap slightly and the figure has no gap at its waist.
            auto strokes = Loop({0.5f, 0.25f}, {0.33f, 0.25f});
            auto lower = Loop({0.5f, 0.74f}, {0.4f, 0.26f});
            strokes.insert(strokes.end(), lower.begin(), lower.end());
            return strokes;
        }
        case '9': return {{{0.86f, 0.4f}, {0.5f, 0.58f}, {0.14f, 0.44f}, {0.12f, 0.2f}, {0.4f, 0}, {0.74f, 0.04f},
                           {0.9f, 0.34f}, {0.84f, 0.74f}, {0.52f, 1}, {0.18f, 0.95f}}};
        case '+': return {{{0.5f, 0.2f}, {0.5f, 0.8f}}, {{0.12f, 0.5f}, {0.88f, 0.5f}}};
        case '-': return {{{0.12f, 0.5f}, {0.88f, 0.5f}}};
        case '=': return {{{0.12f, 0.34f}, {0.88f, 0.34f}}, {{0.12f, 0.66f}, {0.88f, 0.66f}}};
        // The second stroke is two equal points, which StrokeText recognises as a dot.
        case '?': return {{{0.12f, 0.22f}, {0.34f, 0.02f}, {0.68f, 0.02f}, {0.9f, 0.22f}, {0.86f, 0.42f},
                           {0.5f, 0.58f}, {0.5f, 0.72f}},
                          {{0.5f, 0.96f}, {0.5f, 0.96f}}};
        case '*': return {{{0.5f, 0.18f}, {0.5f, 0.82f}}, {{0.2f, 0.32f}, {0.8f, 0.68f}}, {{0.2f, 0.68f}, {0.8f, 0.32f}}};
        case '#': return {{{0.36f, 0.1f}, {0.3f, 0.9f}}, {{0.72f, 0.1f}, {0.66f, 0.9f}},
                          {{0.1f, 0.36f}, {0.92f, 0.36f}}, {{0.08f, 0.64f}, {0.9f, 0.64f}}};
        case 'K': return {{{0.15f, 0}, {0.15f, 1}}, {{0.85f, 0}, {0.15f, 0.62f}}, {{0.42f, 0.42f}, {0.9f, 1}}};
        case 'G': return {{{0.88f, 0.18f}, {0.6f, 0}, {0.3f, 0.03f}, {0.1f, 0.3f}, {0.1f, 0.7f}, {0.3f, 0.97f},
                           {0.65f, 1}, {0.9f, 0.82f}, {0.9f, 0.55f}, {0.55f, 0.55f}}};
        default: return {};
    }
}

constexpr float kGlyphWidth = 0.6f;     // of the height
constexpr float kGlyphSpacing = 0.22f;  // of the height

}  // namespace

// ---- glyph composition ---------------------------------------------------------------------------------

Engine::Sprite Compose(std::string name, Composition composition) {
    Engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = composition.size;
    // The order of the glyphs here is the order of the cells cut later, so Place::glyph can index
    // both. Each entry must therefore render as a single cell.
    for (const auto& glyph : composition.glyphs) sprite.emoji += glyph;
    const bool plainEmoji = composition.glyphs.size() == 1 && composition.places.empty() && !composition.under &&
                            !composition.over;
    if (plainEmoji) return sprite;

    // The function owns the places and painters it needs, so the sprite can be painted after the
    // composition is gone.
    sprite.paint = [count = static_cast<int>(composition.glyphs.size()), places = std::move(composition.places),
                    under = std::move(composition.under), over = std::move(composition.over)](PixelCanvas& canvas) {
        // The cells are copied out before the clear, which would otherwise wipe the glyph row they
        // come from.
        const std::vector<PixelCanvas> cells = CutGlyphRow(canvas, count);
        canvas.Clear();
        if (under) under(canvas);
        if (places.empty()) {
            // Without places each glyph gets an equal upright slice: with two glyphs, the first
            // takes x from 0 to 0.5 and the second from 0.5 to 1, both at full height.
            for (int i = 0; i < count; ++i)
                DrawGlyph(canvas, cells[i], {.glyph = i, .to = {static_cast<float>(i) / count, 0, 1.0f / count, 1}});
        }
        // Later places cover earlier ones, and a place whose glyph index is outside the list is
        // skipped.
        for (const Place& place : places)
            if (place.glyph >= 0 && place.glyph < count) DrawGlyph(canvas, cells[place.glyph], place);
        if (over) over(canvas);
    };
    return sprite;
}

Engine::Sprite Painted(std::string name, Painter painter, Vector2 size) {
    Engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = size;
    sprite.paint = std::move(painter);
    return sprite;
}

std::vector<PixelCanvas> CutGlyphRow(const PixelCanvas& canvas, int count) {
    std::vector<PixelCanvas> cells;
    if (count <= 0 || canvas.empty()) return cells;
    const float rowWidth = kGlyphCellWidth * count;
    // The tighter side sets the scale. Two glyphs on a 256 × 256 canvas make a row 272 wide, so
    // fit is about 0.94, the row is 256 × 120 with its top at 68, and each cell is 128 wide. This
    // has to match how the row was drawn, or the cuts would slice through glyphs.
    const float fit = std::min(canvas.width() / rowWidth, canvas.height() / kGlyphCellHeight);
    const int width = std::max(1, static_cast<int>(std::lround(rowWidth * fit)));
    const int height = std::max(1, static_cast<int>(std::lround(kGlyphCellHeight * fit)));
    const int left = (canvas.width() - width) / 2, top = (canvas.height() - height) / 2;
    const float cellWidth = static_cast<float>(width) / count;
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    for (int i = 0; i < count; ++i)
        cells.push_back(Cropped(canvas, {(left + cellWidth * i) / w, top / h, cellWidth / w, height / h}));
    return cells;
}

void DrawGlyph(PixelCanvas& canvas, const PixelCanvas& cell, const Place& place) {
    // Cropping comes before flipping, so `from` refers to the glyph as the font draws it;
    // PlacedPoint follows the same order.
    PixelCanvas source = Flipped(Cropped(cell, place.from), place.mirror, place.upsideDown);
    if (source.empty()) return;
    // Shrinking by more than about half is done in averaged steps before the final blit. A 136 ×
    // 128 source for a box of about 30 × 28 is halved to 68 × 64, then to 34 × 32, and stops
    // there. Both sides must be too large, so a box narrow in one direction only does not cost
    // detail in the other.
    const Rect box = PlacedRect(place, {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())});
    while (source.width() > 2 * box.width + 1 && source.height() > 2 * box.height + 1) source = Halved(source);
    canvas.Blit(source, box, Engine::BlendMode::Over, place.opacity);
}

Rect PlacedRect(const Place& place, Vector2 pictureSize) {
    const Rect box{place.to.x * pictureSize.x, place.to.y * pictureSize.y, place.to.width * pictureSize.x,
                   place.to.height * pictureSize.y};
    // An empty crop has no proportions to keep, and returning here avoids dividing by zero below.
    if (place.stretch || place.from.width <= 0 || place.from.height <= 0) return box;
    const float width = place.from.width * kGlyphCellWidth, height = place.from.height * kGlyphCellHeight;
    // The largest scale that fits both ways is used and the spare room is split evenly. A whole
    // cell in a 64 × 128 box is scaled by about 0.47 to 64 × 60 and sits about 34 pixels down.
    const float fit = std::min(box.width / width, box.height / height);
    return {box.x + (box.width - width * fit) / 2, box.y + (box.height - height * fit) / 2, width * fit, height * fit};
}

Vector2 PlacedPoint(const Place& place, Vector2 cellPoint, Vector2 pictureSize) {
    const Rect box = PlacedRect(place, pictureSize);
    // The point is first made relative to the crop, then flipped. With a crop from x 0.5 of width
    // 0.5, a point at 0.625 gives u = 0.25, or 0.75 when mirrored. Nothing is clamped, so a point
    // outside the crop lands outside the box.
    float u = place.from.width > 0 ? (cellPoint.x - place.from.x) / place.from.width : 0;
    float v = place.from.height > 0 ? (cellPoint.y - place.from.y) / place.from.height : 0;
    if (place.mirror) u = 1 - u;
    if (place.upsideDown) v = 1 - v;
    return {box.x + u * box.width, box.y + v * box.height};
}

// ---- pixel operations ------------------------------------------------------------------------------

void EraseWhere(PixelCanvas& canvas, const std::function<bool(Rgba8, int, int)>& erase) {
    // Pixels are cleared in place, row by row, so a test that looks at neighbours on the same
    // canvas sees the earlier ones already erased.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (erase(canvas.GetPixel(x, y), x, y)) canvas.SetPixel(x, y, {});
}

PixelCanvas Flipped(const PixelCanvas& canvas, bool mirror, bool upsideDown) {
    if (!mirror && !upsideDown) return canvas;
    PixelCanvas out(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            out.SetPixel(mirror ? canvas.width() - 1 - x : x, upsideDown ? canvas.height() - 1 - y : y,
                         canvas.GetPixel(x, y));
    return out;
}

PixelCanvas Cropped(const PixelCanvas& canvas, Rect from) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const int width = std::max(1, static_cast<int>(std::lround(from.width * w)));
    const int height = std::max(1, static_cast<int>(std::lround(from.height * h)));
    PixelCanvas out(width, height);
    // The whole canvas is drawn shifted so that the crop's corner falls on the origin. For a
    // canvas 200 wide and a crop from 0.25 of width 0.5, the result is 100 wide and the source
    // starts at x = −50. Replace copies alpha as it is instead of blending it.
    out.Blit(canvas, {-from.x * w, -from.y * h, w, h}, Engine::BlendMode::Replace);
    return out;
}

Hsv ToHsv(Rgba8 pixel) {
    const float r = pixel.r / 255.0f, g = pixel.g / 255.0f, b = pixel.b / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
    // Black has no range to divide by and gets saturation 0; greys, having no range, keep hue 0.
    Hsv hsv{0, high > 0 ? range / high : 0, high};
    if (range > 0) {
        // Comparing floats exactly works because `high` is a copy of one of the three. Adding 6
        // before the remainder keeps reds that lean to blue positive: −0.5 becomes 5.5, which is
        // 330 degrees, while 0.5 becomes 6.5, then 0.5, which is 30.
        if (high == r)
            hsv.h = 60 * std::fmod((g - b) / range + 6, 6.0f);
        else if (high == g)
            hsv.h = 60 * ((b - r) / range + 2);
        else
            hsv.h = 60 * ((r - g) / range + 4);
    }
    return hsv;
}

void Polyline(PixelCanvas& canvas, std::span<const Vector2> points, float thickness, Color color) {
    // Starting at 1 means that an empty list or a single point draws nothing.
    for (size_t i = 1; i < points.size(); ++i) canvas.Line(points[i - 1], points[i], thickness, color);
}

// ---- strokes -------------------------------------------------------------------------------------------

void StrokeText(PixelCanvas& canvas, std::string_view text, Vector2 topLeft, float height, float thickness,
                Color color) {
    Vector2 origin = topLeft;
    for (const char c : text) {
        for (const Stroke& stroke : StrokesOf(c)) {
            Stroke placed;
            for (const Vector2 p : stroke) placed.push_back(origin + Vector2{p.x * kGlyphWidth * height, p.y * height});
            // Equal points stay equal after scaling, since both go through the same arithmetic.
            // The radius of 0.7 × thickness makes the dot 1.4 times as wide as a stroke, so it
            // stands out.
            if (placed.size() == 2 && placed[0] == placed[1])
                canvas.FillCircle(placed[0], thickness * 0.7f, color);
            else
                Polyline(canvas, placed, thickness, color);
        }
        // The step is 0.82 × height for each char, drawn or not, so at height 100 the next one
        // starts 82 pixels further right.
        origin.x += (kGlyphWidth + kGlyphSpacing) * height;
    }
}

float StrokeTextWidth(std::string_view text, float height) {
    // An empty text must return here, because size() - 1 is unsigned and would wrap to a huge
    // number. Otherwise there is one gap fewer than characters: three at height 100 give (1.8 +
    // 0.44) × 100 = 224. Stroke thickness is not counted.
    if (text.empty()) return 0;
    return (kGlyphWidth * static_cast<float>(text.size()) + kGlyphSpacing * static_cast<float>(text.size() - 1)) * height;
}

}  // namespace Tavrix::Game::Utility::SpriteArt
