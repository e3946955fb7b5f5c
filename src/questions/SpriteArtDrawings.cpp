/*
 * Paints a set of pictures in code: balloons, a nesting doll, boards, cards and other props. Each
 * public function wraps its canvas in a Frame, which turns fractions of the canvas into pixels,
 * then lays shapes from back to front, so the order of the drawing calls decides what hides what.
 * Where a shape must be clipped, cut or faded as a whole, it is first painted on a temporary
 * canvas and then blitted over. Nothing is kept between calls: the scattered details come from
 * generators seeded with constants on each call. The pieces used by more than one step or picture
 * sit in the unnamed namespace.
 */
#include "questions/SpriteArtDrawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "questions/SpriteArt.h"

namespace Tavrix::Game::Utility::SpriteArt {

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rect;
using Engine::Rgba8;
using Engine::Vector2;

namespace {

// Fractions of a canvas to pixels: the drawings are authored on a unit square and scale to any size.
struct Frame {
    explicit Frame(const PixelCanvas& canvas)
        : w(static_cast<float>(canvas.width())), h(static_cast<float>(canvas.height())) {}
    // Plain scaling with no origin added, so it serves for offsets as well as positions: centre +
    // f.P(-0.07f, 0.07f) moves a point left and down by fractions of the canvas. Y grows downwards
    // throughout.
    Vector2 P(float fx, float fy) const { return {fx * w, fy * h}; }
    Rect R(float fx, float fy, float fw, float fh) const { return {fx * w, fy * h, fw * w, fh * h}; }
    float X(float f) const { return f * w; }
    float Y(float f) const { return f * h; }
    // Uses the shorter side, so on a 200 by 100 canvas S(0.1f) is 10 while X(0.1f) is 20. Circles
    // and line widths measured this way fit in both directions, but they do not follow positions
    // given by P when the canvas is stretched.
    float S(float f) const { return f * std::min(w, h); }  // lengths that must stay round
    float w, h;
};

// Channels are bytes from 0 to 255, while alpha is a fraction from 0 to 1.
constexpr Color Rgb(int r, int g, int b, float alpha = 1) { return Color::FromBytes(r, g, b).WithAlpha(alpha); }
// The blend target takes the colour's own alpha, so lightening or darkening a translucent colour
// leaves its transparency as it was.
Color Lighter(Color c, float t) { return Color::Lerp(c, Color::white().WithAlpha(c.a), t); }
Color Darker(Color c, float t) { return Color::Lerp(c, Color::black().WithAlpha(c.a), t); }

// Multiplies the layer's alpha by the mask's: what lies outside the mask's shape disappears.
void ClipTo(PixelCanvas& layer, const PixelCanvas& mask) {
    // Walks the layer's size and reads the mask at the same coordinates, so the two must match in
    // size; the caller here builds both from the canvas.
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            Rgba8 p = layer.GetPixel(x, y);
            // Adding 127 before dividing by 255 rounds to the nearest value instead of down. Full
            // alpha stays full: 255 * 255 + 127 is 65152, which divides to 255. A mask alpha of 0
            // gives 0, and partly covered edge pixels scale in between, so the clipped edge stays
            // smooth.
            p.a = static_cast<uint8_t>((p.a * mask.GetPixel(x, y).a + 127) / 255);
            layer.SetPixel(x, y, p);
        }
}

// A small deterministic sequence for scattering decorations (the same picture on every run).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : _state(seed) {}
    float Next() {  // 0..1
        // A linear congruential step; unsigned arithmetic wraps modulo 2^32 by definition, so
        // overflow here is intended and gives the same result on every platform.
        _state = _state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly. A float
        // holds any 24-bit integer exactly, so the result can be 0 but stays below 1. Seed 7 gives
        // about 0.239 first.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t _state;
};

// ---- pieces shared by several drawings -------------------------------------------------------------------

// The outline of a balloon's body: an egg, narrower towards the knot.
std::vector<Vector2> BalloonBody(Vector2 centre, Vector2 radii) {
    // The points go once round, starting at the right, and the last is not a repeat of the first;
    // the polygon fill joins them.
    std::vector<Vector2> points;
    constexpr int kCount = 64;
    for (int i = 0; i < kCount; ++i) {
        const float t = 2 * Engine::Mathf::PI * static_cast<float>(i) / kCount;
        // The sine is positive in the lower half, so only that half is narrowed and the upper half
        // stays a plain ellipse. At 45 degrees below the horizontal the factor is 1 - 0.18 *
        // 0.707, about 0.87. The two halves meet without a step because the factor is 1 at both
        // sides.
        const float narrowing = 1 - 0.18f * std::max(0.0f, std::sin(t));
        points.push_back({centre.x + radii.x * std::cos(t) * narrowing, centre.y + radii.y * std::sin(t)});
    }
    return points;
}

// A rubber balloon's body with its shading, highlight and knot (no string).
void PaintBalloonBody(PixelCanvas& canvas, Color color, Vector2 centre, Vector2 radii) {
    const Frame f(canvas);
    const auto body = BalloonBody(centre, radii);
    canvas.FillPolygon(body, color);
    const Vector2 lit = centre - Vector2{radii.x * 0.4f, radii.y * 0.5f};
    const Vector2 shade = centre + Vector2{radii.x * 0.8f, radii.y * 0.9f};
    canvas.FillPolygon(body, Engine::Paint::Linear(lit, Color::white().WithAlpha(0.28f), shade,
                                                   Color::black().WithAlpha(0.32f)));
    canvas.FillEllipse(centre + Vector2{-radii.x * 0.42f, -radii.y * 0.42f}, {radii.x * 0.2f, radii.y * 0.3f},
                       Color::white().WithAlpha(0.55f));
    canvas.FillCircle(centre + Vector2{-radii.x * 0.5f, -radii.y * 0.05f}, f.S(0.012f),
                      Color::white().WithAlpha(0.6f));
    // The lowest point of the body. The knot's upper corner reaches 0.01 of the height back above
    // it, so no gap opens between the knot and the body.
    const Vector2 tip{centre.x, centre.y + radii.y};
    const std::array<Vector2, 3> knot = {tip + Vector2{-f.X(0.035f), f.Y(0.04f)}, tip + Vector2{f.X(0.035f), f.Y(0.04f)},
                                         tip + Vector2{0, -f.Y(0.01f)}};
    canvas.FillPolygon(knot, Darker(color, 0.25f));
}

// The doll's silhouette: a round head on a rounder body.
struct DollShape {
    // Members are initialised in the order they are declared here, and the constructor's list
    // follows that order. All of them are in pixels.
    Vector2 headCentre, bodyCentre, bodyRadii;
    float headRadius, seam;

