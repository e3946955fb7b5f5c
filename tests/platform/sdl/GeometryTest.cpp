// The backend's pure maths: where the canvas sits in the window, the shapes of filled pictures and
// rounded panels, placement inside rectangles, and resizing pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/PixelResample.h"

using namespace Engine;

namespace {

struct FitCase {
    int width, height;
    float scale;
    PixelRect viewport;
};

TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheSpareSides) {
    const FitCase cases[] = {
        {1280, 720, 0.5f, {0, 0, 1280, 720}},      // exact 16:9
        {1280, 1000, 0.5f, {0, 140, 1280, 720}},   // taller: bars above and below
        {2000, 720, 0.5f, {360, 0, 1280, 720}},    // wider: bars left and right
        {2560, 1440, 1.0f, {0, 0, 2560, 1440}},
        {641, 360, 0.25f, {0, 0, 640, 360}},       // odd spare pixel stays on the right
    };
    for (const FitCase& c : cases) {
        const Letterbox box = Letterbox::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(box.viewport(), c.viewport) << c.width << "x" << c.height;
    }
    EXPECT_EQ(Letterbox::Fit(0, 720).scale, 0);
}

TEST(Letterbox, FlipsYAndRoundTripsBetweenCanvasAndPixels) {
    const Letterbox box = Letterbox::Fit(1280, 1000);
    const Vector2 lowerLeft = box.CanvasToPixel({0, 0});
    EXPECT_FLOAT_EQ(lowerLeft.x, 0);
    EXPECT_FLOAT_EQ(lowerLeft.y, 860);  // canvas bottom is the viewport's last row
    const Vector2 upperRight = box.CanvasToPixel({2560, 1440});
    EXPECT_FLOAT_EQ(upperRight.x, 1280);
    EXPECT_FLOAT_EQ(upperRight.y, 140);

    const Vector2 point{812.5f, 333.25f};
    const Vector2 back = box.PixelToCanvas(box.CanvasToPixel(point));
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
    // A pixel in the top bar is above the canvas.
    EXPECT_GT(box.PixelToCanvas({640, 10}).y, 1440);
}

float FanArea(const std::vector<Vector2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The fan's average point, weighted by area: tells which part of the square it covers.
Vector2 FanCentroid(const std::vector<Vector2>& fan) {
    Vector2 sum;
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        const float t = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        sum += (a + b + c) * (t / 3);
        area += t;
    }
    return area > 0 ? sum / area : Vector2{};
}

struct FillCase {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    float area;
    Vector2 centroid;
};

