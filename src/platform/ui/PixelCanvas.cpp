/*
 * Draws shapes and pictures into an RGBA byte buffer in memory. Each shape supplies a bounding box
 * and a signed distance function; FillShape turns the distance at each pixel centre into coverage,
 * asks the paint for its colour there, and BlendPixel mixes the result over what is stored.
 * Whole-picture operations read each pixel as a float colour, change it and write it back, so each
 * pass rounds to bytes again. Blit and Scaled read their source through Sample, which interpolates
 * between pixel centres.
 */
#include "platform/ui/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }

// Clamps before scaling, so colours above 1 or below 0 saturate instead of wrapping; 0.5 becomes
// 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// The weights sum to 1, so white gives 1 and a grey gives its own value.
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    // The clamp holds the nearest point between the ends, which rounds off the ends of a thick
    // line. A zero-length segment would divide by zero, so it counts as the point a.
    const float t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(p - (a + ab * t));
}

// Signed distance to a rectangle with corners rounded by `radius` (negative inside).
float RoundedBoxDistance(Vector2 p, Rect rect, float radius) {
    const Vector2 half{rect.width / 2, rect.height / 2};
    // A radius beyond half the shorter side would make opposite corners overlap, so it stops
    // there.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // The absolute values fold all four corners into one. For a 100 by 40 box at the origin with
    // radius 10, the point (110, 20) gives q = (20, -10) and a distance of 20 - 10 = 10; the
    // middle gives q = (-40, -10) and -10 - 10 = -20.
    const Vector2 q{std::fabs(p.x - rect.x - half.x) - half.x + radius, std::fabs(p.y - rect.y - half.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

struct Hsv {
    float h = 0, s = 0, v = 0;  // h in degrees 0..360
};

Hsv ToHsv(Color c) {
    const float maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    Hsv out{0, maxC > 0 ? delta / maxC : 0, maxC};
    // Greys have no hue, and going on would divide by zero; hue and saturation stay 0.
    if (delta <= 0) return out;
    // Each branch starts from the strongest channel: red at 0, green at 120, blue at 240. The
    // added 6 keeps hues just below red positive, so (1, 0, 0.5) gives 60 * 5.5 = 330.
    if (maxC == c.r)
        out.h = 60 * std::fmod((c.g - c.b) / delta + 6, 6.0f);
    else if (maxC == c.g)
        out.h = 60 * ((c.b - c.r) / delta + 2);
    else
        out.h = 60 * ((c.r - c.g) / delta + 4);
    return out;
}

Color FromHsv(Hsv hsv, float alpha) {
    const float c = hsv.v * hsv.s;
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -30 becomes
    // 330. The result is a sector number from 0 up to 6.
    const float h = std::fmod(std::fmod(hsv.h, 360.0f) + 360.0f, 360.0f) / 60.0f;
    // c is the strongest channel's share, x the middle one's, and m lifts all three to the wanted
    // value. Hue 210 at full saturation and value gives h = 3.5 and x = 0.5, so sector 3 yields
    // (0, 0.5, 1).
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float m = hsv.v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, alpha};
}

Rect Bounds(Vector2 center, Vector2 radii) { return {center.x - radii.x, center.y - radii.y, radii.x * 2, radii.y * 2}; }

}  // namespace

// ---- colours and paints ----------------------------------------------------------------------------

Rgba8 Rgba8::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Rgba8::ToColor() const { return Color::FromBytes(r, g, b, a); }

Paint Paint::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    Paint paint(fromColor);
    paint.toColor = toColor;
    paint.from = from;
    paint.to = to;
    paint.gradient = true;
    return paint;
}

Color Paint::At(Vector2 point) const {
    if (!gradient) return fromColor;
    const Vector2 axis = to - from;
    const float lengthSquared = Dot(axis, axis);
    // Projects the point onto the line between the two ends, so colour is constant across it: from
    // (0, 0) to (10, 0), the point (5, 7) gives 50 / 100 = 0.5. Beyond the ends the end colours
    // continue, and coinciding ends give fromColor.
    const float t = lengthSquared > 0 ? Mathf::Clamp01(Dot(point - from, axis) / lengthSquared) : 0.0f;
    return Color::Lerp(fromColor, toColor, t);
}

// ---- pixels ----------------------------------------------------------------------------------------

PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(static_cast<size_t>(_width) * _height * 4) {
    // Negative dimensions have already become 0 here. The buffer's size is computed from _width
    // and _height, so both must be declared before _bytes in the class.
    Clear(fill);
}