    explicit DollShape(const Frame& f)
        : headCentre(f.P(0.5f, 0.3f)), bodyCentre(f.P(0.5f, 0.65f)), bodyRadii{f.X(0.31f), f.Y(0.31f)},
          headRadius(f.S(0.21f)), seam(f.Y(0.5f)) {}
    // Draws both parts in one colour, enlarged by grow pixels on every side. The same routine
    // makes the dark outline, the red body and the clipping mask, so the three cannot drift apart
    // when the proportions change.
    void Fill(PixelCanvas& canvas, Color color, float grow = 0) const {
        canvas.FillCircle(headCentre, headRadius + grow, color);
        canvas.FillEllipse(bodyCentre, bodyRadii + Vector2{grow, grow}, color);
    }
};

void PaintDollFlower(PixelCanvas& canvas, const Frame& f, Vector2 centre) {
    // The leaves go down first, so the petals and the red middle lie over their inner ends.
    canvas.FillEllipse(centre + f.P(-0.07f, 0.07f), {f.X(0.05f), f.Y(0.025f)}, Rgb(67, 160, 71));
    canvas.FillEllipse(centre + f.P(0.07f, 0.07f), {f.X(0.05f), f.Y(0.025f)}, Rgb(67, 160, 71));
    for (int i = 0; i < 5; ++i) {
        // Subtracting a quarter turn puts the first petal straight above the centre. Petal centres
        // are about 0.053 apart and each petal has a radius of 0.032, so neighbours overlap into a
        // closed ring, and the middle drawn last fills the hole.
        const float t = 2 * Engine::Mathf::PI * static_cast<float>(i) / 5 - Engine::Mathf::PI / 2;
        canvas.FillCircle(centre + Vector2{std::cos(t), std::sin(t)} * f.S(0.045f), f.S(0.032f), Rgb(255, 179, 0));
    }
    canvas.FillCircle(centre, f.S(0.03f), Rgb(229, 57, 53));
}

// The whole doll, face and flowers included.
void PaintDollWhole(PixelCanvas& canvas, const DollShape& doll, const Frame& f) {
    const Color red = Rgb(211, 47, 47);
    // The enlarged dark copy must come before the red one: what remains visible of it is a rim
    // 0.012 wide around the doll.
    doll.Fill(canvas, Rgb(120, 20, 20), f.S(0.012f));
    doll.Fill(canvas, red);

    // Shading and the painted patterns stay inside the silhouette.
    PixelCanvas mask(canvas.width(), canvas.height());
    // The mask holds the doll at its normal size, without grow, so the patterns stop at the red
    // and leave the dark rim alone.
    doll.Fill(mask, Color::white());
    PixelCanvas layer(canvas.width(), canvas.height());
    // The layer starts as a separate canvas because clipping works on its alpha. Clipping the
    // target canvas instead would also wipe out what had already been painted there.
    layer.FillRect(f.R(0, 0, 1, 1), Engine::Paint::Linear(f.P(0.3f, 0.2f), Color::white().WithAlpha(0.18f),
                                                          f.P(0.85f, 0.95f), Color::black().WithAlpha(0.28f)));
    layer.FillEllipse(f.P(0.5f, 0.72f), {f.X(0.19f), f.Y(0.2f)}, Rgb(255, 248, 225));
    // The yellow band straddles the seam, from 0.486 to 0.514 of the height, so when the doll is
    // cut in two each half keeps a yellow edge.
    layer.FillRect({0, doll.seam - f.Y(0.014f), f.w, f.Y(0.028f)}, Rgb(255, 193, 7));
    // Both bands are drawn across the full width and left to the mask to trim, which makes their
    // ends follow the curve of the body.
    layer.FillRect({0, f.Y(0.93f), f.w, f.Y(0.03f)}, Rgb(255, 193, 7));
    // Clipping has to come after all the patterns are on the layer and before the blit; anything
    // added to the layer later would show outside the doll.
    ClipTo(layer, mask);
    canvas.Blit(layer, f.R(0, 0, 1, 1));
    PaintDollFlower(canvas, f, f.P(0.5f, 0.72f));

    // The face inside the headscarf.
    canvas.Ring(f.P(0.5f, 0.31f), f.S(0.128f), f.S(0.022f), Rgb(255, 193, 7));
    canvas.FillEllipse(f.P(0.5f, 0.31f), {f.X(0.118f), f.Y(0.118f)}, Rgb(255, 224, 189));
    // The hair is drawn over the top of the face and ends at 0.28 of the height, just above the
    // eyes, whose upper edge is near 0.292.
    canvas.FillEllipse(f.P(0.5f, 0.235f), {f.X(0.1f), f.Y(0.045f)}, Rgb(109, 76, 65));
    canvas.FillCircle(f.P(0.455f, 0.305f), f.S(0.013f), Rgb(40, 30, 30));
    canvas.FillCircle(f.P(0.545f, 0.305f), f.S(0.013f), Rgb(40, 30, 30));
    canvas.FillCircle(f.P(0.43f, 0.345f), f.S(0.022f), Rgb(244, 143, 177, 0.8f));
    canvas.FillCircle(f.P(0.57f, 0.345f), f.S(0.022f), Rgb(244, 143, 177, 0.8f));
    canvas.FillEllipse(f.P(0.5f, 0.37f), {f.X(0.022f), f.Y(0.011f)}, Rgb(198, 40, 40));
}

// The burst's rubber shards: jagged slivers pointing away from the centre.
void PaintShards(PixelCanvas& canvas, const Frame& f, float inner, float outer, float size, float alpha) {
    // The seed restarts on every call and each shard takes three numbers in a fixed order. So
    // shard number i keeps its angle and its relative distance in every frame, and the shards seem
    // to fly outwards. A shard whose distance draw is 0.5 sits at 0.23, then 0.35, then 0.44 over
    // the three frames that call this.
    Scatter scatter(7);
    constexpr int kShards = 9;
    for (int i = 0; i < kShards; ++i) {
        // Each shard owns a slice of 40 degrees and is shifted by less than 12 within it, so
        // neighbours stay more than 28 degrees apart and the ring looks irregular without
        // clumping.
        const float t = 2 * Engine::Mathf::PI * (static_cast<float>(i) + 0.3f * scatter.Next()) / kShards;
        const Vector2 out{std::cos(t), std::sin(t)};
        // The outward direction turned by a quarter, used for the shard's width.
        const Vector2 side{-out.y, out.x};
        const float r = f.S(inner + (outer - inner) * scatter.Next());
        const Vector2 base = f.P(0.5f, 0.42f) + out * r;
        const float s = f.S(size * (0.7f + 0.6f * scatter.Next()));
        // A four-cornered sliver with its long point outwards, 1.4 s against 0.3 s inwards. The
        // unequal sides, 0.5 and 0.6, keep it from looking like a neat kite.
        const std::array<Vector2, 4> shard = {base - side * (s * 0.5f), base + out * (s * 1.4f),
                                              base + side * (s * 0.6f), base - out * (s * 0.3f)};
        canvas.FillPolygon(shard, Color{0.92f, 0.92f, 0.92f, alpha});
    }
}

void PaintPuff(PixelCanvas& canvas, const Frame& f, float spread, float alpha) {
    // The puffs overlap on a layer of their own, so the cloud is evenly translucent.
    PixelCanvas cloud(canvas.width(), canvas.height());
    const Color smoke{0.85f, 0.85f, 0.85f, 1};
    cloud.FillCircle(f.P(0.5f, 0.42f), f.S(spread * 0.8f), smoke);
    // The fixed seed gives the same cloud on each call, only scaled by spread, so the smoke
    // appears to swell from frame to frame instead of changing shape. Its edge stays within 1.65
    // times spread of the centre.
    Scatter scatter(11);
    for (int i = 0; i < 7; ++i) {
        const float t = 2 * Engine::Mathf::PI * static_cast<float>(i) / 7;
        const Vector2 at = f.P(0.5f, 0.42f) + Vector2{std::cos(t), std::sin(t)} * f.S(spread * (0.7f + 0.3f * scatter.Next()));
        cloud.FillCircle(at, f.S(spread * (0.45f + 0.2f * scatter.Next())), smoke);
    }
    // The transparency is applied once here, to the finished cloud. Giving it to each circle
    // instead would darken the places where they overlap.
    canvas.Blit(cloud, f.R(0, 0, 1, 1), Engine::BlendMode::Over, alpha);
}

// A smooth curve through `points` (Catmull-Rom), `steps` segments between each pair.
std::vector<Vector2> SmoothCurve(std::span<const Vector2> points, int steps = 8) {
    // Needs at least one point, because the last one is read without a check. For n points the
    // result has (n - 1) * steps + 1 of them, for example 57 for 8 points with the default steps.
    std::vector<Vector2> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last points stand in for the neighbours missing at the two ends, so the
        // curve starts and finishes exactly on the given points.
        const Vector2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
        // Each stretch stops short of its end, where t would be 1, because the next stretch begins
        // with that same point; the final point is added after the loop.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / steps, t2 = t * t, t3 = t2 * t;
            // At t = 0 the expression reduces to p1 * 2 * 0.5, so the curve passes through each
            // given point. The slope there depends on the points on either side, which makes
            // neighbouring stretches join without a corner.
            curve.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                            0.5f);
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace

void PaintBalloon(PixelCanvas& canvas, Color color) {
    const Frame f(canvas);
    std::vector<Vector2> string;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        // One and a half waves. The sine is zero at both ends, so the string starts and finishes
        // on the centre line, running from 0.74 to 0.98 of the height.
        string.push_back(f.P(0.5f + 0.035f * std::sin(t * 3 * Engine::Mathf::PI), 0.74f + 0.24f * t));
    }
    Polyline(canvas, string, f.S(0.012f), Rgb(120, 120, 130));
    // Painted after the string so that the knot, which reaches down to 0.75, covers the string's
    // upper end at 0.74.
    PaintBalloonBody(canvas, color, f.P(0.5f, 0.38f), {f.X(0.29f), f.Y(0.33f)});
}