TEST(FillShape, CoversTheRightPartOfThePictureForEveryMethodAndOrigin) {
    const float third = 1.0f / 3.0f;
    const FillCase cases[] = {
        {FillMethod::None, 0.2f, 0, true, 1, {0.5f, 0.5f}},                // no fill: everything
        {FillMethod::Horizontal, 0.25f, 0, true, 0.25f, {0.125f, 0.5f}},   // from the left
        {FillMethod::Horizontal, 0.25f, 1, true, 0.25f, {0.875f, 0.5f}},   // from the right
        {FillMethod::Vertical, 0.5f, 0, true, 0.5f, {0.5f, 0.25f}},        // from the bottom
        {FillMethod::Vertical, 0.5f, 1, true, 0.5f, {0.5f, 0.75f}},        // from the top
        {FillMethod::Radial360, 1, 0, true, 1, {0.5f, 0.5f}},
        // Half a turn from each origin, each way: the filled half lies on the side swept first.
        {FillMethod::Radial360, 0.5f, 0, true, 0.5f, {0.25f, 0.5f}},   // bottom, clockwise: left half
        {FillMethod::Radial360, 0.5f, 0, false, 0.5f, {0.75f, 0.5f}},  // bottom, anticlockwise: right half
        {FillMethod::Radial360, 0.5f, 2, true, 0.5f, {0.75f, 0.5f}},   // top, clockwise: right half
        {FillMethod::Radial360, 0.5f, 1, true, 0.5f, {0.5f, 0.25f}},   // right, clockwise: bottom half
        {FillMethod::Radial360, 0.5f, 3, true, 0.5f, {0.5f, 0.75f}},   // left, clockwise: top half
        // A quarter from the top, clockwise: the upper-right quadrant's triangle pair.
        {FillMethod::Radial360, 0.25f, 2, true, 0.25f, {0.75f, 0.75f}},
        // Three quarters from the bottom, clockwise: everything but the lower-right quadrant.
        {FillMethod::Radial360, 0.75f, 0, true, 0.75f, {0.5f - 0.25f * third, 0.5f + 0.25f * third}},
    };
    for (const FillCase& c : cases) {
        const auto fan = FillShape(c.method, c.amount, c.origin, c.clockwise);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " amount " +
                                 std::to_string(c.amount) + " origin " + std::to_string(c.origin) +
                                 (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(FanArea(fan), c.area, 1e-4) << what;
        const Vector2 centroid = FanCentroid(fan);
        EXPECT_NEAR(centroid.x, c.centroid.x, 1e-3) << what;
        EXPECT_NEAR(centroid.y, c.centroid.y, 1e-3) << what;
    }
}

TEST(FillShape, NothingShowsAtZeroAndAmountsOutsideTheRangeAreClamped) {
    EXPECT_TRUE(FillShape(FillMethod::Radial360, 0, 0, true).empty());
    EXPECT_TRUE(FillShape(FillMethod::Horizontal, -0.5f, 0, true).empty());
    EXPECT_NEAR(FanArea(FillShape(FillMethod::Radial360, 3, 1, false)), 1, 1e-4);
    // The pie is cut from the square, not from a circle: 1/8 of a turn from the bottom reaches the
    // corner (a triangle of 1/8 of the square), 1/16 reaches less than half way along the edge.
    EXPECT_NEAR(FanArea(FillShape(FillMethod::Radial360, 0.125f, 0, true)), 0.125f, 1e-4);
    EXPECT_NEAR(FanArea(FillShape(FillMethod::Radial360, 1.0f / 16, 0, true)),
                0.5f * 0.5f * 0.5f * std::tan(Mathf::PI / 8), 1e-4);
}

TEST(QuadMeshes, FilledQuadMapsTheUnitShapeOntoTheRectAndFlipsVForTextures) {
    const Mesh mesh = FilledQuadMesh({-50, -20, 100, 40}, FillMethod::Horizontal, 0.5f, 0, true);
    EXPECT_NEAR(mesh.Area(), 2000, 1e-2);
    ASSERT_EQ(mesh.positions.size(), 4u);
    // The lower-left corner of the picture is the texture's last row.
    EXPECT_EQ(mesh.positions[0], (Vector2{-50, -20}));
    EXPECT_EQ(mesh.uvs[0], (Vector2{0, 1}));
    EXPECT_EQ(mesh.positions[2], (Vector2{0, 20}));
    EXPECT_EQ(mesh.uvs[2], (Vector2{0.5f, 0}));
}

TEST(QuadMeshes, RoundedRectIsAPlainCrossWithFourCornersOnTheDiscQuadrants) {
    const Rect rect{0, 0, 300, 100};
    const RoundedRect shape = RoundedRectMesh(rect, 80);  // clamped to 50, half the height
    // The body and the corner squares together cover the whole rect once.
    EXPECT_NEAR(shape.body.Area() + shape.corners.Area(), 300 * 100, 1e-2);
    EXPECT_NEAR(shape.corners.Area(), 4 * 50 * 50, 1e-2);
    // The lower-left corner square runs from the rect's corner (the disc texture's transparent corner)
    // to the disc's centre.
    ASSERT_EQ(shape.corners.positions.size(), 16u);
    EXPECT_EQ(shape.corners.positions[0], (Vector2{0, 0}));
    EXPECT_EQ(shape.corners.uvs[0], (Vector2{0, 0}));
    EXPECT_EQ(shape.corners.positions[2], (Vector2{50, 50}));
    EXPECT_EQ(shape.corners.uvs[2], (Vector2{0.5f, 0.5f}));
    // The upper-right one ends at the texture's far corner.
    EXPECT_EQ(shape.corners.positions[10], (Vector2{300, 100}));
    EXPECT_EQ(shape.corners.uvs[10], (Vector2{1, 1}));
    EXPECT_TRUE(RoundedRectMesh(rect, 0).corners.empty());
}

TEST(QuadMeshes, OnlyASingleAxisAlignedQuadIsRecognisedAsOne) {
    AxisAlignedQuad quad;
    ASSERT_TRUE(AsAxisAlignedQuad(FilledQuadMesh({10, 20, 100, 50}, FillMethod::Vertical, 0.5f, 1, true), quad));
    EXPECT_EQ(quad.rect, (Rect{10, 45, 100, 25}));
    EXPECT_EQ(quad.uv, (Rect{0, 0, 1, 0.5f}));  // the top half of the picture
    EXPECT_FALSE(AsAxisAlignedQuad(FilledQuadMesh({0, 0, 10, 10}, FillMethod::Radial360, 0.5f, 0, true), quad));
    EXPECT_FALSE(AsAxisAlignedQuad(RoundedRectMesh({0, 0, 10, 10}, 2).corners, quad));
}

TEST(MeshCache, KeepsEachShapeOnceAndForgetsTheLeastRecentlyDrawnOverItsBound) {
    MeshCache cache(2);
    const Mesh& quad = cache.FilledQuad({0, 0, 100, 50}, FillMethod::None, 1, 0, true);
    EXPECT_NEAR(quad.Area(), 5000, 1e-2);
    // The fill fields mean nothing without a fill method.
    EXPECT_EQ(&cache.FilledQuad({0, 0, 100, 50}, FillMethod::None, 0.3f, 1, false), &quad);
    EXPECT_NEAR(cache.FilledQuad({0, 0, 100, 50}, FillMethod::Horizontal, 0.5f, 0, true).Area(), 2500, 1e-2);
    EXPECT_EQ(cache.built(), 2u);
    cache.FilledQuad({0, 0, 100, 50}, FillMethod::None, 1, 0, true);  // now the most recent of the two
    cache.FilledQuad({0, 0, 10, 10}, FillMethod::None, 1, 0, true);   // the half fill goes
    cache.FilledQuad({0, 0, 100, 50}, FillMethod::None, 1, 0, true);
    EXPECT_EQ(cache.built(), 3u);
    cache.FilledQuad({0, 0, 100, 50}, FillMethod::Horizontal, 0.5f, 0, true);
    EXPECT_EQ(cache.built(), 4u);

    const RoundedRect& rounded = cache.Rounded({0, 0, 300, 100}, 20);
    EXPECT_NEAR(rounded.body.Area() + rounded.corners.Area(), 30000, 1e-2);
    EXPECT_EQ(&cache.Rounded({0, 0, 300, 100}, 20), &rounded);
    EXPECT_NE(&cache.Rounded({0, 0, 300, 100}, 30), &rounded);
    EXPECT_EQ(cache.built(), 6u);
}

TEST(Placement, FitAspectKeepsThePivotsShareOfTheFreeSpace) {
    // Centre pivot: a square picture in a wide rect sits in the middle.
    const Rect centred = FitAspect({-200, -50, 400, 100}, 1);
    EXPECT_EQ(centred, (Rect{-50, -50, 100, 100}));
    // Pivot at the left edge: the picture hugs the left.
    EXPECT_EQ(FitAspect({0, -50, 400, 100}, 1), (Rect{0, -50, 100, 100}));
    // A wide picture in a tall rect keeps the width.
    EXPECT_EQ(FitAspect({-50, -100, 100, 200}, 2), (Rect{-50, -25, 100, 50}));
}

TEST(Placement, AlignBlockPutsTheBlockAtTheAnchorsCornerEdgeOrCentre) {
    const Rect rect{0, 0, 100, 60};
    const Vector2 size{40, 20};
    EXPECT_EQ(AlignBlock(rect, size, TextAnchor::UpperLeft), (Rect{0, 40, 40, 20}));
    EXPECT_EQ(AlignBlock(rect, size, TextAnchor::MiddleCenter), (Rect{30, 20, 40, 20}));
    EXPECT_EQ(AlignBlock(rect, size, TextAnchor::LowerRight), (Rect{60, 0, 40, 20}));
    EXPECT_EQ(AlignBlock(rect, size, TextAnchor::UpperCenter), (Rect{30, 40, 40, 20}));
    // Too big: overflows evenly around the centre.
    EXPECT_EQ(AlignBlock(rect, {120, 80}, TextAnchor::MiddleCenter), (Rect{-10, -10, 120, 80}));
}

std::vector<uint8_t> Picture(int width, int height, auto pixelAt) {
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<uint8_t, 4> p = pixelAt(x, y);
            out.insert(out.end(), p.begin(), p.end());
        }
    return out;
}