Rgba8 PixelCanvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    // Four bytes per pixel, row after row. The cast to size_t comes before the multiplication, so
    // large canvases do not overflow int.
    const uint8_t* p = &_bytes[(static_cast<size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelCanvas::SetPixel(int x, int y, Rgba8 value) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_bytes[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void PixelCanvas::BlendPixel(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const float sa = Mathf::Clamp01(color.a * coverage);
    if (sa <= 0) return;
    const Color dst = GetPixel(x, y).ToColor();
    // Source-over blending with colours not premultiplied by alpha. Over an opaque pixel, outA is
    // 1 and this is a plain mix; over a clear one, keep is 0 and the new colour is stored undimmed
    // with alpha sa. The early return guarantees sa > 0, so the divisions by outA are defined.
    const float keep = dst.a * (1 - sa);
    const float outA = sa + keep;
    const Color out{(color.r * sa + dst.r * keep) / outA, (color.g * sa + dst.g * keep) / outA,
                    (color.b * sa + dst.b * keep) / outA, outA};
    SetPixel(x, y, Rgba8::From(out));
}

// ---- shapes ----------------------------------------------------------------------------------------

template <typename Distance>
void PixelCanvas::FillShape(Rect bounds, const Paint& paint, Distance signedDistance) {
    // One pixel of margin catches the soft edge just outside the outline.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
    // Clipping to the canvas here spares the loops pixels that could not be stored. The bounds
    // must enclose the whole shape, as nothing beyond them and their margin is painted.
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(bounds.x + bounds.width + 1)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(bounds.y + bounds.height + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 centre{x + 0.5f, y + 0.5f};
            // The edge is one pixel wide and centred on the outline: distance -0.5 gives full
            // coverage, 0 gives half and 0.5 gives none.
            const float coverage = Mathf::Clamp01(0.5f - signedDistance(centre));
            if (coverage > 0) BlendPixel(x, y, paint.At(centre), coverage);
        }
    }
}

void PixelCanvas::Clear(Color color) {
    const Rgba8 value = Rgba8::From(color);
    for (size_t i = 0; i < _bytes.size(); i += 4) {
        _bytes[i] = value.r;
        _bytes[i + 1] = value.g;
        _bytes[i + 2] = value.b;
        _bytes[i + 3] = value.a;
    }
}

// Edges on whole coordinates stay crisp, since the nearest pixel centres lie 0.5 to either side
// and get coverage 1 and 0; fractional edges come out soft.
void PixelCanvas::FillRect(Rect rect, const Paint& paint) { FillRoundedRect(rect, 0, paint); }

void PixelCanvas::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
    if (rect.width <= 0 || rect.height <= 0) return;
    FillShape(rect, paint, [&](Vector2 p) { return RoundedBoxDistance(p, rect, radius); });
}

void PixelCanvas::FillCircle(Vector2 center, float radius, const Paint& paint) {
    if (radius <= 0) return;
    FillShape(Bounds(center, {radius, radius}), paint, [&](Vector2 p) { return Length(p - center) - radius; });
}

void PixelCanvas::FillEllipse(Vector2 center, Vector2 radii, const Paint& paint) {
    if (radii.x <= 0 || radii.y <= 0) return;
    FillShape(Bounds(center, radii), paint, [&](Vector2 p) {
        // Distance estimate from the implicit equation, exact on the axes and close elsewhere.
        const Vector2 d = p - center;
        // With radii (10, 5) and d = (12, 0), k0 is 1.2 and k1 is 0.12, so the distance is 1.2 *
        // 0.2 / 0.12 = 2. At the centre k1 is 0, and the shorter radius is used instead.
        const float k0 = Length({d.x / radii.x, d.y / radii.y});
        const float k1 = Length({d.x / (radii.x * radii.x), d.y / (radii.y * radii.y)});
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
    });
}

void PixelCanvas::Ring(Vector2 center, float radius, float thickness, const Paint& paint) {
    if (thickness <= 0) return;
    // The band straddles the radius: radius 20 with thickness 4 covers 18 to 22.
    const float outer = radius + thickness / 2;
    FillShape(Bounds(center, {outer, outer}), paint,
              [&](Vector2 p) { return std::fabs(Length(p - center) - radius) - thickness / 2; });
}

void PixelCanvas::Line(Vector2 from, Vector2 to, float thickness, const Paint& paint) {
    if (thickness <= 0) return;
    const float half = thickness / 2;
    const Rect bounds{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
                      std::fabs(to.x - from.x) + thickness, std::fabs(to.y - from.y) + thickness};
    FillShape(bounds, paint, [&](Vector2 p) { return DistanceToSegment(p, from, to) - half; });
}

// Finds the size of the distance from the nearest edge and its sign from the winding number. The
// modulo joins the last point to the first, so callers need not repeat it.
void PixelCanvas::FillPolygon(std::span<const Vector2> points, const Paint& paint) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const auto& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    FillShape({x0, y0, x1 - x0, y1 - y0}, paint, [&](Vector2 p) {
        float nearest = INFINITY;
        int winding = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector2 a = points[i], b = points[(i + 1) % points.size()];
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            // Including one end of an edge and not the other counts a vertex shared by two edges
            // once, and leaves horizontal edges out. Edges going up and down change the count in
            // opposite directions, so outside points end at 0, and either point order works
            // because any non-zero count is inside.
            if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
            if (a.y > p.y && b.y <= p.y && side < 0) --winding;
        }
        return winding != 0 ? -nearest : nearest;
    });
}