void PaintBall(PixelCanvas& canvas, Color color) {
    const Frame f(canvas);
    canvas.FillEllipse(f.P(0.5f, 0.9f), {f.X(0.3f), f.Y(0.045f)}, Color::black().WithAlpha(0.18f));
    const Vector2 centre = f.P(0.5f, 0.49f);
    const float radius = f.S(0.38f);
    canvas.FillCircle(centre, radius, color);
    // The shading is a second disc of the same size, white at the upper left and black at the
    // lower right, both translucent, so any base colour can be used. The highlights below are
    // measured from the radius and keep their place at any scale.
    canvas.FillCircle(centre, radius, Engine::Paint::Linear(centre - Vector2{radius, radius} * 0.5f,
                                                            Color::white().WithAlpha(0.25f),
                                                            centre + Vector2{radius, radius} * 0.75f,
                                                            Color::black().WithAlpha(0.4f)));
    // The ring's radius is drawn in by half of its 0.02 width, which keeps the dark rim at the
    // ball's edge.
    canvas.Ring(centre, radius - f.S(0.01f), f.S(0.02f), Color::black().WithAlpha(0.12f));
    canvas.FillEllipse(centre + Vector2{-radius * 0.36f, -radius * 0.42f}, {radius * 0.28f, radius * 0.18f},
                       Color::white().WithAlpha(0.6f));
    canvas.FillCircle(centre + Vector2{-radius * 0.45f, -radius * 0.46f}, radius * 0.07f, Color::white().WithAlpha(0.9f));
    canvas.FillEllipse(centre + Vector2{radius * 0.2f, radius * 0.7f}, {radius * 0.35f, radius * 0.1f},
                       Color::white().WithAlpha(0.12f));
}

