#pragma once
// A small RGBA8 picture for painting sprites in code: shapes with soft (anti-aliased) edges, gradients,
// and whole-image operations for making colour variants of one drawing.
//
// Pixels are straight (not premultiplied) alpha, stored row by row from the top. Coordinates are in
// pixels with x to the right and y DOWN, as images are read; pixel (x, y) covers [x, x+1) × [y, y+1), so
// its centre is (x + 0.5, y + 0.5). A Rect here names its top-left corner. Shapes are painted over what
// is there; their edges get partial coverage from the distance to the outline (one pixel of softness).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Math.h"

namespace Engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color color);  // channels clamped to 0..1, rounded
    Color ToColor() const;
};

// What a shape is filled with: one colour, or a linear gradient between two points (pixel coordinates;
// the colour is held constant beyond either end).
struct Paint {
    Paint(Color color) : fromColor(color), toColor(color) {}  // implicit: wherever a paint goes, a colour will do
    static Paint Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor);

    Color At(Vector2 point) const;

    Color fromColor, toColor;
    Vector2 from, to;
    bool gradient = false;
};

enum class BlendMode { Over, Replace };

class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height, Color fill = Color::clear());

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // width × height × 4 bytes, R G B A, rows from the top.
    const std::vector<uint8_t>& bytes() const { return _bytes; }

    // Pixels; reads outside the picture give a clear pixel, writes outside are ignored.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    // Alpha-blends `color` over one pixel; `coverage` 0..1 scales its alpha.
    void BlendPixel(int x, int y, Color color, float coverage = 1);

    // Shapes.
    void Clear(Color color = Color::clear());
    void FillRect(Rect rect, const Paint& paint);
    void FillRoundedRect(Rect rect, float radius, const Paint& paint);
    void FillCircle(Vector2 center, float radius, const Paint& paint);
    void FillEllipse(Vector2 center, Vector2 radii, const Paint& paint);
    // A band `thickness` wide centred on the circle of `radius`.
    void Ring(Vector2 center, float radius, float thickness, const Paint& paint);
    // A line `thickness` wide with round ends.
    void Line(Vector2 from, Vector2 to, float thickness, const Paint& paint);
    // Any polygon, self-intersecting ones by the non-zero winding rule; fewer than 3 points draw nothing.
    void FillPolygon(std::span<const Vector2> points, const Paint& paint);
    // `rect` filled with a gradient from `fromColor` at `from` to `toColor` at `to`.
    void FillLinearGradient(Rect rect, Vector2 from, Color fromColor, Vector2 to, Color toColor);

    // Whole-picture operations; alpha is kept.
    // Towards grey by `amount` 0..1 (1: fully grey, by perceived brightness).
    void Desaturate(float amount = 1);
    // Multiplies every channel (alpha too) by `tint`.
    void Multiply(Color tint);
    // Gives the picture the colour `target` while keeping its shading: dark stays dark, highlights stay
    // light, mid-brightness becomes `target`. Made for recolouring a desaturated drawing.
    void Recolor(Color target);
    // Turns every hue by `degrees`, keeping saturation and brightness.
    void ShiftHue(float degrees);
    // Draws `source` scaled into `dest` (bilinear); Over blends with `opacity`, Replace overwrites.
    void Blit(const PixelCanvas& source, Rect dest, BlendMode mode = BlendMode::Over, float opacity = 1);
    // A resized copy.
    PixelCanvas Scaled(int width, int height) const;

private:
    template <typename Distance> void FillShape(Rect bounds, const Paint& paint, Distance signedDistance);
    Color Sample(Vector2 point) const;  // bilinear, premultiplied while mixing

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _bytes;
};

}  // namespace Engine