TEST(ResampleRgba, ShrinkingAveragesAndTransparentPixelsDoNotDarkenTheColour) {
    // Left column opaque red, right column transparent black: one pixel of half-covered pure red.
    const auto source = Picture(2, 2, [](int x, int) {
        return x == 0 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 0, 0};
    });
    const auto out = ResampleRgba(source.data(), 2, 2, 1, 1);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 0);
    EXPECT_NEAR(out[3], 128, 1);
}

TEST(ResampleRgba, GrowingInterpolatesAndKeepsEdgesAndSizes) {
    const auto source = Picture(2, 1, [](int x, int) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 200), 0, 0, 255};
    });
    const auto out = ResampleRgba(source.data(), 2, 1, 8, 2);
    ASSERT_EQ(out.size(), 8u * 2 * 4);
    EXPECT_EQ(out[0], 0);            // the left edge keeps the left colour
    EXPECT_EQ(out[7 * 4], 200);      // the right edge the right colour
    EXPECT_GT(out[4 * 4], 50);       // in between: a blend
    EXPECT_LT(out[4 * 4], 150);
    // Odd ratios never read past the source.
    const auto big = Picture(136, 128, [](int, int) { return std::array<uint8_t, 4>{9, 9, 9, 255}; });
    const auto fitted = ResampleRgba(big.data(), 136, 128, 61, 57);
    ASSERT_EQ(fitted.size(), 61u * 57 * 4);
    EXPECT_EQ(fitted.back(), 255);
    EXPECT_TRUE(ResampleRgba(big.data(), 136, 128, 0, 5).empty());
}

}  // namespace