void PaintTape(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Rect strip = f.R(0.002f, 0.18f, 0.996f, 0.66f);
    canvas.FillRoundedRect({strip.x, strip.y + f.Y(0.06f), strip.width, strip.height}, f.Y(0.12f),
                           Color::black().WithAlpha(0.2f));
    canvas.FillRoundedRect(strip, f.Y(0.12f), Rgb(190, 140, 0));
    // The inset uses fractions of the height in both directions, so the dark border is equally
    // thick on all four sides even on a very wide canvas.
    const Rect face{strip.x + f.Y(0.03f), strip.y + f.Y(0.03f), strip.width - f.Y(0.06f), strip.height - f.Y(0.06f)};
    canvas.FillRoundedRect(face, f.Y(0.1f), Engine::Paint::Linear({0, face.y}, Rgb(255, 225, 70),
                                                                  {0, face.y + face.height}, Rgb(250, 190, 20)));
    // The metal hook at the zero end.
    canvas.FillRoundedRect({0, strip.y - f.Y(0.04f), f.X(0.012f), strip.height + f.Y(0.08f)}, f.X(0.004f),
                           Rgb(144, 164, 174));

    // The zero mark and the nine mark, as fractions of the width. On a canvas 915 pixels wide they
    // fall at 30 and 900, which makes one numbered section about 96.7 pixels. Anything placed
    // along the tape must use the same two ends to line up with the marks.
    const float first = f.X(30.0f / 915), last = f.X(900.0f / 915);
    const Color ink = Rgb(33, 33, 33);
    constexpr int kSections = 9, kSteps = 10;
    // The loop includes its upper bound, because 90 intervals need 91 marks.
    for (int i = 0; i <= kSections * kSteps; ++i) {
        // Each position is worked out from the index, not by adding a step, so rounding errors do
        // not build up along the tape.
        const float x = first + (last - first) * static_cast<float>(i) / (kSections * kSteps);
        // Every tenth mark is major and every fifth is middle. A major mark also passes the middle
        // test, so the major case must be checked first below: i = 45 is middle, i = 50 is major.
        const bool major = i % kSteps == 0, middle = i % (kSteps / 2) == 0;
        const float length = face.height * (major ? 0.5f : middle ? 0.32f : 0.2f);
        canvas.Line({x, face.y}, {x, face.y + length}, major ? f.Y(0.035f) : f.Y(0.02f), ink);
        if (!major) continue;
        // Builds a single character, which works only while the section number has one digit; with
        // nine sections the last label is 9.
        const std::string digit(1, static_cast<char>('0' + i / kSteps));
        const float height = face.height * 0.34f;
        // Digits sit right of their mark; the last one left of it, to stay on the tape.
        const float left = i == kSections * kSteps ? x - StrokeTextWidth(digit, height) - f.Y(0.05f) : x + f.Y(0.05f);
        StrokeText(canvas, digit, {left, face.y + face.height * 0.55f}, height, f.Y(0.035f), ink);
    }
}

void PaintNestingDoll(PixelCanvas& canvas, DollPart part) {
    const Frame f(canvas);
    const DollShape doll(f);
    // The doll is painted on a canvas of its own because the cut below erases pixels, and that
    // must not touch the caller's background.
    PixelCanvas whole(canvas.width(), canvas.height());
    PaintDollWhole(whole, doll, f);
    if (part == DollPart::Whole) {
        canvas.Blit(whole, f.R(0, 0, 1, 1));
        return;
    }
    // Rounded once to a whole row, so both halves are cut at the same place. At a height of 101
    // the seam is 50.5 and becomes row 51.
    const int seam = static_cast<int>(std::lround(doll.seam));
    // The two tests are exact opposites. With the seam at row 51 the top keeps rows 0 to 50 and
    // the bottom keeps 51 onwards, so stacking the halves neither doubles nor loses a row.
    EraseWhere(whole, [&](Rgba8, int, int y) { return part == DollPart::Top ? y >= seam : y < seam; });
    if (part == DollPart::Bottom) {
        // The base's rim stands above the seam, inside the lid's outline: hidden while the lid is on.
        const Rect rim{f.X(0.25f), doll.seam - f.Y(0.045f), f.X(0.5f), f.Y(0.05f)};
        // The rim goes straight onto the target before the cut doll. It reaches 0.005 of the
        // height below the seam, where the doll's lower half then covers it, so no slit shows
        // between them.
        canvas.FillRoundedRect(rim, f.Y(0.012f), Rgb(239, 214, 170));
        canvas.FillEllipse({f.X(0.5f), rim.y + f.Y(0.006f)}, {f.X(0.235f), f.Y(0.018f)}, Rgb(93, 64, 55));
    }
    canvas.Blit(whole, f.R(0, 0, 1, 1));
}

void PaintAnswerCard(PixelCanvas& canvas) {
    const Frame f(canvas);
    const float radius = f.S(0.28f);
    // Three translucent layers, the largest first. They stack, so the shadow is faint at 0.06 on
    // its outer edge and reaches about 0.17 where all three overlap, which looks like a soft blur.
    // The shadow sits 0.05 of the height lower than the card.
    for (int i = 3; i >= 1; --i) {
        const float grow = f.S(0.012f) * static_cast<float>(i);
        canvas.FillRoundedRect({f.X(0.02f) - grow, f.Y(0.1f) - grow, f.X(0.96f) + 2 * grow, f.Y(0.84f) + 2 * grow},
                               radius + grow, Color::black().WithAlpha(0.06f));
    }
    canvas.FillRoundedRect(f.R(0.02f, 0.05f, 0.96f, 0.84f), radius, Rgb(176, 190, 214));
    const float rim = f.S(0.025f);
    // The corner radius shrinks by the same amount as the sides move in, which keeps the grey rim
    // equally wide round the corners.
    canvas.FillRoundedRect({f.X(0.02f) + rim, f.Y(0.05f) + rim, f.X(0.96f) - 2 * rim, f.Y(0.84f) - 2 * rim}, radius - rim,
                           Engine::Paint::Linear(f.P(0, 0.05f), Color::white(), f.P(0, 0.89f), Rgb(232, 238, 250)));
}

void PaintBackdrop(PixelCanvas& canvas) {
    const Frame f(canvas);
    canvas.FillLinearGradient(f.R(0, 0, 1, 1), f.P(0, 0), Rgb(129, 212, 250), f.P(0, 1), Rgb(225, 245, 254));
    Scatter scatter(3);
    // Faint, soft discs kept to the upper part of the picture: their centres stop at 0.8 of the
    // height.
    for (int i = 0; i < 26; ++i) {
        const Vector2 at = f.P(scatter.Next(), scatter.Next() * 0.8f);
        canvas.FillCircle(at, f.S(0.02f + 0.06f * scatter.Next()), Color::white().WithAlpha(0.08f + 0.1f * scatter.Next()));
    }
    // Both outlines begin at the lower left corner and end at the lower right one, so the fill
    // closes along the bottom edge and covers everything below the wavy line.
    std::vector<Vector2> far{f.P(0, 1)}, near{f.P(0, 1)};
    for (int i = 0; i <= 32; ++i) {
        const float t = static_cast<float>(i) / 32;
        far.push_back(f.P(t, 0.8f - 0.05f * std::sin(t * 2 * Engine::Mathf::PI + 1)));
        near.push_back(f.P(t, 0.88f - 0.04f * std::sin(t * 3 * Engine::Mathf::PI)));
    }
    far.push_back(f.P(1, 1));
    near.push_back(f.P(1, 1));
    // The far hills must be filled first; the near ones are translucent too and let a little of
    // them through.
    canvas.FillPolygon(far, Rgb(174, 213, 129, 0.7f));
    canvas.FillPolygon(near, Rgb(139, 195, 74, 0.8f));
}

