// Procedural painting: shapes, soft edges, blending and the recolouring operations.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/PixelCanvas.h"

namespace ZonkoTest {
namespace {

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rgba8;
using Engine::Vector2;

// Paints small canvases and reads single pixels back to check coverage, blending and recolouring.
// Pixel (x, y) covers the unit square that starts at (x, y), so its centre is half a pixel
// further, and y grows downwards. Shapes that cover part of a pixel show up in its alpha. Results
// that depend on rounding go through Near, and the others are compared exactly.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Channel-wise equality within `tolerance` byte steps.
::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 1) {
    // One step of tolerance absorbs the rounding of halves: 0.5 · 255 = 127.5 may become 127 or
    // 128.
    auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
        return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers, since a stream would write a uint8_t as a
    // character.
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                                         << int(got.a) << ") want (" << int(want.r) << ", " << int(want.g) << ", "
                                         << int(want.b) << ", " << int(want.a) << ")";
}

TEST(PixelCanvas, RectanglesCoverWholePixelsAndSoftenFractionalEdges) {
    PixelCanvas canvas(8, 4);
    // Covers x from 1 to 3.5 and y from 1 to 3: columns 1 and 2 in full, half of column 3, and
    // rows 1 and 2.
    canvas.FillRect({1, 1, 2.5f, 2}, kRed);
    EXPECT_EQ(canvas.GetPixel(0, 1), (Rgba8{}));
    EXPECT_EQ(canvas.GetPixel(1, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(canvas.GetPixel(2, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(Near(canvas.GetPixel(3, 1), {255, 0, 0, 128})) << "half-covered pixel, straight alpha keeps the red";
    EXPECT_EQ(canvas.GetPixel(1, 3), (Rgba8{})) << "y grows downwards; the rect ends at row 3";
    EXPECT_EQ(canvas.GetPixel(-1, 0), (Rgba8{})) << "reads outside are clear";
    canvas.SetPixel(99, 0, {1, 2, 3, 4});  // ignored
}

TEST(PixelCanvas, BlendingIsSourceOverWithStraightAlpha) {
    PixelCanvas canvas(2, 1, kBlue);
    // Half of red over opaque blue leaves half of each colour, and the result stays opaque.
    canvas.BlendPixel(0, 0, kRed.WithAlpha(0.5f));
    EXPECT_TRUE(Near(canvas.GetPixel(0, 0), {128, 0, 128, 255}));
    PixelCanvas clear(1, 1);
    // Onto a clear pixel the red stays at 255 and only alpha drops, to 0.25 · 255 ≈ 64.
    clear.BlendPixel(0, 0, kRed, 0.25f);
    EXPECT_TRUE(Near(clear.GetPixel(0, 0), {255, 0, 0, 64})) << "coverage scales alpha, not colour";
}

TEST(PixelCanvas, RoundShapesFillInsideAndStayClearOutside) {
    PixelCanvas canvas(40, 40);
    canvas.FillCircle({10, 10}, 6, kRed);
    canvas.Ring({30, 30}, 6, 2, kBlue);
    canvas.FillEllipse({30, 10}, {8, 3}, kRed);
    canvas.FillRoundedRect({2, 24, 14, 14}, 5, kBlue);

    EXPECT_EQ(canvas.GetPixel(9, 9).a, 255);
    // The pixel's centre is at y 3.5, which is 6.5 above the circle's centre.
    EXPECT_EQ(canvas.GetPixel(9, 3).a, 0) << "6 radius reaches row 4 at most";
    const auto edge = canvas.GetPixel(15, 9).a;  // centre 5.5 px right, at the rim
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);

    EXPECT_EQ(canvas.GetPixel(29, 29).a, 0) << "the ring's hole";
    // This centre is about 5.5 from the middle, where the circle of the same radius is only partly
    // covered. Being opaque here means the radius runs along the middle of the band, which spans 5
    // to 7.
    EXPECT_EQ(canvas.GetPixel(35, 29), (Rgba8{0, 0, 255, 255})) << "on the band";

    EXPECT_EQ(canvas.GetPixel(36, 9).a, 255) << "the ellipse is wide";
    // The pixel's centre is 4.5 above the ellipse's centre, and the vertical radius is 3.
    EXPECT_EQ(canvas.GetPixel(29, 5).a, 0) << "and flat";

    EXPECT_EQ(canvas.GetPixel(8, 30).a, 255);
    // The corner arc is centred at (7, 29). This pixel's centre is about 6.4 away from it, beyond
    // the radius of 5.
    EXPECT_EQ(canvas.GetPixel(2, 24).a, 0) << "the rounded corner is cut";
    EXPECT_EQ(canvas.GetPixel(2, 30).a, 255) << "the straight edge is not";
}

TEST(PixelCanvas, LinesAndPolygons) {
    PixelCanvas canvas(40, 20);
    canvas.Line({4, 5}, {16, 5}, 4, kRed);
    EXPECT_EQ(canvas.GetPixel(10, 4).a, 255);
    EXPECT_EQ(canvas.GetPixel(10, 8).a, 0);
    // The cap has radius 2 around (16, 5). This pixel's centre is about 1.6 away and nearly
    // covered. The one above it is about 2.1 away, where a square cap would have filled it.
    EXPECT_GT(canvas.GetPixel(17, 4).a, 200) << "the cap reaches past the end point";
    EXPECT_LT(canvas.GetPixel(17, 3).a, 128) << "and is round";

    // An L shape: the notch at the upper right stays empty.
    const Vector2 ell[] = {{20, 2}, {26, 2}, {26, 12}, {36, 12}, {36, 18}, {20, 18}};
    canvas.FillPolygon(ell, kBlue);
    EXPECT_EQ(canvas.GetPixel(22, 4).a, 255);
    EXPECT_EQ(canvas.GetPixel(33, 15).a, 255);
    // Within the polygon's bounding box but outside its outline.
    EXPECT_EQ(canvas.GetPixel(33, 5).a, 0);
}

TEST(PixelCanvas, LinearGradientRunsBetweenItsPoints) {
    PixelCanvas canvas(11, 1);
    // The end points lie on the centres of the first and last pixels, so those get the pure
    // colours, and pixel 5, with its centre at 5.5, is exactly halfway.
    canvas.FillLinearGradient({0, 0, 11, 1}, {0.5f, 0}, kRed, {10.5f, 0}, kBlue);
    EXPECT_EQ(canvas.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(Near(canvas.GetPixel(5, 0), {128, 0, 128, 255}));
    EXPECT_EQ(canvas.GetPixel(10, 0), (Rgba8{0, 0, 255, 255}));
}

TEST(PixelCanvas, RecolouringKeepsShadingAndAlpha) {
    PixelCanvas canvas(4, 1);
    canvas.SetPixel(0, 0, {255, 0, 0, 255});
    canvas.SetPixel(1, 0, {0, 0, 0, 255});
    canvas.SetPixel(2, 0, {255, 255, 255, 255});
    canvas.SetPixel(3, 0, {128, 128, 128, 100});

    // Each operation works in place, so copies keep the original pixels for the later steps.
    PixelCanvas grey = canvas;
    grey.Desaturate();
    // Weighted brightness: the usual red weight of 0.299 gives 0.299 · 255 ≈ 76, where a plain
    // average would give 85.
    EXPECT_TRUE(Near(grey.GetPixel(0, 0), {76, 76, 76, 255})) << "red is a dark grey to the eye";

    PixelCanvas green = grey;
    // Works from the greyed copy, so brightness alone decides the outcome: black, white and mid
    // grey are the three fixed points checked below.
    green.Recolor(Color::FromBytes(0, 200, 0));
    EXPECT_EQ(green.GetPixel(1, 0), (Rgba8{0, 0, 0, 255})) << "shadows stay black";
    EXPECT_EQ(green.GetPixel(2, 0), (Rgba8{255, 255, 255, 255})) << "highlights stay white";
    EXPECT_TRUE(Near(green.GetPixel(3, 0), {0, 200, 0, 100})) << "mid grey becomes the colour";

    PixelCanvas shifted = canvas;
    shifted.ShiftHue(120);
    EXPECT_TRUE(Near(shifted.GetPixel(0, 0), {0, 255, 0, 255}));
    EXPECT_EQ(shifted.GetPixel(2, 0), (Rgba8{255, 255, 255, 255})) << "greys have no hue to turn";

    // Scales alpha as well as colour, so the opaque white pixel ends up half transparent.
    canvas.Multiply({1, 0.5f, 1, 0.5f});
    EXPECT_TRUE(Near(canvas.GetPixel(2, 0), {255, 128, 255, 128}));
}

TEST(PixelCanvas, BlitScalesAndBlends) {
    PixelCanvas tile(2, 2);
    tile.SetPixel(0, 0, {255, 0, 0, 255});
    tile.SetPixel(1, 1, {0, 0, 255, 255});

    const PixelCanvas big = tile.Scaled(8, 8);
    EXPECT_EQ(big.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(big.GetPixel(7, 7), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(big.GetPixel(7, 0).a, 0);
    // Lies between the red pixel and the clear one to its right. Averaging the channels without
    // weighting them by alpha would mix in the clear pixel's zero red.
    const Rgba8 fringe = big.GetPixel(3, 0);
    EXPECT_EQ(fringe.r, 255) << "edges between a colour and clear do not go dark";
    EXPECT_GT(fringe.a, 0);
    EXPECT_LT(fringe.a, 255);

    PixelCanvas target(8, 8, Color::white());
    target.Blit(tile, {4, 4, 4, 4}, Engine::BlendMode::Over, 0.5f);
    EXPECT_EQ(target.GetPixel(0, 0), (Rgba8{255, 255, 255, 255})) << "outside the destination";
    // Half red over white: red stays at 255, green and blue fall to 128.
    EXPECT_TRUE(Near(target.GetPixel(4, 4), {255, 128, 128, 255}));
    EXPECT_EQ(target.GetPixel(7, 4), (Rgba8{255, 255, 255, 255})) << "clear source pixels leave the target";

    // The same tile and place as before, so only the blend mode explains the different pixel.
    target.Blit(tile, {4, 4, 4, 4}, Engine::BlendMode::Replace);
    EXPECT_EQ(target.GetPixel(7, 4).a, 0) << "replace copies clear too";
}

}  // namespace
}  // namespace ZonkoTest