void PixelCanvas::FillLinearGradient(Rect rect, Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    FillRect(rect, Paint::Linear(from, fromColor, to, toColor));
}

// ---- whole-picture operations ----------------------------------------------------------------------

void PixelCanvas::Desaturate(float amount) {
    amount = Mathf::Clamp01(amount);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color c = GetPixel(x, y).ToColor();
            const float grey = Luminance(c);
            // Alpha is put back explicitly, so only the colour fades: pure red at amount 1 becomes
            // grey 0.299.
            SetPixel(x, y, Rgba8::From(Color::Lerp(c, {grey, grey, grey, c.a}, amount).WithAlpha(c.a)));
        }
    }
}

void PixelCanvas::Multiply(Color tint) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, Rgba8::From(GetPixel(x, y).ToColor() * tint));
}

void PixelCanvas::Recolor(Color target) {
    const Color black{0, 0, 0, 1}, white = Color::white();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color c = GetPixel(x, y).ToColor();
            const float brightness = Luminance(c);
            // Dark pixels run from black to the target and light ones from the target to white,
            // meeting at 0.5. Brightness 0.25 lands halfway to black and 0.75 halfway to white, so
            // shading survives while the original hue is lost.
            const Color mapped = brightness < 0.5f ? Color::Lerp(black, target, brightness * 2)
                                                   : Color::Lerp(target, white, (brightness - 0.5f) * 2);
            SetPixel(x, y, Rgba8::From(mapped.WithAlpha(c.a)));
        }
    }
}

void PixelCanvas::ShiftHue(float degrees) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color c = GetPixel(x, y).ToColor();
            Hsv hsv = ToHsv(c);
            // The sum may leave 0..360, as FromHsv wraps it. Greys keep their colour because their
            // saturation is 0.
            hsv.h += degrees;
            SetPixel(x, y, Rgba8::From(FromHsv(hsv, c.a)));
        }
    }
}

Color PixelCanvas::Sample(Vector2 point) const {
    // Mix premultiplied so that clear neighbours do not darken the edge of a shape.
    const float fx = point.x - 0.5f, fy = point.y - 0.5f;
    // The half-pixel shift puts pixel centres on whole numbers: x = 2.5 gives ix = 2 and tx = 0,
    // so pixel 2 is returned unmixed. floor is needed because a plain cast would round -0.5 up to
    // 0.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - ix, ty = fy - iy;
    float r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // Repeats the border pixels beyond the edge. The clamp needs at least one column and
            // one row, so Blit returns early for an empty source.
            const int sx = std::clamp(ix + i, 0, _width - 1), sy = std::clamp(iy + j, 0, _height - 1);
            const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            const Color c = GetPixel(sx, sy).ToColor();
            r += c.r * c.a * w;
            g += c.g * c.a * w;
            b += c.b * c.a * w;
            a += c.a * w;
        }
    }
    // Divides the alpha back out: halfway between opaque red and a clear pixel, r and a are both
    // 0.5, giving full red at alpha 0.5.
    return a > 0 ? Color{r / a, g / a, b / a, a} : Color::clear();
}

void PixelCanvas::Blit(const PixelCanvas& source, Rect dest, BlendMode mode, float opacity) {
    if (source.empty() || dest.width <= 0 || dest.height <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(dest.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(dest.y)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(dest.x + dest.width)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(dest.y + dest.height)));
    // Source pixels per destination pixel. Shrinking 100 to 50 gives 2, so the first centre 0.5
    // maps to 1.0, midway between source pixels 0 and 1.
    const float sx = source._width / dest.width, sy = source._height / dest.height;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 centre{x + 0.5f, y + 0.5f};
            // The loop bounds are rounded outwards, so this drops pixels whose centre lies
            // outside; unlike shapes, a picture's border is not softened.
            if (!dest.Contains(centre)) continue;
            const Color c = source.Sample({(centre.x - dest.x) * sx, (centre.y - dest.y) * sy});
            if (mode == BlendMode::Replace)
                SetPixel(x, y, Rgba8::From(c.WithAlpha(c.a * opacity)));
            else
                BlendPixel(x, y, c, opacity);
        }
    }
}

PixelCanvas PixelCanvas::Scaled(int width, int height) const {
    PixelCanvas out(width, height);
    // Replace copies alpha as it is instead of mixing with the new canvas's fill. The size is read
    // from out because its constructor has already turned negatives into 0, which Blit answers by
    // doing nothing.
    out.Blit(*this, {0, 0, static_cast<float>(out._width), static_cast<float>(out._height)}, BlendMode::Replace);
    return out;
}

}  // namespace Engine