void PaintChalkboard(PixelCanvas& canvas) {
    const Frame f(canvas);
    canvas.FillRoundedRect(f.R(0.04f, 0.14f, 0.92f, 0.7f), f.S(0.03f), Rgb(141, 90, 52));
    canvas.FillRoundedRect(f.R(0.04f, 0.14f, 0.92f, 0.7f), f.S(0.03f),
                           Engine::Paint::Linear(f.P(0, 0.14f), Color::white().WithAlpha(0.15f), f.P(0, 0.84f),
                                                 Color::black().WithAlpha(0.15f)));
    // A slate wiped clean: a question writes its own words on it, in dark ink on the pale slate.
    canvas.FillRect(f.R(0.09f, 0.19f, 0.82f, 0.56f),
                    Engine::Paint::Linear(f.P(0.1f, 0.2f), Rgb(220, 232, 222), f.P(0.9f, 0.75f), Rgb(196, 214, 200)));
    // The ledge comes before the chalk and the eraser. Both of them reach down to 0.805, just past
    // the ledge's top at 0.8, so they rest on it without a gap.
    canvas.FillRoundedRect(f.R(0.06f, 0.8f, 0.88f, 0.05f), f.S(0.01f), Rgb(109, 68, 38));
    canvas.FillRoundedRect(f.R(0.2f, 0.77f, 0.1f, 0.035f), f.S(0.01f), Rgb(250, 250, 250));
    canvas.FillRoundedRect(f.R(0.64f, 0.755f, 0.15f, 0.05f), f.S(0.008f), Rgb(121, 134, 203));
}

void PaintWhiteboard(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Color metal = Rgb(144, 152, 160);
    // The legs start at 0.7, behind the board, which ends at 0.72 and is drawn next, so their
    // upper ends are hidden.
    canvas.Line(f.P(0.3f, 0.7f), f.P(0.2f, 0.97f), f.S(0.03f), metal);
    canvas.Line(f.P(0.7f, 0.7f), f.P(0.8f, 0.97f), f.S(0.03f), metal);
    canvas.FillRoundedRect(f.R(0.05f, 0.08f, 0.9f, 0.64f), f.S(0.025f), Rgb(176, 184, 192));
    canvas.FillRect(f.R(0.08f, 0.11f, 0.84f, 0.58f),
                    Engine::Paint::Linear(f.P(0.1f, 0.1f), Color::white(), f.P(0.9f, 0.7f), Rgb(236, 239, 241)));
    // Clean: a question writes its own words on it.
    canvas.FillRoundedRect(f.R(0.1f, 0.7f, 0.8f, 0.04f), f.S(0.01f), metal);
    canvas.FillRoundedRect(f.R(0.22f, 0.675f, 0.14f, 0.03f), f.S(0.01f), Rgb(30, 136, 229));
    canvas.FillRoundedRect(f.R(0.42f, 0.675f, 0.14f, 0.03f), f.S(0.01f), Rgb(229, 57, 53));
}

void PaintCube(PixelCanvas& canvas) {
    const Frame f(canvas);
    // Seven corners describe the whole cube, and the three visible faces share the middle one.
    // Moving a corner here moves the faces and the edges together.
    const Vector2 top = f.P(0.5f, 0.1f), left = f.P(0.14f, 0.3f), right = f.P(0.86f, 0.3f), middle = f.P(0.5f, 0.5f);
    const Vector2 lowLeft = f.P(0.14f, 0.72f), lowRight = f.P(0.86f, 0.72f), bottom = f.P(0.5f, 0.92f);
    const std::array<Vector2, 4> topFace = {top, right, middle, left};
    const std::array<Vector2, 4> leftFace = {left, middle, bottom, lowLeft};
    const std::array<Vector2, 4> rightFace = {middle, right, lowRight, bottom};
    canvas.FillPolygon(topFace, Engine::Paint::Linear(top, Rgb(144, 202, 249), middle, Rgb(100, 181, 246)));
    canvas.FillPolygon(leftFace, Engine::Paint::Linear(left, Rgb(33, 150, 243), bottom, Rgb(30, 136, 229)));
    canvas.FillPolygon(rightFace, Engine::Paint::Linear(middle, Rgb(21, 101, 192), lowRight, Rgb(13, 71, 161)));
    const Color edge = Rgb(13, 50, 110);
    const float thick = f.S(0.016f);
    // A walk round the six outer corners that returns to the first to close the line. The three
    // inner edges from the middle corner are drawn separately, and all of the lines come after the
    // fills so that no face covers half of an edge.
    const std::array<Vector2, 7> outline = {top, right, lowRight, bottom, lowLeft, left, top};
    Polyline(canvas, outline, thick, edge);
    canvas.Line(left, middle, thick, edge);
    canvas.Line(middle, right, thick, edge);
    canvas.Line(middle, bottom, thick, edge);
}

void PaintTriangles(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Vector2 a = f.P(0.5f, 0.08f), b = f.P(0.06f, 0.88f), c = f.P(0.94f, 0.88f);
    // Midpoints of the sides. Joining them splits the big triangle into four equal ones.
    const Vector2 ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
    const std::array<Vector2, 3> whole = {a, c, b}, inner = {ab, ca, bc};
    canvas.FillPolygon(whole, Rgb(255, 236, 179));
    canvas.FillPolygon(inner, Rgb(255, 204, 128));
    const Color ink = Rgb(40, 53, 147);
    const float thick = f.S(0.02f);
    const std::array<Vector2, 4> outline = {a, c, b, a}, middle = {ab, ca, bc, ab};
    Polyline(canvas, outline, thick, ink);
    Polyline(canvas, middle, thick, ink);
    // From the apex to the middle of the base. Both lie at half the width, so the line is upright
    // and also cuts the inner triangle in two.
    canvas.Line(a, bc, thick, ink);
}

void PaintThreeColours(PixelCanvas& canvas) {
    const Frame f(canvas);
    const std::array<Color, 3> colours = {Rgb(229, 57, 53), Rgb(253, 216, 53), Rgb(30, 136, 229)};
    for (int i = 0; i < 3; ++i) {
        // Stripes start at 0.1, 0.38 and 0.66 and are 0.24 wide, so the gaps are 0.04 and the last
        // one ends at 0.9, matching the left margin.
        const Rect stripe = f.R(0.1f + 0.28f * static_cast<float>(i), 0.12f, 0.24f, 0.76f);
        canvas.FillRoundedRect({stripe.x + f.X(0.015f), stripe.y + f.Y(0.02f), stripe.width, stripe.height}, f.S(0.06f),
                               Color::black().WithAlpha(0.18f));
        canvas.FillRoundedRect(stripe, f.S(0.06f), colours[i]);
        canvas.FillRoundedRect({stripe.x + f.X(0.03f), stripe.y + f.Y(0.04f), f.X(0.05f), stripe.height * 0.5f}, f.S(0.025f),
                               Color::white().WithAlpha(0.3f));
    }
}

void PaintDozurArur(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Color skin = Rgb(126, 87, 194), belly = Rgb(209, 196, 233), orange = Rgb(255, 143, 0);
    // Feet, arms and horns are drawn before the body so that it overlaps the places where they
    // join it.
    canvas.FillEllipse(f.P(0.36f, 0.9f), {f.X(0.1f), f.Y(0.05f)}, orange);
    canvas.FillEllipse(f.P(0.64f, 0.9f), {f.X(0.1f), f.Y(0.05f)}, orange);
    canvas.Line(f.P(0.2f, 0.6f), f.P(0.07f, 0.5f), f.S(0.04f), skin);
    canvas.Line(f.P(0.8f, 0.6f), f.P(0.93f, 0.72f), f.S(0.04f), skin);
    const std::array<Vector2, 3> hornLeft = {f.P(0.28f, 0.36f), f.P(0.38f, 0.3f), f.P(0.18f, 0.16f)};
    const std::array<Vector2, 3> hornRight = {f.P(0.62f, 0.3f), f.P(0.72f, 0.36f), f.P(0.82f, 0.16f)};
    canvas.FillPolygon(hornLeft, orange);
    canvas.FillPolygon(hornRight, orange);
    const Vector2 centre = f.P(0.5f, 0.6f);
    // A dark ellipse 0.02 larger than the next one in each direction, left showing as an outline.
    canvas.FillEllipse(centre, {f.X(0.33f), f.Y(0.3f)}, Rgb(81, 45, 168));
    canvas.FillEllipse(centre, {f.X(0.31f), f.Y(0.28f)},
                       Engine::Paint::Linear(f.P(0.3f, 0.35f), Lighter(skin, 0.2f), f.P(0.7f, 0.85f), skin));
    canvas.FillEllipse(f.P(0.5f, 0.7f), {f.X(0.18f), f.Y(0.15f)}, belly);
    const std::array<Vector2, 5> spots = {f.P(0.27f, 0.5f), f.P(0.74f, 0.48f), f.P(0.3f, 0.72f), f.P(0.72f, 0.7f),
                                          f.P(0.62f, 0.38f)};
    for (const Vector2 spot : spots) canvas.FillCircle(spot, f.S(0.03f), Rgb(205, 220, 57));
    // A wide grin with one tooth.
    std::vector<Vector2> grin;
    // The angle covers half a turn, giving the lower half of an ellipse from x = 0.37 to 0.63. The
    // fill closes it with a straight upper lip at 0.6, and the tooth hangs from that line.
    for (int i = 0; i <= 16; ++i) {
        const float t = Engine::Mathf::PI * static_cast<float>(i) / 16;
        grin.push_back(f.P(0.5f - 0.13f * std::cos(t), 0.6f + 0.08f * std::sin(t)));
    }
    canvas.FillPolygon(grin, Rgb(74, 20, 60));
    const std::array<Vector2, 3> tooth = {f.P(0.45f, 0.6f), f.P(0.51f, 0.6f), f.P(0.48f, 0.645f)};
    canvas.FillPolygon(tooth, Color::white());
    // Three eyes on stalks, each looking its own way.
    const std::array<std::pair<Vector2, Vector2>, 3> eyes = {{{f.P(0.37f, 0.4f), f.P(0.3f, 0.2f)},
                                                             {f.P(0.5f, 0.36f), f.P(0.5f, 0.12f)},
                                                             {f.P(0.63f, 0.4f), f.P(0.7f, 0.2f)}}};
    // Pupil offsets, scaled below by 0.025. The longest has a length of about 1.04, so a pupil of
    // radius 0.03 reaches at most about 0.056 from the centre and stays inside the white of 0.065.
    // Longer values could push it over the rim.
    const std::array<Vector2, 3> looks = {Vector2{-1, 0.3f}, Vector2{0.3f, 0.8f}, Vector2{0.8f, -0.4f}};
    for (size_t i = 0; i < eyes.size(); ++i) {
        canvas.Line(eyes[i].first, eyes[i].second, f.S(0.035f), skin);
        canvas.FillCircle(eyes[i].second, f.S(0.075f), Rgb(49, 27, 146));
        canvas.FillCircle(eyes[i].second, f.S(0.065f), Color::white());
        canvas.FillCircle(eyes[i].second + looks[i] * f.S(0.025f), f.S(0.03f), Rgb(33, 33, 33));
        // The glint is offset from the pupil, not from the eyeball, so it moves with the gaze.
        canvas.FillCircle(eyes[i].second + looks[i] * f.S(0.025f) + Vector2{-f.S(0.01f), -f.S(0.01f)}, f.S(0.009f),
                          Color::white());
    }
}

void PaintMatchSticks(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Vector2 foot = f.P(0.5f, 0.95f);
    // Degrees from the vertical, positive to the right. Near the foot the sticks are closer
    // together than they are wide, so each one partly covers the one before it, and the order of
    // this list decides which lies on top.
    constexpr std::array<float, 5> kAngles = {-34, -17, 0, 17, 34};
    for (const float degrees : kAngles) {
        const float t = degrees * Engine::Mathf::Deg2Rad;
        // A zero angle gives (0, -1), straight up, because y grows downwards. On a square canvas
        // the 34 degree match has its tip near (0.94, 0.30).
        const Vector2 direction{std::sin(t), -std::cos(t)};
        const Vector2 tip = foot + direction * f.S(0.78f);
        const Vector2 base = foot + direction * f.S(0.05f);
        // A wide dark line with a narrower light one over it leaves a thin edge along both sides
        // of the stick.
        canvas.Line(base, tip, f.S(0.05f), Rgb(161, 120, 68));
        canvas.Line(base, tip, f.S(0.035f), Rgb(240, 205, 140));
        canvas.Line(tip - direction * f.S(0.02f), tip + direction * f.S(0.03f), f.S(0.075f), Rgb(183, 28, 28));
        canvas.FillCircle(tip + direction * f.S(0.02f) + Vector2{-f.S(0.012f), 0}, f.S(0.012f),
                          Color::white().WithAlpha(0.5f));
    }
}

void PaintStaircase(PixelCanvas& canvas) {
    const Frame f(canvas);
    constexpr int kSteps = 5;
    // Each step is 0.16 wide and 0.14 high in fractions of the canvas.
    const float run = 0.8f / kSteps, rise = 0.7f / kSteps;
    std::vector<Vector2> outline{f.P(0.1f, 0.92f)};
    // Every step adds the top of its riser and the far end of its tread. The first gives (0.1,
    // 0.78) and (0.26, 0.78), the last ends at (0.9, 0.22), and the point after the loop drops to
    // the floor to close the shape.
    for (int i = 0; i < kSteps; ++i) {
        const float x = 0.1f + run * static_cast<float>(i), y = 0.92f - rise * static_cast<float>(i + 1);
        outline.push_back(f.P(x, y));
        outline.push_back(f.P(x + run, y));
    }
    outline.push_back(f.P(0.9f, 0.92f));
    canvas.FillPolygon(outline, Engine::Paint::Linear(f.P(0.1f, 0.9f), Rgb(161, 136, 127), f.P(0.9f, 0.2f),
                                                      Rgb(215, 204, 200)));
    for (int i = 0; i < kSteps; ++i) {
        const float x = 0.1f + run * static_cast<float>(i), y = 0.92f - rise * static_cast<float>(i + 1);
        canvas.FillRect(f.R(x, y, run, 0.025f), Rgb(121, 85, 72));
        canvas.Line(f.P(x + run * 0.5f, y), f.P(x + run * 0.5f, y - 0.2f), f.S(0.014f), Rgb(96, 125, 139));
    }
    // Runs from the top of the first post at (0.18, 0.58) to the top of the last at (0.82, 0.02).
    // Its slope equals rise over run, so it meets the posts in between as well; the 0.2 must match
    // the post height above.
    canvas.Line(f.P(0.1f + run * 0.5f, 0.92f - rise - 0.2f),
                f.P(0.1f + run * (kSteps - 0.5f), 0.92f - rise * kSteps - 0.2f), f.S(0.025f), Rgb(69, 90, 100));
}

void PaintDialPad(PixelCanvas& canvas) {
    const Frame f(canvas);
    canvas.FillRoundedRect(f.R(0.12f, 0.03f, 0.76f, 0.94f), f.S(0.08f), Rgb(55, 71, 79));
    constexpr std::string_view kKeys = "123456789*0#";
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // Three keys to a row, in the order of the string. Index 10, the zero, lands in column 1
        // of row 3, with its centre at (0.5, 0.855).
        const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        const Vector2 centre = f.P(0.29f + 0.21f * col, 0.15f + 0.235f * row);
        canvas.FillCircle(centre, f.S(0.09f), Rgb(236, 239, 241));
        const float height = f.S(0.09f);
        const std::string_view key = kKeys.substr(i, 1);
        // The label is centred by its measured width, since characters need not be equally wide.
        StrokeText(canvas, key, {centre.x - StrokeTextWidth(key, height) / 2, centre.y - height / 2}, height,
                   f.S(0.017f), Rgb(38, 50, 56));
    }
}

void PaintWeight(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Color iron = Rgb(69, 79, 91);
    // The handle is a full ring; the body drawn next hides its lower part, so only the arch stands
    // out.
    canvas.Ring(f.P(0.5f, 0.28f), f.S(0.15f), f.S(0.08f), Darker(iron, 0.2f));
    const std::array<Vector2, 4> body = {f.P(0.25f, 0.34f), f.P(0.75f, 0.34f), f.P(0.92f, 0.9f), f.P(0.08f, 0.9f)};
    canvas.FillPolygon(body, Engine::Paint::Linear(f.P(0.2f, 0.34f), Lighter(iron, 0.15f), f.P(0.8f, 0.9f),
                                                   Darker(iron, 0.3f)));
    canvas.FillRect(f.R(0.06f, 0.88f, 0.88f, 0.05f), Darker(iron, 0.4f));
    const float height = f.Y(0.17f);
    // Measured at the same height that is used for drawing; a different height here would put the
    // label off centre.
    const float width = StrokeTextWidth("10KG", height);
    StrokeText(canvas, "10KG", {f.X(0.5f) - width / 2, f.Y(0.53f)}, height, f.S(0.025f), Rgb(207, 216, 220));
}

void PaintPlaceholderCard(PixelCanvas& canvas) {
    const Frame f(canvas);
    canvas.FillRoundedRect(f.R(0.06f, 0.06f, 0.88f, 0.88f), f.S(0.14f), Rgb(120, 144, 156));
    // Inset by 0.03 on each side with a slightly smaller corner radius, so the darker card behind
    // it shows as a border.
    canvas.FillRoundedRect(f.R(0.09f, 0.09f, 0.82f, 0.82f), f.S(0.12f),
                           Engine::Paint::Linear(f.P(0, 0.1f), Rgb(236, 239, 241), f.P(0, 0.9f), Rgb(207, 216, 220)));
}

void PaintDressForm(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Color wood = Rgb(109, 76, 65);
    // The stand is painted first, and the torso covers the upper end of the pole.
    canvas.Line(f.P(0.5f, 0.7f), f.P(0.5f, 0.92f), f.S(0.03f), wood);
    canvas.Line(f.P(0.5f, 0.9f), f.P(0.3f, 0.97f), f.S(0.025f), wood);
    canvas.Line(f.P(0.5f, 0.9f), f.P(0.7f, 0.97f), f.S(0.025f), wood);

    // One side of the torso, neck to hem; the other side is its mirror image.
    constexpr std::array<Vector2, 8> kSide = {Vector2{0.56f, 0.09f}, {0.6f, 0.14f},  {0.75f, 0.19f}, {0.73f, 0.31f},
                                              {0.62f, 0.46f},        {0.7f, 0.6f},   {0.68f, 0.72f}, {0.5f, 0.74f}};
    std::vector<Vector2> side;
    for (const Vector2 p : kSide) side.push_back(f.P(p.x, p.y));
    std::vector<Vector2> outline = SmoothCurve(side);
    // Goes back up the curve while appending, so the outline runs down the right side and up the
    // left without crossing itself. The start index is taken before anything is added, so only the
    // original 57 points are mirrored and the total is 114. The countdown form of the test lets an
    // unsigned index stop cleanly after 0.
    for (size_t i = outline.size(); i-- > 0;) outline.push_back({f.w - outline[i].x, outline[i].y});
    canvas.FillPolygon(outline, Rgb(141, 110, 99));
    // Shrinks the outline to 96 percent about a point inside the torso, so the darker shape
    // already filled shows as an edge. A point at x = 0.75 moves to 0.74. This overwrites the
    // outline, so the full-size fill must come first.
    for (Vector2& p : outline) p = f.P(0.5f, 0.42f) + (p - f.P(0.5f, 0.42f)) * 0.96f;
    canvas.FillPolygon(outline, Engine::Paint::Linear(f.P(0.3f, 0.2f), Rgb(255, 236, 210), f.P(0.75f, 0.7f),
                                                      Rgb(215, 180, 150)));
    canvas.Line(f.P(0.5f, 0.12f), f.P(0.5f, 0.72f), f.S(0.008f), Color::black().WithAlpha(0.15f));
    canvas.FillEllipse(f.P(0.5f, 0.08f), {f.X(0.07f), f.Y(0.028f)}, wood);

    // The tape: a band round the narrowest part, its loose end hanging down the hip.
    const Color tape = Rgb(253, 216, 53), ink = Rgb(33, 33, 33);
    std::vector<Vector2> band;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        // The sine is zero at both ends and lifts the value by 0.03 in the middle, so the band
        // sags at the front as if wrapped round the body.
        band.push_back(f.P(0.375f + 0.25f * t, 0.45f + 0.03f * std::sin(t * Engine::Mathf::PI)));
    }
    Polyline(canvas, band, f.S(0.05f), tape);
    // Skips the first and last points, which leaves 15 marks. They rise 0.018 from the band's
    // centre line, less than half of its 0.05 width, so they stay on the tape.
    for (size_t i = 1; i + 1 < band.size(); ++i) canvas.Line(band[i], band[i] + Vector2{0, -f.S(0.018f)}, f.S(0.006f), ink);
    canvas.Line(f.P(0.62f, 0.46f), f.P(0.7f, 0.66f), f.S(0.045f), tape);
    // The metal tip is centred on the end of the loose tape, at (0.7, 0.66), and covers it.
    canvas.FillRect(f.R(0.675f, 0.64f, 0.05f, 0.04f), Rgb(144, 164, 174));
}

void PaintElephantLegs(PixelCanvas& canvas) {
    const Frame f(canvas);
    const Color skin = Rgb(158, 158, 158), back = Rgb(117, 117, 117), crease = Rgb(97, 97, 97);
    canvas.FillEllipse(f.P(0.5f, 0.94f), {f.X(0.46f), f.Y(0.04f)}, Color::black().WithAlpha(0.15f));
    // The far legs are darker and stop at 0.88, above the near ones at 0.94, which gives the
    // depth. The belly drawn after them hides their upper ends.
    canvas.FillRoundedRect(f.R(0.33f, 0.2f, 0.17f, 0.68f), f.S(0.06f), back);
    canvas.FillRoundedRect(f.R(0.77f, 0.2f, 0.17f, 0.68f), f.S(0.06f), back);
    canvas.Line(f.P(0.93f, 0.2f), f.P(0.98f, 0.55f), f.S(0.02f), back);
    canvas.FillEllipse(f.P(0.98f, 0.58f), {f.X(0.02f), f.Y(0.04f)}, crease);
    // The ellipse is wider than the canvas and reaches above its top edge, so only the underside
    // of the animal is in the picture, down to 0.32.
    canvas.FillEllipse(f.P(0.5f, 0.08f), {f.X(0.56f), f.Y(0.24f)},
                       Engine::Paint::Linear(f.P(0.5f, 0.0f), Rgb(189, 189, 189), f.P(0.5f, 0.3f), skin));
    for (const float x : {0.1f, 0.56f}) {
        canvas.FillRoundedRect(f.R(x, 0.22f, 0.21f, 0.72f), f.S(0.07f),
                               Engine::Paint::Linear(f.P(x, 0), Rgb(189, 189, 189), f.P(x + 0.21f, 0), skin));
        for (const float y : {0.5f, 0.56f})
            canvas.Line(f.P(x + 0.04f, y), f.P(x + 0.17f, y + 0.015f), f.S(0.01f), crease);
        // Nail centres lie at 0.045, 0.105 and 0.165 across a leg 0.21 wide, so the middle one is
        // on the leg's axis.
        for (int nail = 0; nail < 3; ++nail)
            canvas.FillEllipse(f.P(x + 0.045f + 0.06f * static_cast<float>(nail), 0.9f), {f.X(0.025f), f.Y(0.025f)},
                               Rgb(238, 238, 238));
    }
}

// Frames 0 to 4 show the whole balloon, the strained balloon, the flash, the smoke, and the fading
// remains. All are centred on (0.5, 0.42), the point that the shards and the puff also use, so a
// change to it must be made in those helpers too. They are painted in white and greys only.
void PaintBurstFrame(PixelCanvas& canvas, int frame) {
    const Frame f(canvas);
    const Color white = Color::white();
    switch (frame) {
        case 0:
            PaintBalloonBody(canvas, white, f.P(0.5f, 0.42f), {f.X(0.29f), f.Y(0.33f)});
            break;
        case 1:
            // Wider and flatter than frame 0, 0.35 by 0.31 against 0.29 by 0.33, so the balloon
            // looks strained just before it bursts.
            PaintBalloonBody(canvas, white, f.P(0.5f, 0.42f), {f.X(0.35f), f.Y(0.31f)});
            canvas.Line(f.P(0.58f, 0.3f), f.P(0.68f, 0.38f), f.S(0.012f), Color{0.55f, 0.55f, 0.55f, 0.8f});
            canvas.Line(f.P(0.62f, 0.44f), f.P(0.72f, 0.41f), f.S(0.012f), Color{0.55f, 0.55f, 0.55f, 0.8f});
            break;
        case 2: {
            std::vector<Vector2> flash;
            for (int i = 0; i < 16; ++i) {
                const float t = 2 * Engine::Mathf::PI * static_cast<float>(i) / 16;
                // Alternating long and short radii over 16 corners makes a star with eight points.
                const float r = f.S(i % 2 == 0 ? 0.3f : 0.13f);
                flash.push_back(f.P(0.5f, 0.42f) + Vector2{std::cos(t), std::sin(t)} * r);
            }
            canvas.FillPolygon(flash, white.WithAlpha(0.75f));
            PaintShards(canvas, f, 0.18f, 0.28f, 0.07f, 1);
            break;
        }
        case 3:
            PaintPuff(canvas, f, 0.16f, 0.5f);
            PaintShards(canvas, f, 0.3f, 0.4f, 0.05f, 0.9f);
            break;
        // Takes every other number as well, including negative ones, so a frame index past the end
        // shows the faintest stage and not an empty canvas.
        default:
            PaintPuff(canvas, f, 0.24f, 0.22f);
            PaintShards(canvas, f, 0.42f, 0.46f, 0.03f, 0.45f);
            break;
    }
}

}  // namespace Tavrix::Game::Utility::SpriteArt
